/*
 * Go applies the shrunken size at once and sets a flag; FixedUpdate then multiplies the scale
 * until the height reaches the one stored in Awake.
 */
#include "game/menus/animation/ButtonAnimation.h"

#include "engine/core/Transform.h"

namespace game {

void ButtonAnimation::Awake() {
    const engine::Vector3 scale = transform().localScale();
    startScale_ = {scale.x, scale.y};
}

void ButtonAnimation::Go() {
    // Computed from the stored size, so pressing again during the effect does not shrink the
    // button further.
    transform().SetLocalScale({factor * startScale_.x, factor * startScale_.y, 1.0f});
    running_ = true;
}

void ButtonAnimation::FixedUpdate() {
    if (!running_) return;
    const engine::Vector3 scale = transform().localScale();
    if (scale.y < startScale_.y) {
        transform().SetLocalScale({scale.x * speed, scale.y * speed, 1.0f});
        return;
    }
    // Growth overshoots: with the defaults the fifth step gives 0.5 x 1.15^5 = 1.006, and the
    // sixth restores the exact size.
    transform().SetLocalScale({startScale_.x, startScale_.y, 1.0f});
    running_ = false;
}

}  // namespace game
