#include "game/ride/effects/Rotation.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game {

namespace {
// Degrees between the rotation set last and the one found that still count as the same.
constexpr float kSameRotationDegrees = 0.01f;

// Into [0, 360), so that the angles keep their precision however long the object spins.
float Wrap(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

void Rotation::FixedUpdate() {
    engine::Transform& t = transform();
    const engine::Quaternion now = t.rotation();
    if (!hasAngles_ || engine::Quaternion::Angle(now, lastSet_) > kSameRotationDegrees) angles_ = now.EulerAngles();
    angles_ = {Wrap(angles_.x + rotation.x), Wrap(angles_.y + rotation.y), Wrap(angles_.z + rotation.z)};
    t.SetEulerAngles(angles_);
    lastSet_ = t.rotation();
    hasAngles_ = true;
}

}  // namespace game
