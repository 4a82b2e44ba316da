#pragma once
// Leans the rider's body with steering and speed, and pins hands and feet to the handlebar and
// footrests through inverse kinematics.
//
// The lean works through two targets: the hips follow RootPositionTarget (it slides sideways
// with the lean) and the spine turns to keep pointing at SplineTarget (it swings sideways with
// the steering), both measured from the pose the rider was built in.
// Works in: Awake (animator, bike, base lean), Update, and the animator's inverse-kinematics pass.
#include "engine/anim/IKListener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/ride/common/RideEngineTypes.h"

namespace game {

class BikeController;

// The points on the bike that hands and feet hold on to.
struct IKPoints {
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightFoot;
    engine::Ref<engine::Transform> leftFoot;
};

struct IKSetting {
    game::IKPoints IKPoints;
    float HandSeperation = 0.34f;
    engine::Vector3 HandRoll;
    float LegSeperation = 0.24f;
    engine::Vector3 FootRoll;
};

class BikerAnimation : public engine::Component, public engine::IKListener {
public:
    BikerAnimation() = default;
    // Copies the settings; the copy finds its own bike, targets, bones and the bike's points by
    // their names.
    BikerAnimation(const BikerAnimation& other);

    IKSetting IKSettings;
    engine::Ref<engine::Animator> animator;
    // Becomes the current lean.
    float rootLeanAmount = 0.1f;
    engine::Ref<engine::Transform> RootPositionTarget;
    bool spineForwardLean = false;
    float splineLeanAmount = 1.0f;
    engine::Ref<engine::Transform> SplineTarget;
    engine::Vector3 splineTargetOffset{0.0f, 3.0f, 3.0f};
    // Found on the root object.
    engine::Ref<BikeController> bike;
    float lerpSpeed = 0.5f;
    // The start value of rootLeanAmount, taken on creation.
    float baseLeanAmount = 0.0f;

    // --- the bones the lean moves (set with the rider) ---
    engine::Ref<engine::Transform> hips;
    engine::Ref<engine::Transform> spine;

    // How far below each hand its elbow is pulled, in world units.
    static constexpr float kElbowHintDrop = 1.0f;

    void OnInverseKinematics(engine::Animator& animator) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The steering input the rider leans with (0 without an input state).
    static float SteerInput();
    void FindMissingLinks();
    void LeanBody();

    // The spine's pose when the rider was built, in the space of SplineTarget's parent.
    engine::Vector3 spineRestPosition_;
    engine::Quaternion spineRestRotation_ = engine::Quaternion::Identity();
    bool leanRigReady_ = false;
};

}  // namespace game
