// Whole rides of the modes without a career level, in the real ride scenes with their traffic,
// played headless with no hand on the bars (automatic throttle, so the bike runs into the
// traffic sooner or later): each mode ends as its rules say. An endless or time-trial ride ends
// with its crash: no automatic revive, the revive offer runs out, the results show the crash. A
// relax ride revives the bike by itself after each crash and never ends. A time trial also ends
// when its time runs out, crash or none.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/resources/RideTexts.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/scenes/RideRunner.h"
#include "game/scenes/RideSelection.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

constexpr int kFrames = 60 * 120;

class RideModesTest : public testsupport::GameFixture {
protected:
    // Start-up as a rider who has seen the first ride's help, then the ride of `mode`.
    void Begin(Mode mode, RideRunner& runner, std::optional<Location> location = std::nullopt) {
        engine::Random::SetGlobalSeed(3);
        Launch();
        engine::PlayerPrefs::SetInt(RideTexts::kControlsHelpCountKey, 1);
        // Records out of reach, so that the results' title says how the ride ended.
        PlayerProgress::bestEndlessOneWay = PlayerProgress::bestTimeTrialOneWay = 1 << 30;
        std::string error;
        RideRequest request;
        request.mode = mode;
        request.location = location;
        // Relax rides take their density from the request: the most traffic of any ride.
        if (mode == Mode::Relax) request.trafficPercent = 100;
        ASSERT_TRUE(RideSelection::Apply(request, error)) << error;
        runner.Begin();
    }
    static std::string Title() {
        const GameOverManager* results = GameOverManager::Instance.Get();
        return results && results->titleText ? results->titleText->text : std::string();
    }
};

TEST_F(RideModesTest, EndlessAndTimeTrialEndAtTheResultsOfTheirCrashAndRelaxRidesOn) {
    const struct Row {
        Mode mode;
        RideStop stop;
    } rows[] = {{Mode::Endless, RideStop::Results}, {Mode::TimeTrial, RideStop::Results}, {Mode::Relax, RideStop::FrameLimit}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        RideRunner runner(kFrames);
        Begin(row.mode, runner);
        engine::HeadlessDriver driver;
        EXPECT_EQ(runner.RunToEnd(driver), row.stop);
        const int crashes = PlayerProgress::crashCount - runner.crashesBefore();
        if (row.stop == RideStop::Results) {
            EXPECT_EQ(crashes, 1);
            EXPECT_EQ(Title(), RideTexts::kTitleCrashed);
        } else {
            // Crashed and revived, riding again at the end.
            EXPECT_GE(crashes, 1);
            EXPECT_FALSE(RideOutcome::resultsShown);
            EXPECT_EQ(RideSettings::raceState, RaceState::Running);
            ASSERT_NE(PlayManager::CachedInstance(), nullptr);
            EXPECT_GT(PlayManager::CachedInstance()->distanceInMeters, 1000.0f);
        }
        Quit();
    }
}

// The wind gusts past the view while the bike goes faster than 60 km/h, and not before.
TEST_F(RideModesTest, TheWindBlowsPastTheCameraAtSpeed) {
    RideRunner runner(kFrames);
    Begin(Mode::Endless, runner);
    engine::HeadlessDriver driver;
    driver.RunFrame();
    runner.AfterFrame();
    GameUI* flow = GameUI::GetInstance();
    ASSERT_NE(flow, nullptr);
    const engine::Object* wind = flow->windEffect.Get();
    ASSERT_NE(wind, nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(wind->transform().parent(), &engine::Camera::main()->transform());
    EXPECT_FALSE(wind->activeSelf());
    const BikeController* bike = PlayManager::CachedInstance()->playerBike.Get();
    ASSERT_NE(bike, nullptr);
    for (int i = 0; i < 60 * 30 && bike->GetDisplaySpeed() <= 61.0f; ++i) {
        driver.RunFrame();
        runner.AfterFrame();
    }
    ASSERT_GT(bike->GetDisplaySpeed(), 61.0f);
    driver.RunFrame();
    EXPECT_TRUE(wind->activeSelf());
}

TEST_F(RideModesTest, ATimeTrialEndsWhenItsTimeRunsOut) {
    RideRunner runner(kFrames);
    Begin(Mode::TimeTrial, runner);
    engine::HeadlessDriver driver;
    // Past the countdown, with three seconds left: the clock ends the ride before any crash.
    for (int i = 0; i < 300; ++i) {
        driver.RunFrame();
        runner.AfterFrame();
    }
    PlayManager* rules = PlayManager::CachedInstance();
    ASSERT_NE(rules, nullptr);
    ASSERT_FALSE(rules->isOnFirstCountdown);
    rules->timeLeft = 3.0f;
    EXPECT_EQ(runner.RunToEnd(driver), RideStop::Results);
    EXPECT_EQ(PlayerProgress::crashCount, runner.crashesBefore());
    EXPECT_EQ(Title(), RideTexts::kTitleTimeOut);
    EXPECT_LE(rules->timeLeft, 0.01f);
}

// A crash throws the rider off the bike; he comes down on the road and lies on it until the bike
// is revived, wherever the ride goes (with nothing under the road he would fall for ever).
TEST_F(RideModesTest, AThrownRiderComesDownOnTheRoadAndStaysThere) {
    for (const Location location : {Location::Highway, Location::Desert, Location::City, Location::Snow}) {
        SCOPED_TRACE(static_cast<int>(location));
        RideRunner runner(kFrames);
        Begin(Mode::Relax, runner, location);
        engine::HeadlessDriver driver;
        const BikeController* bike = engine::Object::FindFirstObjectOfType<BikeController>();
        ASSERT_NE(bike, nullptr);
        ASSERT_NE(bike->ragdoll, nullptr);
        int frame = 0;
        while (!bike->isCrashed && frame < kFrames && runner.stop() == RideStop::Running) {
            driver.RunFrame();
            runner.AfterFrame();
            ++frame;
        }
        ASSERT_TRUE(bike->isCrashed) << "no crash in " << frame << " frames";
        float lowest = 1e9f;  // of any bone's centre
        int crashedFrames = 0;
        for (; bike->isCrashed && crashedFrames < 60 * 10; ++crashedFrames) {
            driver.RunFrame();
            runner.AfterFrame();
            for (const auto& bone : bike->ragdoll->bones) {
                if (const engine::Rigidbody* body = bone.Get()) lowest = std::min(lowest, body->transform().position().y);
            }
        }
        EXPECT_GT(crashedFrames, 60);  // long enough on the ground to have fallen through it
        EXPECT_GT(lowest, -0.1f);      // no bone sunk more than a hand's breadth into the road
        Quit();
    }
}

}  // namespace
}  // namespace game
