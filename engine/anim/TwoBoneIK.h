#pragma once
// Two-bone inverse kinematics: turns an upper bone (upper arm, thigh) and its middle bone
// (forearm, shin) so that the end bone (hand, foot) reaches a goal, bending the middle joint
// (elbow, knee) towards a hint.
//
// The goal is blended with the animated end position by the position weight; a goal out of
// reach stretches the limb straight towards it; one too close folds it as far as it goes. The
// end bone takes the goal rotation blended with its animated one by the rotation weight. The
// bend keeps the side the limb is bent to now, turned towards the hint by the hint weight. The
// bones' lengths never change: only rotations are set.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

class TwoBoneIK {
public:
    struct Goal {
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        Vector3 hint;
        float hintWeight = 0.0f;
    };

    // The bones must form a chain: middle below upper, end below middle.
    static void Solve(Transform& upper, Transform& middle, Transform& end, const Goal& goal);
};

}  // namespace engine
