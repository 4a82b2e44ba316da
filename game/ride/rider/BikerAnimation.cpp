/*
 * Each frame Update eases two targets towards where steering and speed want them, and the
 * animator's inverse-kinematics pass then poses the body from them. In that pass LeanBody moves
 * the hips and turns the spine, after which hands, feet and elbows get their goals. Awake must
 * come first, as it stores the base lean and the spine's rest pose that the later steps measure
 * from. Without a bike the targets stay still.
 */
#include "game/ride/rider/BikerAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/resources/RiderTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/common/FindDescendant.h"
#include "game/ride/input/GameInput.h"

namespace game {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The space the spine's aim is measured in: the lean target's parent (the rider's root).
const Transform* AimSpace(const Transform& target) { return target.parent(); }

// Multiplying by the inverse takes out the turn the space itself has in the world; without a space
// the world rotation serves as it is.
Quaternion RotationIn(const Transform* space, const Quaternion& world) {
    return space ? Quaternion::Inverse(space->rotation()) * world : world;
}

Vector3 PointIn(const Transform* space, const Vector3& world) {
    return space ? space->InverseTransformPoint(world) : world;
}

}  // namespace

BikerAnimation::BikerAnimation(const BikerAnimation& other)
    : Component(other),
      rootLeanAmount(other.rootLeanAmount),
      spineForwardLean(other.spineForwardLean),
      splineLeanAmount(other.splineLeanAmount),
      splineTargetOffset(other.splineTargetOffset),
      lerpSpeed(other.lerpSpeed) {
    IKSettings.HandSeperation = other.IKSettings.HandSeperation;
    IKSettings.HandRoll = other.IKSettings.HandRoll;
    IKSettings.LegSeperation = other.IKSettings.LegSeperation;
    IKSettings.FootRoll = other.IKSettings.FootRoll;
}

void BikerAnimation::FindMissingLinks() {
    const auto find = [](engine::Ref<Transform>& link, Transform& under, const char* name) {
        if (!link) link = FindDescendant(under, name);
    };
    // Grips and pegs are searched from the root because they belong to the bike, the other links
    // only under the rider.
    Transform& root = *transform().root();
    IKPoints& points = IKSettings.IKPoints;
    find(points.rightHand, root, RiderTexts::kRightGripName);
    find(points.leftHand, root, RiderTexts::kLeftGripName);
    find(points.rightFoot, root, RiderTexts::kRightPegName);
    find(points.leftFoot, root, RiderTexts::kLeftPegName);
    find(RootPositionTarget, transform(), RiderTexts::kRootPositionTargetName);
    find(SplineTarget, transform(), RiderTexts::kSplineTargetName);
    find(hips, transform(), RiderTexts::kHipsName);
    find(spine, transform(), RiderTexts::kSpineName);
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

void BikerAnimation::Awake() {
    FindMissingLinks();
    bike = transform().root()->gameObject()->GetComponent<BikeController>();
    // Must be taken before the first Update, which overwrites rootLeanAmount.
    baseLeanAmount = rootLeanAmount;
    // The spine's aim needs both links; if one is absent the flag stays false and LeanBody leaves
    // the spine alone.
    if (const Transform* target = SplineTarget.Get(); target && spine) {
        spineRestPosition_ = PointIn(AimSpace(*target), spine->position());
        spineRestRotation_ = RotationIn(AimSpace(*target), spine->rotation());
        leanRigReady_ = true;
    }
}

float BikerAnimation::SteerInput() {
    const GameInput* input = GameInput::GetInstance();
    return input ? input->tilt : 0.0f;
}

void BikerAnimation::Update() {
    const BikeController* b = bike.Get();
    if (!b) return;
    const float dt = engine::Time::deltaTime;
    const float tilt = SteerInput();
    // A bike that cannot move leans its rider not at all.
    const float p = b->maxSpeed > 0.0f ? b->curSpeed / b->maxSpeed : 0.0f;
    // The share of the remaining gap closed this frame: a lerpSpeed of 0.5 at 0.02 s gives 0.01.
    // The clamp stops a long frame from overshooting.
    const float k = Clamp01(lerpSpeed * dt);

    // Computed from the base each time, so the lean does not compound: base 0.1 at half speed
    // gives 0.05. A negative speed counts as zero.
    rootLeanAmount = baseLeanAmount * Clamp(p, 0.0f, baseLeanAmount * 100.0f);

    if (Transform* target = SplineTarget.Get()) {
        const Vector3 at = target->localPosition();
        target->SetLocalPosition({Lerp(at.x, splineTargetOffset.x + tilt * splineLeanAmount, k),
                                  Lerp(at.y, splineTargetOffset.y, k), Lerp(at.z, splineTargetOffset.z, k)});
        target->SetLocalRotation(Quaternion::Slerp(target->localRotation(), Quaternion::Identity(), Clamp01(lerpSpeed * dt)));
    }
    if (Transform* root = RootPositionTarget.Get()) {
        Vector3 at = root->localPosition();
        at.x = Lerp(at.x, tilt * rootLeanAmount, k);
        root->SetLocalPosition(at);
    }
}

void BikerAnimation::LeanBody() {
    // The hips move first, so the spine position read below already includes any shift they give
    // it.
    if (Transform* h = hips.Get(); h && RootPositionTarget) h->SetPosition(RootPositionTarget->position());
    Transform* s = spine.Get();
    const Transform* target = SplineTarget.Get();
    if (!leanRigReady_ || !s || !target) return;
    const Transform* space = AimSpace(*target);
    // Both directions start at the spine, one in the rest pose and one now. With a rest position
    // of (0, 1, 0) and the offset (0, 3, 3), from is (0, 2, 3); with the spine still there, a
    // target swung to x = 1 makes to (1, 2, 3). Equal directions give back the rest rotation.
    const Vector3 from = splineTargetOffset - spineRestPosition_;
    const Vector3 to = target->localPosition() - PointIn(space, s->position());
    // Built on the rest rotation rather than the current one, so repeated passes do not add up.
    const Quaternion aimed = Quaternion::FromToRotation(from, to) * spineRestRotation_;
    s->SetRotation(space ? space->rotation() * aimed : aimed);
}

void BikerAnimation::OnInverseKinematics(engine::Animator& a) {
    using engine::IKGoal;
    using engine::IKHint;
    LeanBody();
    const IKPoints& points = IKSettings.IKPoints;
    const struct {
        IKGoal goal;
        const Transform* point;
    } goals[] = {
        {IKGoal::RightHand, points.rightHand.Get()},
        {IKGoal::LeftHand, points.leftHand.Get()},
        {IKGoal::RightFoot, points.rightFoot.Get()},
        {IKGoal::LeftFoot, points.leftFoot.Get()},
    };
    for (const auto& g : goals) {
        // A point that was not found leaves its goal and weights untouched, so that limb is not
        // pinned from here.
        if (!g.point) continue;
        a.SetIKPosition(g.goal, g.point->position());
        a.SetIKRotation(g.goal, g.point->rotation());
        a.SetIKPositionWeight(g.goal, 1.0f);
        a.SetIKRotationWeight(g.goal, 1.0f);
    }
    // Straight down in the world, whatever the bike's lean: a hand at height 1.2 puts its hint at
    // 0.2.
    const Vector3 drop{0.0f, kElbowHintDrop, 0.0f};
    if (const Transform* hand = points.rightHand.Get()) {
        a.SetIKHintPosition(IKHint::RightElbow, hand->position() - drop);
        a.SetIKHintPositionWeight(IKHint::RightElbow, 1.0f);
    }
    if (const Transform* hand = points.leftHand.Get()) {
        a.SetIKHintPosition(IKHint::LeftElbow, hand->position() - drop);
        a.SetIKHintPositionWeight(IKHint::LeftElbow, 1.0f);
    }
}

}  // namespace game
