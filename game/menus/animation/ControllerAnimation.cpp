/*
 * Holds the blocker, puts each button below its resting place and tweens it back up; a finished
 * tween starts the routine that releases the blocker.
 */
#include "game/menus/animation/ControllerAnimation.h"

#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float kFromBelow = -600.0f;
constexpr float kDelayStep = 0.1f;
constexpr float kReleaseAfter = 0.5f;
}  // namespace

void ControllerAnimation::OnEnable() {
    HoldBlocker(blocker.Get());
    const engine::Ref<ControllerAnimation> self(this);
    for (std::size_t i = 0; i < buttonList.size(); ++i) {
        engine::RectTransform* button = buttonList[i].Get();
        if (button == nullptr) continue;
        steps_.Displace(nullptr, button, {0, kFromBelow});
        // The target is the recorded rest, as Displace has already moved the button away from it.
        // The delay follows the list index, so an empty entry still takes up its 0.1 s.
        engine::Tweens::AnchorPosY(button, steps_.RestingPosition(button).y, EntranceSteps::kEntryTime)
            ->SetDelay(static_cast<float>(i) * kDelayStep)
            .OnComplete([self] {
                // The tween can finish after this component is destroyed or disabled, so both are
                // checked before a routine is started.
                ControllerAnimation* me = self.Get();
                if (me != nullptr && me->isActiveAndEnabled()) me->StartRoutine(me->ReleaseAfterArrival());
            });
    }
}

engine::Routine ControllerAnimation::ReleaseAfterArrival() {
    co_await engine::WaitForSeconds{kReleaseAfter};
    ReleaseBlocker();
}

}  // namespace game
