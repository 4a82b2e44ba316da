/*
 * Moves its transform a fixed share of the way to target plus offset each frame, with the rotation
 * held at identity.
 */
#include "game/ride/cameras/CrashAnimation.h"

#include "engine/math/Mathf.h"

namespace game {

void CrashAnimation::LateUpdate() {
    if (!target) return;
    const engine::Vector3 goal = target->position() + offset;
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), goal, engine::Mathf::Clamp01(smoothSpeed)));
    transform().SetRotation(engine::Quaternion::Identity());
}

}  // namespace game
