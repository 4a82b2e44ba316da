/*
 * Moves the main camera along with the bike from one of two anchors, first person or third person,
 * held in parentTrans. Start finds the camera and the bike and lets ApplyViewMode choose the
 * anchor from the saved mode. Each LateUpdate then eases the offsets from the bike's speed, strafe
 * and wheelie, and sets rotation before position. OnBikeCrashed stops this through the crashed
 * flag and can hand the picture to the animation camera; Reset undoes both.
 */
#include "game/ride/cameras/FollowCamera.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/input/GameInput.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/StaticsAndConstants.h"

namespace game {

namespace {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

constexpr float kBaseFieldOfView = 60.0f;
constexpr float kMaxFieldOfView = 70.0f;
constexpr float kSidewaysLimit = 0.18f;

// An angle in degrees as -180..180.
float Signed(float degrees) { return engine::Mathf::DeltaAngle(0.0f, degrees); }

void SetAllActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& o : objects) {
        if (o) o->SetActive(active);
    }
}

}  // namespace

void FollowCamera::Start() {
    FindMainCamera();
    listenerTransform = &SoundController::GetInstance()->transform();
    if (!bike) bike = gameObject()->GetComponent<BikeController>();
    if (bike) {
        wheelieHeightCoeff = bike->wheelieCamHeightCoeff;
        wheelieStrafeCoeff = bike->wheelieCamStrafeCoeff;
    }
    if (tpCamera) ApplyViewMode();
    // Must follow ApplyViewMode, which sets the parentTrans read here.
    CacheParentRotation();
    // The pitches at the start are kept because the camera uses them during a wheelie in place of
    // the anchor's current pitch.
    if (fpCamera) fpCameraStartPitch = Signed(fpCamera->eulerAngles().x);
    if (tpCamera) tpCameraStartPitch = Signed(tpCamera->eulerAngles().x);
}

void FollowCamera::ApplyViewMode() {
    if (StaticsAndConstants::LoadViewMode() == StaticsAndConstants::kViewThirdPerson) {
        parentTrans = tpCamera;
        SetAllActive(tpParts, true);
        SetAllActive(fpParts, false);
        if (tpCamera) {
            const engine::Vector3 e = tpCamera->eulerAngles();
            anchorHeight = tpCamera->position().y;
            anchorPitch = Signed(e.x);
            anchorYaw = Signed(e.y);
        }
    } else {
        parentTrans = fpCamera;
        SetAllActive(tpParts, false);
        SetAllActive(fpParts, true);
    }
}

void FollowCamera::SetViewMode(int mode) {
    if (!fpCamera || !tpCamera) return;
    // Saved first, because ApplyViewMode reads the mode back from storage instead of taking it as
    // an argument.
    StaticsAndConstants::SaveViewMode(mode);
    ApplyViewMode();
    if (bike) bike->UpdateRagdollVisibility();
}

void FollowCamera::CacheParentRotation() {
    anchorRelativeRotation = engine::Quaternion::Identity();
    if (!parentTrans) return;
    const engine::Transform* parent = parentTrans->parent();
    // The inverse of the parent's rotation takes the bike's own turning out, leaving the anchor's
    // rotation relative to its parent. An anchor without a parent gets identity.
    anchorRelativeRotation =
        parent ? engine::Quaternion::Inverse(parent->rotation()) * parentTrans->rotation() : engine::Quaternion::Identity();
}

float FollowCamera::AnchorRelativeRoll() {
    // The rotation rarely changes (only when the view's anchor does): its roll is kept with the
    // exact rotation it came from.
    if (std::memcmp(&relativeRoll_.of, &anchorRelativeRotation, sizeof anchorRelativeRotation) != 0 ||
        !relativeRoll_.known) {
        relativeRoll_ = {anchorRelativeRotation, Signed(anchorRelativeRotation.EulerAngles().z), true};
    }
    return relativeRoll_.roll;
}

