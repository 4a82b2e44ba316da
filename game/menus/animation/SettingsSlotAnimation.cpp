/*
 * Plays the rows' entrance at every enable, using real-time waits so that it also runs while game
 * time stands still. No blocker is held here.
 */
#include "game/menus/animation/SettingsSlotAnimation.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr float kMoment = 0.0001f;
constexpr engine::Vector3 kRowStartScale{0.5f, 0.5f, 0.5f};
constexpr engine::Vector3 kRowScale{1.0f, 1.0f, 1.0f};

}  // namespace

void SettingsSlotAnimation::OnEnable() { RunEntrance(Entrance()); }

engine::Routine SettingsSlotAnimation::Entrance() {
    co_await engine::WaitForSecondsRealtime{kMoment};
    // The rows are chosen once, so exactly those shrunk are grown later, even if a row's active
    // state changes during the waits.
    std::vector<engine::Ref<engine::CanvasGroup>> rows;
    for (const auto& slot : slotList) {
        engine::CanvasGroup* group = slot.Get();
        // Tests the row's own switch, not its parents'.
        if (group == nullptr || !group->gameObject()->activeSelf()) continue;
        rows.push_back(slot);
        steps_.Shrink(group, EntranceSteps::RectOf(group), kRowStartScale);
    }
    co_await engine::WaitForSecondsRealtime{kMoment};
    for (const auto& row : rows) {
        // Looked up again because a row may have gone during a wait; its gap still passes.
        if (engine::CanvasGroup* group = row.Get()) steps_.GrowIn(group, EntranceSteps::RectOf(group), kRowScale);
        co_await engine::WaitForSecondsRealtime{EntranceSteps::kEntryGap};
    }
    EntranceDone();
}

}  // namespace game
