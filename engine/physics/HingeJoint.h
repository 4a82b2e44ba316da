#pragma once
// A hinge: the bodies turn about `axis` only (elbows, knees), optionally between two angles
// measured from the rest pose, in degrees (each within -180..180).
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint&) = default;

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool useLimits) {
        useLimits_ = useLimits;
        SettingsChanged();
    }
    float minAngle() const { return minAngle_; }
    void SetMinAngle(float degrees) {
        minAngle_ = degrees;
        SettingsChanged();
    }
    float maxAngle() const { return maxAngle_; }
    void SetMaxAngle(float degrees) {
        maxAngle_ = degrees;
        SettingsChanged();
    }

    JointSettings settings() const override {
        JointSettings s = BaseSettings(JointSettings::Type::Hinge);
        s.useLimits = useLimits_;
        s.lowDegrees = minAngle_;
        s.highDegrees = maxAngle_;
        return s;
    }

private:
    bool useLimits_ = false;
    float minAngle_ = 0.0f;
    float maxAngle_ = 0.0f;
};

}  // namespace engine
