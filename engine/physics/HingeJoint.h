#pragma once
// A hinge: the bodies turn about `axis` only (elbows, knees), optionally between two angles
// measured from the rest pose, in degrees (each within -180..180).
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint&) = default;

    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    JointSettings settings() const override {
        JointSettings s;
        s.type = JointSettings::Type::Hinge;
        s.anchor = anchor;
        s.axis = axis;
        s.useLimits = useLimits;
        s.lowDegrees = minAngle;
        s.highDegrees = maxAngle;
        s.enableCollision = enableCollision;
        return s;
    }
};

}  // namespace engine