// The look methods set only the target; LateUpdate eases lookYaw towards it.
void FollowCamera::LookLeft() { lookYawTarget = -lookYawLimit; }
void FollowCamera::LookRight() { lookYawTarget = lookYawLimit; }
void FollowCamera::LookCenter() { lookYawTarget = 0.0f; }

// The first test keeps two empty references from counting as a match.
bool FollowCamera::IsThirdPerson() const { return parentTrans && parentTrans == tpCamera; }

void FollowCamera::LateUpdate() {
    if (crashed || !bike || !parentTrans || !mainCameraTransform) return;
    const float dt = engine::Time::deltaTime;
    const BikeController& b = *bike;
    const bool finished = RideSettings::raceState == RaceState::Finished;
    if (finished && b.isCrashed) {
        // After a crash at the finish only the field of view still moves, back towards 60;
        // position and rotation stay put.
        SetFieldOfView(Lerp(FieldOfView(), kBaseFieldOfView, Clamp01(10.0f * dt)));
        return;
    }
    const bool braking = GameInput::GetInstance()->brakePressed;
    const bool preparing = b.wheelieState == WheelieState::Preparing;
    const bool wheeling = b.wheelieState == WheelieState::Wheeling;

    if (preparing) {
        forwardShift = Lerp(forwardShift, 0.06f, Clamp01(3.0f * dt));
    } else if (braking) {
        // Braking pushes the camera forward with speed, up to 0.15. With a scale of 100, a speed
        // of 100 gives 0.1, and 200 would give 0.2 and is cut to 0.15.
        const float target = std::min(RideSettings::cameraBrakeShiftScale * b.GetDisplaySpeed() * 0.00001f, 0.15f);
        forwardShift = Lerp(forwardShift, target, Clamp01(4.5f * dt));
    } else {
        forwardShift = Lerp(forwardShift, 0.0f, Clamp01(0.5f * dt));
    }

    // The view widens with speed: 150 gives about 65 degrees, and the limit of 70 is reached just
    // above 300.
    const float fov = Clamp(b.curSpeed * 0.0333f + kBaseFieldOfView, kBaseFieldOfView, kMaxFieldOfView);
    SetFieldOfView(fov);

    float sideTarget = Clamp(b.curStrafe, -kSidewaysLimit, kSidewaysLimit);
    if (wheeling) {
        // The wheelie's shift acts as a minimum towards its own side and is applied after the
        // sideways limit, so it may exceed 0.18: a wheelie value of 0.5 with a coefficient of 1
        // moves the target to 0.5.
        sideTarget = b.isWheelingRight ? std::max(sideTarget, b.curWheelieValue * wheelieStrafeCoeff)
                                       : std::min(sideTarget, -b.curWheelieValue * wheelieStrafeCoeff);
    }

    if (preparing) {
        heightOffset = Lerp(heightOffset, -0.1f, Clamp01(3.0f * dt));
    } else {
        // The height follows a wheelie at rate 6 and settles at the slower rate 2 once it is over.
        heightOffset = Lerp(heightOffset, b.curWheelieValue * wheelieHeightCoeff, Clamp01((wheeling ? 6.0f : 2.0f) * dt));
    }

    const bool thirdPerson = IsThirdPerson();
    engine::Transform& cam = *mainCameraTransform;
    // In a first-person wheelie the pitch stays at its starting value, with yaw and roll borrowed
    // from the third-person anchor. lookYaw is not eased in this branch.
    if (!thirdPerson && wheeling && tpCamera) {
        const engine::Vector3 tp = tpCamera->eulerAngles();
        cam.SetRotation(engine::Quaternion::Euler(fpCameraStartPitch, tp.y, tp.z));
    } else {
        engine::Quaternion target = parentTrans->rotation();
        if (thirdPerson) {
            const engine::Vector3 anchorAngles = parentTrans->eulerAngles();
            const float pitch = wheeling ? tpCameraStartPitch : Signed(anchorAngles.x);
            // A quarter of the anchor's lean reaches the camera, less the roll the anchor has
            // relative to its parent: a lean of 20 degrees with no such roll gives 5.
            const float roll = Signed(anchorAngles.z) * 0.25f - AnchorRelativeRoll();
            target = engine::Quaternion::Euler(pitch, anchorYaw, roll);
        }
        const engine::Quaternion blended = engine::Quaternion::Slerp(cam.rotation(), target, Clamp01(strafeDamping * dt));
        // The look buttons turn the view; during a third-person wheelie it keeps following them too.
        lookYaw = Lerp(lookYaw, lookYawTarget, Clamp01(4.0f * dt));
        const engine::Vector3 e = blended.EulerAngles();
        // Pitch and roll come from the blend, but its yaw is replaced by lookYaw.
        cam.SetRotation(engine::Quaternion::Euler(e.x, lookYaw, e.z));
    }

    // Looking aside also moves the camera a little: a lookYaw of 30 degrees adds 0.12 to the
    // target.
    sideOffset = Lerp(sideOffset, sideTarget + lookYaw * 0.004f, Clamp01(strafeDamping * dt));
    const engine::Vector3 anchor = parentTrans->position();
    engine::Vector3 p = cam.position();
    const float x = anchor.x + sideOffset;
    // Third person trails the anchor sideways, while first person sits on it exactly so the view
    // does not lag behind the bike.
    p.x = thirdPerson ? Lerp(p.x, x, Clamp01(lerpSpeed * dt)) : x;
    p.y = anchor.y + heightOffset;
    // The wider view also moves the camera forward, by 10 / 120, or about 0.083, at 70 degrees.
    p.z = anchor.z + forwardOffset2 + forwardShift + (fov - kBaseFieldOfView) / 120.0f;
    cam.SetPosition(p);

    // The listener goes along with the camera until the race is finished.
    if (!finished && listenerTransform) listenerTransform->SetLocalPosition(cam.localPosition());
}

