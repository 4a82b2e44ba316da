/*
 * Animates a transition between menus in two independent parts. Enabling the object resets the
 * flares and starts a routine that, after a short wait, gives each flare a pivot tween and a
 * horizontal shrink with random timing. Tweening, called separately, sends the black and coloured
 * panels to fixed local positions and shrinks the title.
 */
#include "game/menus/animation/Tween_Transition.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr engine::Vector2 kFlarePivot{-1.0f, 0.5f};
constexpr float kFlareWait = 0.3f;
constexpr float kPivotDelay = 0.5f;
constexpr float kPivotTimeMin = 0.6f, kPivotTimeMax = 0.8f;
constexpr float kScaleTimeMin = 0.6f, kScaleTimeMax = 1.0f;
constexpr float kScaleDelayMin = 0.3f, kScaleDelayMax = 0.65f;

constexpr float kSidePanelX = 1200.0f;
constexpr float kSidePanelTime = 0.5f;
constexpr float kTopPanelY = 2100.0f;
constexpr float kBottomPanelY = -1900.0f;
constexpr float kColourPanelTime = 0.2f;
constexpr float kTitleTime = 0.3f;

// A named stream of its own keeps these draws apart from other random numbers.
engine::Random& Draws() { return engine::Random::Stream("menu transition flares"); }

// Reads the whole position at each step and replaces x alone, so changes made to y and z meanwhile
// are kept. The lambdas hold the raw pointer, so the transform must outlive the tween.
void MoveLocalX(engine::Transform* t, float x, float duration) {
    if (t == nullptr) return;
    engine::Tweens::To([t] { return t->localPosition().x; },
                       [t](const float& v) {
                           engine::Vector3 p = t->localPosition();
                           p.x = v;
                           t->SetLocalPosition(p);
                       },
                       x, duration, t);
}

// The same for y, leaving x and z as they are.
void MoveLocalY(engine::Transform* t, float y, float duration) {
    if (t == nullptr) return;
    engine::Tweens::To([t] { return t->localPosition().y; },
                       [t](const float& v) {
                           engine::Vector3 p = t->localPosition();
                           p.y = v;
                           t->SetLocalPosition(p);
                       },
                       y, duration, t);
}

}  // namespace

void Tween_Transition::OnEnable() {
    for (const auto& flare : flaresTop) {
        if (engine::RectTransform* rect = flare.Get()) {
            // Tweens left from an earlier showing are stopped first; otherwise they would go on
            // writing over the pivot and scale set next.
            engine::Tweens::Kill(rect);
            rect->SetPivot(kFlarePivot);
            // The top flares start mirrored, at x scale -1, and the bottom ones at 1; both later
            // shrink to 0.
            rect->SetLocalScale({-1.0f, 1.0f, 1.0f});
        }
    }
    for (const auto& flare : flaresBottom) {
        if (engine::RectTransform* rect = flare.Get()) {
            engine::Tweens::Kill(rect);
            rect->SetPivot(kFlarePivot);
            rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    StartRoutine(FlareTweenRoutine());
}

engine::Routine Tween_Transition::FlareTweenRoutine() {
    co_await engine::WaitForSeconds{kFlareWait};
    engine::Random& draws = Draws();
    for (const auto* flares : {&flaresTop, &flaresBottom}) {
        for (const auto& flare : *flares) {
            // Resolved after the wait, since a flare may have gone by then. A missing one uses up
            // no random draws.
            engine::RectTransform* rect = flare.Get();
            if (rect == nullptr) continue;
            // The pivot's x goes from -1 to 0 while y is kept. After the 0.5 s delay it takes 0.6
            // to 0.8 s, so it ends 1.1 to 1.3 s after this point.
            engine::Tweens::Pivot(rect, {0.0f, rect->pivot().y}, draws.Range(kPivotTimeMin, kPivotTimeMax))
                ->SetEase(engine::Ease::OutExpo)
                .SetDelay(kPivotDelay);
            // Runs alongside the pivot tween with its own random time and delay, ending between
            // 0.9 s (0.3 + 0.6) and 1.65 s (0.65 + 1.0) after this point. The flares therefore do
            // not vanish in step.
            engine::Tweens::To([rect] { return rect->localScale().x; },
                               [rect](const float& v) {
                                   engine::Vector3 s = rect->localScale();
                                   s.x = v;
                                   rect->SetLocalScale(s);
                               },
                               0.0f, draws.Range(kScaleTimeMin, kScaleTimeMax), rect)
                ->SetEase(engine::Ease::Linear)
                .SetDelay(draws.Range(kScaleDelayMin, kScaleDelayMax));
        }
    }
}

// The targets are absolute, so calling this again leads to the same places. The tweens start
// together: the coloured panels finish at 0.2 s, the title at 0.3 s and the black panels at 0.5 s.
// Missing elements are skipped.
void Tween_Transition::Tweening() {
    MoveLocalX(Black_Left.Get(), -kSidePanelX, kSidePanelTime);
    MoveLocalX(Black_Right.Get(), kSidePanelX, kSidePanelTime);
    MoveLocalY(ColorPanel_Top.Get(), kTopPanelY, kColourPanelTime);
    MoveLocalY(ColorPanel_Bottom.Get(), kBottomPanelY, kColourPanelTime);
    if (engine::Transform* title = TitleImage.Get()) engine::Tweens::Scale(title, 0.0f, kTitleTime);
}

}  // namespace game
