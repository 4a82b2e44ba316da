#pragma once
// Leans the rider's body with steering and speed, and pins hands and feet to the handlebar and
// footrests through inverse kinematics.
// Works in: Awake (animator, bike, base lean), Update, and the animator's inverse-kinematics pass.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/ride/RideEngineTypes.h"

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

class BikerAnimation : public engine::Component {
public:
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
};

}  // namespace game
