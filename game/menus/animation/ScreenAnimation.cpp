/*
 * Keeps track of the one running entrance and of the blocker it holds. RunEntrance replaces the
 * old routine, a routine reports its end through EntranceDone, and OnDisable cleans up when the
 * object goes off midway.
 */
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

void ScreenAnimation::RunEntrance(engine::Routine routine) {
    if (entrance_) StopRoutine(entrance_);
    entrance_ = {};
    // Starting runs the body up to its first wait, which may be the end.
    const engine::RoutineHandle started = StartRoutine(std::move(routine));
    // A routine that never waits has already finished and called EntranceDone by now. Storing its
    // handle afterwards would leave entering() true, so it is kept only while a routine still
    // runs.
    if (RunningRoutineCount() > 0) entrance_ = started;
}

// The parameters are taken by value because the routine outlives the call: references to the
// caller's temporaries would dangle after the first wait.
engine::Routine ScreenAnimation::GaragePanelEntrance(EntranceSteps::Element back, EntranceSteps::Element topbar,
                                                     EntranceSteps::Elements tabs, std::vector<Displaced> others,
                                                     EntranceSteps::Elements first, bool gapBeforeTabs) {
    constexpr float kFromLeft = -300.0f;
    constexpr float kBarFromRight = 500.0f;
    constexpr float kFirstWait = 0.01f;
    steps_.Displace({back}, {kFromLeft, 0});
    steps_.Displace({topbar}, {kBarFromRight, 0});
    steps_.Displace(tabs, {kFromLeft, 0});
    for (const Displaced& d : others) steps_.Displace(d.elements, d.offset);
    co_await engine::WaitForSeconds{kFirstWait};

    for (const EntranceSteps::Element& e : first) {
        steps_.MoveIn(e);
        co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    }
    if (gapBeforeTabs) co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    for (const EntranceSteps::Element& e : tabs) {
        steps_.MoveIn(e);
        co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    }
    steps_.MoveIn(back);
    EntranceDone();
}

void ScreenAnimation::HoldBlocker(engine::Object* blocker) {
    if (blocker == nullptr) return;
    blocker->SetActive(true);
    heldBlocker_ = blocker;
}

// The reference is cleared, so a second call, such as OnDisable after a finished entrance, does
// nothing.
void ScreenAnimation::ReleaseBlocker() {
    if (engine::Object* blocker = heldBlocker_.Get()) blocker->SetActive(false);
    heldBlocker_.Reset();
}

void ScreenAnimation::OnDisable() {
    // Deactivating the object has ended the entrance's routine.
    entrance_ = {};
    ReleaseBlocker();
}

}  // namespace game
