/*
 * Starts an endless pulse on its object once, with a slight swell in scale and an opacity tween of
 * the canvas group.
 */
#include "game/menus/animation/SelectedCornerAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/animation/EntranceSteps.h"

namespace game {

namespace {
constexpr float kLowAlpha = 0.5f;
constexpr float kHighScale = 1.02f;
constexpr float kOneWay = 1.0f;
}  // namespace

void SelectedCornerAnimation::Start() {
    // Without a canvas group no fade is created and null is passed in its place.
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    EntranceSteps::Pulse(group != nullptr ? engine::Tweens::Fade(group, kLowAlpha, kOneWay) : nullptr, transform(),
                         kHighScale, kOneWay);
}

}  // namespace game