void FollowCamera::OnBikeCrashed() {
    // The ragdoll receives the camera's transform before the lines below move it.
    if (bike && mainCameraTransform) bike->StartRagdoll(*mainCameraTransform);
    if (mainCameraTransform) {
        const engine::Vector3 local = mainCameraTransform->localPosition();
        mainCameraTransform->SetLocalPosition({local.x, 0.0f, local.z - 2.0f});
    }
    crashed = true;
    if (animCamera) {
        // Without an animation camera the main one stays enabled, so there is still a picture.
        SetMainCameraEnabled(false);
        animCamera->SetActive(true);
    }
}

void FollowCamera::Reset() {
    if (mainCameraTransform) {
        // Detached first, so the anchor's world position and rotation are set on a camera with no
        // parent.
        mainCameraTransform->SetParent(nullptr);
        if (parentTrans) mainCameraTransform->SetPositionAndRotation(parentTrans->position(), parentTrans->rotation());
    }
    if (bike) bike->ResetRagdoll();
    crashed = false;
    if (animCamera) {
        animCamera->SetActive(false);
        SetMainCameraEnabled(true);
    }
}

void FollowCamera::FindMainCamera() {
    mainCamera_ = engine::Camera::main();
    // With no main camera, mainCameraTransform keeps its earlier value.
    if (engine::Camera* camera = mainCamera_.Get()) mainCameraTransform = &camera->transform();
}

float FollowCamera::FieldOfView() const {
    const engine::Camera* camera = mainCamera_.Get();
    // Without a camera the base value is returned, so the easing in LateUpdate has a sound
    // starting point.
    return camera ? camera->fieldOfView : kBaseFieldOfView;
}

void FollowCamera::SetFieldOfView(float degrees) {
    if (engine::Camera* camera = mainCamera_.Get()) camera->fieldOfView = degrees;
}

void FollowCamera::SetMainCameraEnabled(bool enabled) {
    if (engine::Camera* camera = mainCamera_.Get()) camera->SetEnabled(enabled);
}

}  // namespace game
