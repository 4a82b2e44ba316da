// Pausing and resuming the ride.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/menus/SettingsUIManager.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/StaticsAndConstants.h"
#include "game/state/Utility.h"
#include "tests/game/ride/flow/RideFlowFixture.h"

namespace {

using game::RaceState;
using game::RideSettings;

// The tests that expect no pause check isPaused alone, since Paused() turns false as soon as one
// of its four signs is missing.
class GameUIPauseTest : public testsupport::RideFlowFixture {
protected:
    // Holds only if the flow's flag, the panel, the global pause state and the silenced sound
    // agree, so a half-finished pause counts as none.
    bool Paused() const {
        return Flow()->isPaused && Shown(Hud()->pausePanel.Get()) && game::Utility::IsPaused() &&
               engine::AudioListener::volume == 0.0f;
    }
};

TEST_F(GameUIPauseTest, NoPauseDuringTheFirstCountdown) {
    LoadRide();
    // Still inside the countdown; the further 1.2 s below reach 5.3 s, when it is over and the
    // same call pauses.
    Seconds(4.1f);
    Flow()->PauseRide();
    EXPECT_FALSE(Flow()->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1.0f);
    Seconds(1.2f);
    Flow()->PauseRide();
    EXPECT_TRUE(Paused());
}

TEST_F(GameUIPauseTest, PauseFreezesTheRideAndSilencesIt) {
    StartRiding();
    Flow()->PauseRide();
    ASSERT_TRUE(Paused());
    // The music fades out with the effects; the physics steps and the rules stop.
    EXPECT_TRUE(game::Utility::pauseStopsMusic);
    // Counts physics steps, so an unchanged number over the next 3 s proves that none ran.
    const long long steps = engine::Time::fixedStepCount;
    Seconds(3.0f);
    EXPECT_EQ(engine::Time::fixedStepCount, steps);
    EXPECT_TRUE(Paused());
    // A second pause changes nothing.
    Flow()->PauseRide();
    EXPECT_TRUE(Paused());
}

TEST_F(GameUIPauseTest, ResumeContinuesAtOnceWithoutTheCountdownAndCanPauseAgain) {
    // Option 1 with manual throttle and normal steering selects the control set that is hidden and
    // checked below.
    game::StaticsAndConstants::SaveControlOption(1);
    game::ControlSettings::throttleMode = game::ThrottleMode::Manual;
    game::ControlSettings::steeringInversion = game::SteeringInversion::Normal;
    StartRiding();
    Flow()->PauseRide();
    // Something hid the controls behind the pause (the settings screen's previews, say).
    Settings()->controllersNew[1].normal->SetActive(false);
    // The checks up to the step count run without a frame in between, so the resume must finish
    // its work within this call.
    Flow()->ResumeRide();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Flow()->isPaused);
    EXPECT_FALSE(Shown(Hud()->pausePanel.Get()));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_TRUE(game::AdAndAnalyticsManager::canShowAppOpenAd);
    EXPECT_TRUE(Shown(Settings()->controllersNew[1].normal.Get()));
    EXPECT_EQ(game::AdAndAnalyticsManager::BannerPasses(game::BannerPlacement::Adaptive_Gameplay), 1);
    const long long steps = engine::Time::fixedStepCount;
    Seconds(0.5f);
    // Only a lower bound: it shows that physics runs again without fixing the exact number of
    // steps.
    EXPECT_GT(engine::Time::fixedStepCount, steps + 20);
    // The pause button works again at once.
    Flow()->PauseRide();
    EXPECT_TRUE(Paused());
}

TEST_F(GameUIPauseTest, NoPauseAfterTheEndAndNoResumeOfARideThatIsNotPaused) {
    // Endless has no automatic revive and waits 6 s, so nothing but a wrong resume could make the
    // ride run again within the test.
    RideSettings::mode = game::Mode::Endless;
    StartRiding();
    Flow()->EndRide();
    Flow()->PauseRide();
    EXPECT_FALSE(Flow()->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    // The start sequence behind a resume would set the ended ride running again.
    Flow()->ResumeRide();
    Seconds(0.2f);
    EXPECT_EQ(RideSettings::raceState, RaceState::Finished);
}

TEST_F(GameUIPauseTest, LeavingTheApplicationPausesARunningRide) {
    StartRiding();
    // Stands for the player switching to another application; the pause must be complete when the
    // call returns.
    engine::Engine::SetApplicationPaused(true);
    EXPECT_TRUE(Paused());
    // Coming back does not resume by itself.
    engine::Engine::SetApplicationPaused(false);
    Frames(2);
    EXPECT_TRUE(Paused());
}

// The same event after the end must not open a pause over the wait for the offer or the results.
TEST_F(GameUIPauseTest, LeavingTheApplicationAfterTheEndPausesNothing) {
    RideSettings::mode = game::Mode::Endless;
    StartRiding();
    Flow()->EndRide();
    engine::Engine::SetApplicationPaused(true);
    EXPECT_FALSE(Flow()->isPaused);
}

}  // namespace
