/*
 * Plays the banner as one timed routine that starts on every enable and ends by switching its own
 * object off. The tweens run by themselves while the routine waits out their length, so both take
 * their timing from the same constant. A full run lasts about 3.8 seconds: 0.4 in, 3 held, 0.4
 * out.
 */
#include "game/ride/hud/MainObjectiveAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/hud/HudWidgets.h"

namespace game {

namespace {

// The banner waits off screen on the left and leaves to the right.
constexpr float kOffscreenX = 1400.0f;
constexpr float kFirstWait = 0.0001f;
constexpr float kSlide = 0.4f;
constexpr float kHold = 3.0f;

}  // namespace

void MainObjectiveAnimation::OnEnable() {
    // Shown again: the slide starts over from the left.
    if (rect) engine::Tweens::Kill(rect.Get());
    if (cg) engine::Tweens::Kill(cg.Get());
    StartRoutine(ObjectiveBannerRoutine());
}

engine::Routine MainObjectiveAnimation::ObjectiveBannerRoutine() {
    HudWidgets::SetAlpha(cg, 0.0f);
    if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPositionX(-kOffscreenX);
    co_await engine::WaitForSeconds{kFirstWait};
    if (engine::CanvasGroup* g = cg.Get()) engine::Tweens::Fade(g, 1.0f, kSlide)->SetEase(engine::Ease::OutBack);
    // OutBack carries the banner slightly past x 0 before it settles there.
    if (engine::RectTransform* r = rect.Get()) engine::Tweens::AnchorPosX(r, 0.0f, kSlide)->SetEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds{kSlide};
    co_await engine::WaitForSeconds{kHold};
    if (engine::CanvasGroup* g = cg.Get()) engine::Tweens::Fade(g, 0.0f, kSlide)->SetEase(engine::Ease::OutBack);
    if (engine::RectTransform* r = rect.Get()) {
        engine::Tweens::AnchorPosX(r, kOffscreenX, kSlide)->SetEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds{kSlide};
    // Switched off last, so that the next activation reaches OnEnable again.
    gameObject()->SetActive(false);
}

}  // namespace game
