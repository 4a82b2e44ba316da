#pragma once
// On the bike: places the main camera behind (third person) or on (first person) the bike after
// every per-frame update, widens the view with speed, follows lean, wheelie and braking, turns
// the view left or right on request, and hands the camera to the rider's ragdoll at a crash.
// The yaw during a third-person wheelie keeps following the look buttons, as at any other time.
// Works in: Start (camera, listener, bike and anchors taken), LateUpdate.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/ride/common/RideExecutionOrder.h"

namespace engine { class Object; }

namespace game {

class BikeController;

class FollowCamera : public engine::Component {
public:
    int ExecutionOrder() const override { return RideExecutionOrder::kFollowCamera; }

    // --- follow ---
    float strafeDamping = 3.5f;
    // Never changed by the code.
    float currentFollowDistance = -1.0f;
    engine::Ref<BikeController> bike;
    float sideOffset = 0.0f;
    // Never changed by the code.
    float forwardOffset2 = 0.0f;
    float forwardShift = 0.0f;
    engine::Ref<engine::Transform> mainCameraTransform;
    // The active view's anchor.
    engine::Ref<engine::Transform> parentTrans;
    // Copied from the bike's wheelie camera coefficients at start.
    float wheelieHeightCoeff = 0.0f;
    float wheelieStrafeCoeff = 0.0f;
    float heightOffset = 0.0f;

    // --- looking left and right (degrees) ---
    float lookYawLimit = 45.0f;
    float lookYaw = 0.0f;
    float lookYawTarget = 0.0f;

    // --- views ---
    // The sound controller's transform: the listener follows the camera.
    engine::Ref<engine::Transform> listenerTransform;
    // Anchors of the first- and third-person views.
    engine::Ref<engine::Transform> fpCamera;
    engine::Ref<engine::Transform> tpCamera;
    // Objects shown only in one view.
    std::vector<engine::Ref<engine::Object>> tpParts;
    std::vector<engine::Ref<engine::Object>> fpParts;
    bool crashed = false;
    // Optional camera used after a crash.
    engine::Ref<engine::Object> animCamera;
    float lerpSpeed = 3.0f;
    engine::Quaternion anchorRelativeRotation = engine::Quaternion::Identity();
    // Start pitches of the two anchors, degrees.
    float fpCameraStartPitch = 0.0f;
    float tpCameraStartPitch = 0.0f;
    // The third-person anchor's height, pitch and yaw, stored by ApplyViewMode.
    float anchorHeight = 0.0f;
    float anchorPitch = 0.0f;
    float anchorYaw = 0.0f;

    // From the saved view mode (1 third person, 0 first person).
    void ApplyViewMode();
    void SetViewMode(int mode);
    void CacheParentRotation();
    void LookLeft();
    void LookRight();
    void LookCenter();
    // From the bike's crash and respawn.
    void OnBikeCrashed();
    void Reset();
    // The view's anchor is the third-person one.
    bool IsThirdPerson() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void FindMainCamera();
    float FieldOfView() const;
    void SetFieldOfView(float degrees);
    void SetMainCameraEnabled(bool enabled);
    // The roll (-180..180) of anchorRelativeRotation.
    float AnchorRelativeRoll();

    struct RelativeRoll {
        engine::Quaternion of;
        float roll = 0.0f;
        bool known = false;
    };
    RelativeRoll relativeRoll_;

    // The main camera, taken on the first frame (its field of view widens with speed).
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
