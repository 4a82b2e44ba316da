#include "game/ride/hud/CountDownAnimation.h"

#include <cstddef>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/hud/HudWidgets.h"
#include "game/state/SoundController.h"

namespace game {

namespace {

constexpr float kGrow = 0.4f;
constexpr float kHold = 1.0f;
constexpr float kFadeOut = 0.4f;
// A text grows out to this scale as it fades, while the next one comes in.
constexpr float kOutScale = 2.0f;

}  // namespace

void CountDownAnimation::StartCountdown() { StartRoutine(CountdownRoutine()); }

engine::Routine CountDownAnimation::CountdownRoutine() {
    for (const auto& group : countDownTextCG) HudWidgets::SetAlpha(group, 0.0f);
    for (std::size_t i = 0; i < countDownTextCG.size(); ++i) {
        engine::CanvasGroup* group = countDownTextCG[i].Get();
        engine::RectTransform* rect = i < countDownTextRect.size() ? countDownTextRect[i].Get() : nullptr;
        std::shared_ptr<engine::AudioClip> clip = i < readySetGoClips.size() ? readySetGoClips[i] : nullptr;
        if (group) engine::Tweens::Fade(group, 1.0f, kGrow);
        if (rect) {
            // The text's sound starts with its growth, not when the previous text has gone.
            engine::Tweens::Scale(rect, 1.0f, kGrow)->OnStart([clip] {
                if (clip) SoundController::GetInstance()->PlayCountdownClip(clip);
            });
        } else if (clip) {
            SoundController::GetInstance()->PlayCountdownClip(clip);
        }
        co_await engine::WaitForSeconds{kGrow};
        co_await engine::WaitForSeconds{kHold};
        if (group) engine::Tweens::Fade(group, 0.0f, kFadeOut);
        if (rect) engine::Tweens::Scale(rect, kOutScale, kFadeOut);
    }
}

}  // namespace game
