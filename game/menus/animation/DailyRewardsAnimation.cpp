/*
 * Runs the panel's entrance as one routine: every element is first put into its hidden start
 * state, then the tweens back are started. Only the slots are spaced by waits, and the base class
 * is told when the sequence is over.
 */
#include "game/menus/animation/DailyRewardsAnimation.h"

#include "engine/core/Object.h"

namespace game {

namespace {
constexpr engine::Vector3 kSlotStartScale{0.5f, 0.5f, 0.5f};
constexpr engine::Vector3 kSlotScale{1.0f, 1.0f, 1.0f};
constexpr float kFromLeft = -300.0f;
constexpr float kFromAbove = 300.0f;
constexpr float kBarFromRight = 700.0f;

}  // namespace

void DailyRewardsAnimation::OnEnable() { RunEntrance(Entrance()); }

engine::Routine DailyRewardsAnimation::Entrance() {
    // All slots are hidden before the first wait; otherwise those late in the list would stand at
    // full size until their turn.
    for (const auto& slot : slotList) steps_.Shrink(slot.Get(), EntranceSteps::RectOf(slot.Get()), kSlotStartScale);
    steps_.Displace(backButtonCG.Get(), backButtonRect.Get(), {kFromLeft, 0});
    steps_.Displace(headerCG.Get(), headerRect.Get(), {0, kFromAbove});
    steps_.Displace(topbarCG.Get(), topbarRect.Get(), {kBarFromRight, 0});

    steps_.MoveIn(backButtonCG.Get(), backButtonRect.Get());
    steps_.MoveIn(headerCG.Get(), headerRect.Get());
    steps_.MoveIn(topbarCG.Get(), topbarRect.Get());
    for (const auto& slot : slotList) {
        engine::CanvasGroup* group = slot.Get();
        if (group == nullptr || !group->gameObject()->activeSelf()) continue;
        steps_.GrowIn(group, EntranceSteps::RectOf(group), kSlotScale);
        // The wait follows the last slot too. With three active slots they start after 0, 1 and 2
        // gaps, and EntranceDone comes after 3.
        co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    }
    EntranceDone();
}

}  // namespace game
