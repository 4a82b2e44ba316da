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

    const Vector3& swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis) {
        swingAxis_ = axis;
        SettingsChanged();
    }
    float swingLimit1() const { return swingLimit1_; }
    void SetSwingLimit1(float degrees) {
        swingLimit1_ = degrees;
        SettingsChanged();
    }
    float swingLimit2() const { return swingLimit2_; }
    void SetSwingLimit2(float degrees) {
        swingLimit2_ = degrees;
        SettingsChanged();
    }
    float twistLimit() const { return twistLimit_; }
    void SetTwistLimit(float degrees) {
        twistLimit_ = degrees;
        SettingsChanged();
    }

    JointSettings settings() const override {
        JointSettings s = BaseSettings(JointSettings::Type::ConeTwist);
        s.swingAxis = swingAxis_;
        s.useLimits = true;
        s.swingDegrees1 = swingLimit1_;
        s.swingDegrees2 = swingLimit2_;
        s.twistDegrees = twistLimit_;
        return s;
    }

private:
    Vector3 swingAxis_ = Vector3::Up();
    float swingLimit1_ = 45.0f;
    float swingLimit2_ = 45.0f;
    float twistLimit_ = 20.0f;
};

}  // namespace engine
