#pragma once
// Spins its object: adds the rotation to its Euler angles once per physics step.
// Works in: FixedUpdate.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class Rotation : public engine::Component {
public:
    // Degrees per physics step.
    engine::Vector3 rotation;

protected:
    void FixedUpdate() override;

private:
    // The angles set last, kept so that a turn past 90 degrees about x does not flip back when
    // the angles are read again from the rotation; read afresh when something else turned the
    // object.
    engine::Vector3 angles_;
    engine::Quaternion lastSet_;
    bool hasAngles_ = false;
};

}  // namespace game
