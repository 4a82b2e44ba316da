// Following a ride without a person at the screen: where it stops, what its summary says, and a
// state hash that tells rides apart.
#include "game/scenes/RideRunner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/HudLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/resources/RideTexts.h"
#include "game/resources/SceneNames.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/scenes/HeadlessRide.h"
#include "game/scenes/RideStateHash.h"
#include "game/scenes/RideSummary.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/Utility.h"
#include "tests/support/GameFixture.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"  // requests name only what they ask for

namespace game {
namespace {

class RideRunnerTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        RideSettings::mode = Mode::Endless;
        RideSettings::location = Location::Desert;
    }
    // Plays `frames` frames, then does `then` between two frames, then plays on to the end.
    template <class Then>
    static RideStop PlayThen(RideRunner& runner, int frames, Then then) {
        engine::HeadlessDriver driver;
        runner.Begin();
        for (int i = 0; i < frames && runner.stop() == RideStop::Running; ++i) {
            driver.RunFrame();
            runner.AfterFrame();
        }
        then();
        return runner.RunToEnd(driver);
    }
};

TEST_F(RideRunnerTest, TheRideStopsWhereItShould) {
    struct Row {
        const char* what;
        void (*between)();
        bool stopAtResults;
        RideStop expected;
        int frames;  // played in all
    };
    const Row rows[] = {
        {"nothing ends it: the frame limit", [] {}, true, RideStop::FrameLimit, 50},
        {"its results", RideOutcome::MarkResultsShown, true, RideStop::Results, 11},
        {"its results while someone watches: they stay up, and the ride ended there", RideOutcome::MarkResultsShown,
         false, RideStop::Results, 50},
        // The loading screen's frames go on until the menu is up.
        {"home to the menu", [] { Utility::LoadSceneViaLoadingScreen(SceneNames::kMenuScene); }, true,
         RideStop::LeftRide, 10 + engine::SceneManager::asyncLoadFrames},
        {"a restart: the new ride goes on", Utility::ReloadRideScene, true, RideStop::FrameLimit, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RideRunner runner(50, row.stopAtResults);
        EXPECT_EQ(PlayThen(runner, 10, row.between), row.expected);
        EXPECT_EQ(runner.framesPlayed(), row.frames);
        if (row.expected == RideStop::LeftRide) {
            EXPECT_EQ(runner.sceneLeftFor(), SceneNames::kMenuScene);
        }
        Quit();
        SetUp();
    }
}

// The installation's first ride waits behind the controls help with time stopped; Enter closes
// it as a click on its button does, and the ride's clock runs again.
TEST_F(RideRunnerTest, EnterClosesTheFirstRidesHelp) {
    engine::PlayerPrefs::DeleteKey(RideTexts::kControlsHelpCountKey);
    RideRunner runner(0);
    engine::HeadlessDriver driver;
    runner.Begin();
    for (int i = 0; i < 5; ++i) driver.RunFrame();
    const engine::Object* help = engine::Object::Find(HudLayout::kControlsHelpCloseName);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    driver.RunFrame();
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    for (int i = 0; i < 3; ++i) driver.RunFrame();
    EXPECT_EQ(engine::Object::Find(HudLayout::kControlsHelpCloseName), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(RideRunnerTest, ARunThatEndsFirstSaysHow) {
    RideRunner limited(0);
    limited.Begin();
    limited.RunEnded(true);
    EXPECT_EQ(limited.stop(), RideStop::FrameLimit);
    RideRunner closed(0);
    closed.Begin();
    closed.RunEnded(false);
    EXPECT_EQ(closed.stop(), RideStop::RunStopped);
    // A ride that has stopped stays stopped.
    closed.RunEnded(true);
    EXPECT_EQ(closed.stop(), RideStop::RunStopped);
    // The window closed on results that stayed up: the ride ended at them.
    RideRunner watched(0, false);
    watched.Begin();
    RideOutcome::MarkResultsShown();
    EXPECT_TRUE(watched.AfterFrame());
    watched.RunEnded(false);
    EXPECT_EQ(watched.stop(), RideStop::Results);
}

TEST_F(RideRunnerTest, TheSummarySaysWhatTheRideEarnedAndHowItStopped) {
    RideRunner runner(30);
    PlayThen(runner, 5, [] {
        PlayerProgress::EarnCash(1250);
        PlayerProgress::crashCount += 2;
        RideOutcome::MarkResultsShown();
    });
    const RideSummary summary = RideSummary::Collect(runner, runner.framesPlayed(), 30, 99);
    EXPECT_EQ(summary.stop, RideStop::Results);
    EXPECT_EQ(summary.Result(), "ended");
    EXPECT_EQ(summary.cashEarned, 1250);
    EXPECT_EQ(summary.crashes, 2);
    const std::string text = summary.Text();
    for (const char* line : {"ride: RideDayDesert\n", "  mode:        endless\n", "  level:       -\n",
                             "  road:        desert, noon, oneway\n", "  result:      ended\n",
                             "  cash earned: 1,250\n", "  crashes:     2\n", "  frames:      6 (", "  seed:        99\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
    // The referee's score: nothing scored in the first frames of a ride.
    EXPECT_NE(text.find("  score:       0\n"), std::string::npos) << text;
}

TEST_F(RideRunnerTest, TheSameRideAndSeedGiveTheSameSummaryAndADifferentSeedAnotherHash) {
    const auto ride = [this](std::uint64_t seed) {
        Quit();
        engine::Random::SetGlobalSeed(seed);
        Launch();
        // Every ride alike: none is the installation's first, which stops behind the controls help.
        engine::PlayerPrefs::SetInt(RideTexts::kControlsHelpCountKey, 1);
        RideSummary summary;
        std::string error;
        EXPECT_TRUE(HeadlessRide::Ride({.mode = Mode::Relax, .trafficPercent = 100}, 120, seed, summary, error))
            << error;
        return summary;
    };
    const RideSummary first = ride(11);
    const RideSummary again = ride(11);
    EXPECT_EQ(first.Text(), again.Text());
    EXPECT_EQ(first.stateHash, again.stateHash);
    EXPECT_NE(ride(12).stateHash, first.stateHash);
}

TEST_F(RideRunnerTest, TheStateHashSeesObjectsMoveAndRandomDraws) {
    RideRunner runner(5);
    engine::HeadlessDriver driver;
    runner.Begin();
    runner.RunToEnd(driver);
    const std::uint64_t before = RideStateHash::Compute();
    EXPECT_EQ(RideStateHash::Compute(), before);

    engine::Transform& camera = engine::Object::Find(RideSceneTexts::kMainCameraObject)->transform();
    const engine::Vector3 place = camera.position();
    camera.SetPosition(place + engine::Vector3{0.0f, 0.0f, 0.01f});
    EXPECT_NE(RideStateHash::Compute(), before);
    camera.SetPosition(place);
    EXPECT_EQ(RideStateHash::Compute(), before);

    engine::Random::Stream("traffic").NextU64();
    EXPECT_NE(RideStateHash::Compute(), before);
}

}  // namespace
}  // namespace game
