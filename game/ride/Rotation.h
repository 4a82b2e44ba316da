#pragma once
// Spins its object: adds the rotation to its Euler angles once per physics step.
// Works in: FixedUpdate.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

class Rotation : public engine::Component {
public:
    // Degrees per physics step.
    engine::Vector3 rotation;
};

}  // namespace game
