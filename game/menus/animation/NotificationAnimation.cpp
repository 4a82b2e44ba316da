/*
 * Starts an endless pulse on its object once, handing EntranceSteps::Pulse an opacity tween of the
 * image and the scale to reach.
 */
#include "game/menus/animation/NotificationAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/menus/animation/EntranceSteps.h"

namespace game {

namespace {
constexpr float kLowAlpha = 0.5f;
constexpr float kLowScale = 0.75f;
constexpr float kOneWay = 1.0f;
}  // namespace

void NotificationAnimation::Start() {
    // Without an image no fade is created and null is passed in its place.
    auto* image = gameObject()->GetComponent<engine::Image>();
    EntranceSteps::Pulse(image != nullptr ? engine::Tweens::Fade(image, kLowAlpha, kOneWay) : nullptr, transform(),
                         kLowScale, kOneWay);
}

}  // namespace game
