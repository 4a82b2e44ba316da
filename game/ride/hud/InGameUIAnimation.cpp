/*
 * Holds the ride display's elements transparent and 300 units off their places, then fades and
 * moves them back in a staggered sequence. Start does the pushing out, and the routine handed out
 * by PlayHudIntro does the bringing in. Both work relative to the current position, so each
 * element needs the same axis and opposite signs in the two places, and the push has to come
 * first.
 */
#include "game/ride/hud/InGameUIAnimation.h"

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/hud/HudWidgets.h"

namespace game {

namespace {

// How far each element waits off its place until the intro brings it in.
constexpr float kPush = 300.0f;
constexpr float kMove = 0.4f;
constexpr float kBetweenElements = 0.05f;

enum class Axis { X, Y };

// Group and rectangle are handled separately, so an element with just one of them set still gets
// that half of the effect.
void PushOut(const engine::Ref<engine::CanvasGroup>& group, const engine::Ref<engine::RectTransform>& rect, Axis axis,
             float offset) {
    HudWidgets::SetAlpha(group, 0.0f);
    engine::RectTransform* r = rect.Get();
    if (!r) return;
    const engine::Vector2 p = r->anchoredPosition();
    if (axis == Axis::X) {
        r->SetAnchoredPositionX(p.x + offset);
    } else {
        r->SetAnchoredPositionY(p.y + offset);
    }
}

// Fades the element in and moves it back by `offset` along the axis.
void BringIn(const engine::Ref<engine::CanvasGroup>& group, const engine::Ref<engine::RectTransform>& rect, Axis axis,
             float offset, engine::Ease ease) {
    if (engine::CanvasGroup* g = group.Get()) engine::Tweens::Fade(g, 1.0f, kMove);
    engine::RectTransform* r = rect.Get();
    if (!r) return;
    // The target is worked out from where the element stands now. An element resting at x 40 and
    // pushed by 300 stands at 340, and an offset of -300 brings it back to 40. A second run
    // without a new push would carry it on to -260.
    const engine::Vector2 p = r->anchoredPosition();
    auto move = axis == Axis::X ? engine::Tweens::AnchorPosX(r, p.x + offset, kMove)
                                : engine::Tweens::AnchorPosY(r, p.y + offset, kMove);
    move->SetEase(ease);
}

}  // namespace

void InGameUIAnimation::Start() {
    HudWidgets::SetShown(emptyPanel, false);
    PushOut(pauseButtonCG, pauseButtonRect, Axis::X, -kPush);
    PushOut(scoreImageCG, scoreImageRect, Axis::Y, kPush);
    PushOut(cameraButtonCG, cameraButtonRect, Axis::X, kPush);
    PushOut(speedoMeterCG, speedoMeterRect, Axis::X, kPush);
    PushOut(speedoMeterCG2, speedoMeterRect2, Axis::X, kPush);
    PushOut(checkPointCG, checkPointRect, Axis::Y, kPush);
    // Runs to the longer of the two lists and passes null for a missing partner, so neither list
    // is read past its end.
    for (std::size_t i = 0; i < targetsCG.size() || i < targetsRect.size(); ++i) {
        PushOut(i < targetsCG.size() ? targetsCG[i] : nullptr, i < targetsRect.size() ? targetsRect[i] : nullptr,
                Axis::Y, kPush);
    }
}

// Stops the moves on the rectangles; the fades run on the canvas groups and are not touched.
void InGameUIAnimation::OnDisable() {
    const engine::Ref<engine::RectTransform> singles[] = {pauseButtonRect, scoreImageRect,   cameraButtonRect,
                                                          speedoMeterRect, speedoMeterRect2, checkPointRect};
    for (const auto& rect : singles) {
        if (rect) engine::Tweens::Kill(rect.Get());
    }
    for (const auto& rect : targetsRect) {
        if (rect) engine::Tweens::Kill(rect.Get());
    }
}

engine::Routine InGameUIAnimation::PlayHudIntro() { return HudIntroRoutine(); }

// Starts are 0.05 s apart while each move lasts 0.4 s, so the elements overlap. The score starts
// at 0 s, the checkpoint bar at 0.2 s, the targets and the pause button together at 0.25 s. The
// routine ends at 0.3 s, before the last moves have finished.
engine::Routine InGameUIAnimation::HudIntroRoutine() {
    using engine::Ease;
    BringIn(scoreImageCG, scoreImageRect, Axis::Y, -kPush, Ease::OutBack);
    co_await engine::WaitForSeconds{kBetweenElements};
    BringIn(cameraButtonCG, cameraButtonRect, Axis::X, -kPush, Ease::OutBack);
    co_await engine::WaitForSeconds{kBetweenElements};
    BringIn(speedoMeterCG, speedoMeterRect, Axis::X, -kPush, Ease::OutBack);
    co_await engine::WaitForSeconds{kBetweenElements};
    BringIn(speedoMeterCG2, speedoMeterRect2, Axis::X, -kPush, Ease::OutBack);
    co_await engine::WaitForSeconds{kBetweenElements};
    BringIn(checkPointCG, checkPointRect, Axis::Y, -kPush, Ease::OutBack);
    co_await engine::WaitForSeconds{kBetweenElements};
    for (std::size_t i = 0; i < targetsCG.size() || i < targetsRect.size(); ++i) {
        BringIn(i < targetsCG.size() ? targetsCG[i] : nullptr, i < targetsRect.size() ? targetsRect[i] : nullptr,
                Axis::Y, -kPush, engine::TweenManager::defaultEase);
    }
    // The pause button was pushed to the left, so its way back is positive, unlike the others.
    BringIn(pauseButtonCG, pauseButtonRect, Axis::X, kPush, Ease::OutBack);
    co_await engine::WaitForSeconds{kBetweenElements};
}

}  // namespace game
