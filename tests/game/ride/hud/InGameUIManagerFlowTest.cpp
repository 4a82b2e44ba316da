// The ride's start and resume sequence: the first countdown with the controls and widgets it
// brings in by mode, the quicker later runs, and the return after a revive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/state/Levels.h"
#include "game/menus/SettingsUIManager.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/StaticsAndConstants.h"
#include "tests/game/ride/flow/RideFlowFixture.h"

namespace {

using game::Mode;
using game::RaceState;
using game::RideSettings;

class InGameUIManagerFlowTest : public testsupport::RideFlowFixture {};

// The four modes switch on three widget groups between them: Career has all, TimeTrial drops the
// objectives, Endless keeps just the score, Relax has none. Distance is expected in each row, so
// it needs no column.
TEST_F(InGameUIManagerFlowTest, TheFirstCountdownBringsInTheWidgetsOfTheMode) {
    struct Row {
        Mode mode;
        bool timer, score, objectives;
    };
    const std::vector<Row> rows = {
        {Mode::Career, true, true, true},
        {Mode::TimeTrial, true, true, false},
        {Mode::Endless, false, true, false},
        {Mode::Relax, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        FreshGame();
        // Mode, control option and gear mode are written before the ride loads, so the load and
        // the countdown both see them.
        RideSettings::mode = row.mode;
        game::StaticsAndConstants::SaveControlOption(4);
        game::ControlSettings::gearMode = game::GearMode::Manual;
        LoadRide();
        // The gear button is switched off by hand here, so finding it on later proves that the end
        // of the countdown turned it on.
        Settings()->manualGearButton->SetActive(false);
        EXPECT_EQ(RideSettings::raceState, RaceState::Running);
        // The race state is already Running while the countdown plays, so the countdown has its
        // own flag. The two waits, 4.1 s and then 0.2 s, pin its end between 4.1 and 4.3 seconds.
        Seconds(4.1f);
        // Nothing comes in before the ready-set-go is over.
        EXPECT_TRUE(Rules()->isOnFirstCountdown);
        EXPECT_FALSE(Shown(Hud()->distance.Get()));
        EXPECT_FALSE(Shown(Settings()->manualGearButton.Get()));
        Seconds(0.2f);
        EXPECT_FALSE(Rules()->isOnFirstCountdown);
        EXPECT_TRUE(Hud()->countdownDone);
        EXPECT_EQ(Shown(Hud()->timer.Get()), row.timer);
        EXPECT_EQ(Shown(Hud()->ScoreImage.Get()), row.score);
        EXPECT_TRUE(Shown(Hud()->distance.Get()));
        EXPECT_EQ(Shown(Hud()->mainObjective.Get()), row.objectives);
        EXPECT_EQ(Shown(Hud()->targetObjective.Get()), row.objectives);
        // The conditional reads currentMission for the Career row alone; in the other rows the
        // pointer is not dereferenced.
        const std::string objective = row.objectives ? game::Levels::GetObjectiveText(*Flow()->currentMission) : "";
        EXPECT_EQ(Hud()->mainObjectiveValueText->text, objective);
        EXPECT_EQ(Hud()->targetObjectiveValueText->text, objective);
        // Control option 4, saved before the load, brings in the layout at index 2, and the one at
        // index 0 has to stay hidden.
        EXPECT_TRUE(Shown(Settings()->controllersNew[2].normal.Get()));
        EXPECT_FALSE(Shown(Settings()->controllersNew[0].normal.Get()));
        EXPECT_TRUE(Shown(Settings()->manualGearButton.Get()));
    }
}

TEST_F(InGameUIManagerFlowTest, LaterRunsOnlySetTheRideRunningAndResumeTime) {
    RideSettings::mode = Mode::Endless;
    StartRiding();
    // Distance is hidden by hand, because a replay of the first countdown would switch it on again
    // and so give itself away.
    Hud()->distance->SetActive(false);
    RideSettings::raceState = RaceState::Finished;
    // Time is almost stopped and the race is finished. Both are checked straight after the call,
    // with no frame between, so StartRideCountdown itself has to restore them.
    engine::Time::timeScale = 1e-7f;
    Hud()->StartRideCountdown();
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    // Five seconds outlast the 4.3 that the first countdown needs, so a late replay would show up
    // too.
    Seconds(5.0f);
    EXPECT_FALSE(Shown(Hud()->distance.Get())) << "the first countdown's steps are not replayed";
}

TEST_F(InGameUIManagerFlowTest, TheReturnAfterAReviveRespawnsTheBikeAndRunsTheRide) {
    RideSettings::mode = Mode::Endless;
    StartRiding();
    Flow()->EndRide();
    // EndRide and the crash flag set up a lost ride. ResumeAfterRevive must undo both within the
    // one call, since no frame runs before the checks.
    Bike()->isCrashed = true;
    Hud()->ResumeAfterRevive();
    EXPECT_FALSE(Bike()->isCrashed);
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    EXPECT_FALSE(Hud()->isReviving) << "the blink has been asked for";
}

}  // namespace
