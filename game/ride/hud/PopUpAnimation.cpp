/*
 * Runs one message from its starting pose to switch-off in a single routine of about 1.8 seconds:
 * 0.4 in, 1 held, 0.4 out. The side only picks the offset, which is not animated, so the message
 * grows and fades in place. The tweens run by themselves, and the waits are matched to the length
 * of the fades.
 */
#include "game/ride/hud/PopUpAnimation.h"

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ride/hud/HudWidgets.h"

namespace game {

namespace {

// A pop-up enters this far left or right of its anchor.
constexpr float kSideOffset = 200.0f;
constexpr float kFadeIn = 0.4f;
constexpr float kArrowsGrow = 0.3f;
constexpr float kArrowsDelay = 0.2f;
constexpr float kHold = 1.0f;
constexpr float kFadeOut = 0.4f;

}  // namespace

void PopUpAnimation::ShowPopUp(const std::string& text, bool right) {
    gameObject()->SetActive(true);
    StartRoutine(PopUpRoutine(text, right));
}

// The text is taken by value, so the routine owns its copy even after the caller's string is gone.
engine::Routine PopUpAnimation::PopUpRoutine(std::string text, bool right) {
    HudWidgets::SetLabel(popUpText, text);
    HudWidgets::SetAlpha(popUpsCG, 0.0f);
    if (engine::RectTransform* rect = popUpsRect.Get()) {
        rect->SetAnchoredPosition(engine::Vector2(right ? kSideOffset : -kSideOffset, 0.0f));
        rect->SetLocalScale(engine::Vector3::Zero());
        engine::Tweens::Scale(rect, 1.0f, kFadeIn);
    }
    if (engine::CanvasGroup* group = popUpsCG.Get()) engine::Tweens::Fade(group, 1.0f, kFadeIn);
    if (engine::Transform* a = arrows.Get()) {
        a->SetLocalScale(engine::Vector3::Zero());
        // The arrows are full size at 0.2 + 0.3 = 0.5 seconds, 0.1 into the hold.
        engine::Tweens::Scale(a, 1.0f, kArrowsGrow)->SetDelay(kArrowsDelay);
    }
    co_await engine::WaitForSeconds{kFadeIn};
    co_await engine::WaitForSeconds{kHold};
    if (engine::CanvasGroup* group = popUpsCG.Get()) engine::Tweens::Fade(group, 0.0f, kFadeOut);
    co_await engine::WaitForSeconds{kFadeOut};
    // Free for the next message (the pop-up's own object when it has no group).
    engine::CanvasGroup* group = popUpsCG.Get();
    (group ? group->gameObject() : gameObject())->SetActive(false);
}

}  // namespace game
