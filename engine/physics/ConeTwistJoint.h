#pragma once
// A ball joint with a cone limit (shoulders, hips, neck, spine): the connected body swings
// within `swingLimit1` degrees about `swingAxis` and `swingLimit2` degrees about the third axis
// (axis × swingAxis), and twists about `axis` within ±`twistLimit` degrees.
#include "engine/physics/Joint.h"

namespace engine {

class ConeTwistJoint : public Joint {
public:
    ConeTwistJoint() = default;
    ConeTwistJoint(const ConeTwistJoint&) = default;

    Vector3 swingAxis = Vector3::Up();
    float swingLimit1 = 45.0f;
    float swingLimit2 = 45.0f;
    float twistLimit = 20.0f;

    JointSettings settings() const override {
        JointSettings s;
        s.type = JointSettings::Type::ConeTwist;
        s.anchor = anchor;
        s.axis = axis;
        s.swingAxis = swingAxis;
        s.useLimits = true;
        s.swingDegrees1 = swingLimit1;
        s.swingDegrees2 = swingLimit2;
        s.twistDegrees = twistLimit;
        s.enableCollision = enableCollision;
        return s;
    }
};

}  // namespace engine
