/*
 * Drives the ride rules through the ride fixture in physics steps of 0.02 s and compares the
 * score, combos, clock, endings and road set-up with worked values. A typical test picks a level
 * or mode, calls StartRide, sets speed and riding flags with Ride, moves the bike with
 * PlaceBikeAt, calls Step and then reads the public fields of the rules. A career level has to be
 * selected before StartRide, and the clock and the objectives stay idle until EndCountdown.
 * RideSettings, GameSettings and ControlSettings are static state shared with the rules, so a
 * value set for one ride can still apply to the next ride in the same test.
 */
#include "game/ride/rules/PlayManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/input/GameInput.h"
#include "game/state/BikeManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/Level.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "tests/support/RideFixture.h"

namespace game {
namespace {

using testsupport::RideFixture;

class PlayManagerTest : public RideFixture {
protected:
    // The rides ended through the flow (its one game-over request).
    // 1 once the rules ended the ride (the flow takes no second end until a revive or restart).
    int RidesEnded() const { return GameUI::GetInstance()->isGameOverAvailable ? 0 : 1; }
    // The race state is a static that the rules read as well, so a test can also write Finished
    // itself to see what stops.
    bool Finished() const { return RideSettings::raceState == RaceState::Finished; }
};

// --- scoring per physics step ----------------------------------------------------------------------

struct ScoringRow {
    const char* name;
    Mode mode;
    float kmh;
    bool opposite;
    bool wheeling;
    // The boost state is tracked apart from the score: the 40 km/h row expects One for the
    // opposite lane although it earns no points.
    ScoreBoost boost;
    // Score after one step: multiplier x v^3 x (4e-7 Endless, 7e-7 otherwise).
    float score;
};

TEST_F(PlayManagerTest, EachStepScoresTheCubedSpeedWithTheModesMultiplier) {
    const ScoringRow rows[] = {
        {"40 km/h scores nothing", Mode::Endless, 40.0f, true, false, ScoreBoost::One, 0.0f},
        {"fast and opposite: 1.8", Mode::Endless, 100.0f, true, false, ScoreBoost::Two, 0.72f},
        {"fast only: 1.4", Mode::Endless, 100.0f, false, false, ScoreBoost::One, 0.56f},
        {"opposite only: 1.4", Mode::Endless, 80.0f, true, false, ScoreBoost::One, 0.28672f},
        {"neither: 1.0", Mode::Endless, 80.0f, false, false, ScoreBoost::None, 0.2048f},
        {"wheelie fast in own lane: 2.4", Mode::TimeTrial, 100.0f, false, true, ScoreBoost::Wheelie, 1.68f},
        {"wheelie fast and opposite: 4.0", Mode::Relax, 100.0f, true, true, ScoreBoost::Wheelie, 2.8f},
        {"wheelie slow in own lane: 1.4", Mode::Relax, 50.0f, false, true, ScoreBoost::Wheelie, 0.1225f},
        {"career wheelie opposite: always 1", Mode::Career, 100.0f, true, true, ScoreBoost::None, 0.7f},
        {"career at 150: 1.0", Mode::Career, 150.0f, true, false, ScoreBoost::None, 2.3625f},
    };
    for (const ScoringRow& row : rows) {
        SCOPED_TRACE(row.name);
        // 50 km in 600 s is far out of reach, so the career rows cannot finish the level while
        // being measured.
        SelectCareerLevel(0, MissionObjective::Y_Distance_in_X_Secs, 50.0f, 600);
        StartRide(row.mode, false);
        Ride(row.kmh, row.opposite, row.wheeling);
        Step();
        EXPECT_EQ(rules->scoreBoostState, row.boost);
        // The tolerance is relative to the expected score, so it shrinks to zero for the 40 km/h
        // row, which must score exactly 0.
        EXPECT_NEAR(rules->GetScore(), row.score, row.score * 1e-5f);
        // The top speed is recorded above 40 km/h and, like the score, stays at 0 for a bike at
        // exactly 40.
        EXPECT_FLOAT_EQ(rules->maxSpeedAchieved, row.kmh > 40.0f ? row.kmh : 0.0f);
    }
}

// The cur timers measure the present unbroken run and drop to zero when their condition fails; the
// total timers keep what was gathered. The tolerances allow for the rounding of many 0.02 s
// additions.
TEST_F(PlayManagerTest, TimersCountOnlyTheirOwnConditionAndCurrentRunsRestart) {
    StartRide(Mode::Endless);
    Ride(100.0f, true, true);
    Step(50);  // one second fast, opposite and wheeling
    EXPECT_NEAR(rules->curHighSpeedTimer, 1.0f, 1e-4f);
    EXPECT_NEAR(rules->curOpposingLaneTimer, 1.0f, 1e-4f);
    EXPECT_NEAR(rules->totalWheelieTimer, 1.0f, 1e-4f);

    Ride(99.0f, true, false);  // below the high-speed threshold, still opposite
    // 25 more steps bring the opposite-lane run to 1.5 s, while the high-speed run is cleared and
    // its total stays at 1 s.
    Step(25);
    EXPECT_FLOAT_EQ(rules->curHighSpeedTimer, 0.0f);
    EXPECT_NEAR(rules->totalHighSpeedTimer, 1.0f, 1e-4f);
    EXPECT_NEAR(rules->curOpposingLaneTimer, 1.5f, 1e-4f);

    Ride(29.0f, true, false);  // too slow to count as riding the opposite lane
    Step();
    EXPECT_FLOAT_EQ(rules->curOpposingLaneTimer, 0.0f);
    EXPECT_NEAR(rules->totalOpposingLaneTimer, 1.5f, 1e-4f);
    EXPECT_NEAR(rules->totalWheelieTimer, 1.0f, 1e-4f);
    // The 50 + 25 + 1 steps make 1.52 s, and the step of the first frame brings it to 1.54 s. The
    // other timers lack that step because Ride is called after it.
    EXPECT_NEAR(rules->gamePlayTime, 1.54f, 1e-4f);  // with the first frame's step
}

TEST_F(PlayManagerTest, DistanceIsTheBikesWorldZAndNothingCountsOnceTheRaceIsFinished) {
    StartRide(Mode::Endless);
    Ride(120.0f, true);
    PlaceBikeAt(1234.5f);
    Step();
    EXPECT_FLOAT_EQ(rules->distanceInMeters, 1234.5f);

    RideSettings::raceState = RaceState::Finished;
    const float score = rules->GetScore();
    // The bike moves on after the finish so that a distance still being measured would show up as
    // 2000.
    PlaceBikeAt(2000.0f);
    Step(10);
    EXPECT_FLOAT_EQ(rules->GetScore(), score);
    EXPECT_FLOAT_EQ(rules->distanceInMeters, 1234.5f);
    // An overtake reported after the finish has to be dropped by RegisterOvertake itself, as no
    // step runs in between.
    rules->RegisterOvertake(false);
    EXPECT_EQ(rules->overtakeCount, 0);
}

// --- overtakes and combos ----------------------------------------------------------------------------

struct OvertakeRow {
    const char* name;
    Mode mode;
    float kmh;
    // The overtake raises the combo before it is scored, so a row with 2 here is paid as combo 3.
    int comboBefore;
    bool wheeling;
    bool opposite;
    int points;
    float secondsAdded;
};

// The combo allows 100 points per link and the speed sets an upper limit, 1500 at 150 km/h.
// Opposite lane then triples and a wheelie doubles: the career row with combo 5 gives 500 x 3 =
// 1500, the one with combo 7 gives 700 x 2 = 1400. At 101.5 km/h combo 10 would allow 1000, but
// the speed limits it to 530.
TEST_F(PlayManagerTest, OvertakesScoreBySpeedCappedByTheComboAndAddSecondsInTimedModes) {
    const OvertakeRow rows[] = {
        {"150 km/h, combo 3: min(1500, 300)", Mode::Endless, 150.0f, 2, false, false, 300, 0.0f},
        {"wheeling and opposite: x2 x3", Mode::Endless, 150.0f, 2, true, true, 1800, 0.0f},
        {"80 km/h, combo 1: 100", Mode::Endless, 80.0f, 0, false, false, 100, 0.0f},
        {"long combo: the speed caps", Mode::Endless, 150.0f, 20, false, false, 1500, 0.0f},
        {"to a multiple of 10", Mode::Endless, 101.5f, 9, false, false, 530, 0.0f},
        {"a slow overtake earns nothing", Mode::Endless, 50.0f, 0, false, false, 0, 0.0f},
        {"time trial: combo seconds", Mode::TimeTrial, 150.0f, 2, false, false, 300, 3.0f},
        {"career: combo seconds", Mode::Career, 150.0f, 4, false, true, 1500, 5.0f},
        {"career wheeling: 3 seconds", Mode::Career, 150.0f, 6, true, false, 1400, 3.0f},
        {"relax: nothing", Mode::Relax, 150.0f, 2, false, false, 0, 0.0f},
    };
    for (const OvertakeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // With a target of 50, a single overtake cannot complete the career level.
        SelectCareerLevel(0, MissionObjective::Y_Overtakes_in_X_Secs, 1.0f, 600, 50);
        StartRide(row.mode);
        Ride(row.kmh, row.opposite, row.wheeling);
        // The combo is written directly and no step follows before the overtake; a step below the
        // high speed would clear it in the 80 and 50 km/h rows.
        rules->combo = row.comboBefore;
        // The starting clock differs between modes, so the row checks the change in time and not
        // the time itself.
        const float timeBefore = rules->timeLeft;
        rules->RegisterOvertake(true);
        EXPECT_FLOAT_EQ(rules->GetScore(), static_cast<float>(row.points));
        EXPECT_FLOAT_EQ(rules->timeLeft - timeBefore, row.secondsAdded);
        if (row.mode != Mode::Relax) {
            // This also holds for the slow overtake: it earns no points but still extends the
            // combo, counts as an overtake and opens the 3.5 s window.
            EXPECT_EQ(rules->combo, row.comboBefore + 1);
            EXPECT_EQ(rules->overtakeCount, 1);
            EXPECT_FLOAT_EQ(rules->comboTimer, 3.5f);
        }
    }
}

TEST_F(PlayManagerTest, TheComboEndsWithItsWindowOrAtOnceBelowTheHighSpeed) {
    StartRide(Mode::Endless);
    Ride(150.0f);
    rules->RegisterOvertake(false);
    rules->RegisterOvertake(false);
    Step(170);  // 3.4 s: still inside the window
    EXPECT_EQ(rules->combo, 2);
    // Ten more steps make 3.6 s in total, past the 3.5 s window.
    Step(10);
    EXPECT_EQ(rules->combo, 0);

    rules->RegisterOvertake(false);
    Step();
    EXPECT_EQ(rules->combo, 1);
    // The new combo still has almost its whole window left, so it is the speed that ends it here.
    // The overtake count is not part of the combo and keeps all three.
    Ride(99.0f);
    Step();
    EXPECT_EQ(rules->combo, 0);
    EXPECT_EQ(rules->overtakeCount, 3);
}

// --- set-up -------------------------------------------------------------------------------------------

TEST_F(PlayManagerTest, TheBikeStartsInItsLaneOnEitherSideOfTheRoad) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "drive on the left" : "drive on the right");
        GameSettings::driveOnLeft = left;
        StartRide(Mode::Endless, false);
        ASSERT_NE(bike, nullptr);
        // The start position is mirrored about x = 0, and z = 0 makes the ridden distance begin at
        // zero.
        EXPECT_FLOAT_EQ(bike->transform().position().x, left ? -1.48092f : 1.48092f);
        EXPECT_FLOAT_EQ(bike->transform().position().z, 0.0f);
    }
}

TEST_F(PlayManagerTest, ASelectedBikeWithoutTemplateRidesTheFirstBikeWithAClearError) {
    const auto& bikes = BikeManager::GetInstance()->motorProperties;
    // Guards the index 2 used below; without a third bike the test stops here instead of reading
    // past the end.
    ASSERT_GT(bikes.size(), 2u);
    RideSettings::selectedBikeIndex = 2;
    // Templates are registered under folder plus template name, so the same key has to be built to
    // remove one.
    engine::Templates::Unregister(std::string(RideTexts::kBikeTemplateFolder) + bikes[2]->templateName);
    StartRide(Mode::Endless, false);
    ASSERT_NE(bike, nullptr);
    // The fallback is written back to the shared selection, so later readers see the bike that is
    // really ridden.
    EXPECT_EQ(RideSettings::selectedBikeIndex, 0);
    EXPECT_TRUE(bikes[0]->templateName.ends_with(bike->gameObject()->name()));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(bikes[2]->templateName), std::string::npos);

    // With no template at all the ride has no bike, scores nothing and does not fail.
    LeaveRide();
    engine::Templates::Clear();
    // Clears the messages of the first part, so that the check below can be met only by errors
    // from the ride without a bike.
    errors.clear();
    StartRide(Mode::Endless, false);
    EXPECT_EQ(bike, nullptr);
    EXPECT_FALSE(errors.empty());
    Step(5);
    EXPECT_FLOAT_EQ(rules->GetScore(), 0.0f);
}

TEST_F(PlayManagerTest, RoadEdgesFollowTheOuterLanesOfTheBlock) {
    StartRide(Mode::Endless, false);
    // Each edge lies 1.7 beyond the outermost lane: lanes at 7.5 and 1.5 give 9.2 and -0.2, and
    // the two-way block gives 6.2 and -6.2.
    EXPECT_FLOAT_EQ(RideSettings::roadMaxX, 7.5f + 1.5f + 0.2f);
    EXPECT_FLOAT_EQ(RideSettings::roadMinX, 1.5f - 1.5f - 0.2f);

    RideSettings::trafficDirection = TrafficDirection::TwoWay;
    roadBlock = TwoWayBlock();
    StartRide(Mode::Endless, false);
    EXPECT_FLOAT_EQ(RideSettings::roadMaxX, 4.5f + 1.5f + 0.2f);
    EXPECT_FLOAT_EQ(RideSettings::roadMinX, -4.5f - 1.5f - 0.2f);

    // A block without lanes leaves the edges as they were.
    roadBlock = RoadBlock{};
    // The edges are static, so the expected -6.2 is left over from the two-way ride above; this
    // part depends on that order.
    StartRide(Mode::Endless, false);
    EXPECT_FLOAT_EQ(RideSettings::roadMinX, -4.5f - 1.5f - 0.2f);
}

TEST_F(PlayManagerTest, RoadBlockNamesByLocationAndDirection) {
    EXPECT_STREQ(PlayManager::RoadBlockName(Location::City, TrafficDirection::OneWay), RideTexts::kRoadBlockCityOneWay);
    EXPECT_STREQ(PlayManager::RoadBlockName(Location::City, TrafficDirection::TwoWay), RideTexts::kRoadBlockCityTwoWay);
    // The city has road blocks of its own, while these three locations share one pair of names.
    for (const Location other : {Location::Highway, Location::Desert, Location::Snow}) {
        EXPECT_STREQ(PlayManager::RoadBlockName(other, TrafficDirection::OneWay), RideTexts::kRoadBlockOneWay);
        EXPECT_STREQ(PlayManager::RoadBlockName(other, TrafficDirection::TwoWay), RideTexts::kRoadBlockTwoWay);
    }
}

TEST_F(PlayManagerTest, TheRideCounterIsFlushedAtTheStartOfEveryRide) {
    StartRide(Mode::Endless);
    StartRide(Mode::Endless);
    EXPECT_EQ(GameSettings::ridesStarted, 2);
    // Neither ride is left or finished before the relaunch, so the count of 2 can survive only if
    // it was saved when the rides started.
    Relaunch();
    EXPECT_EQ(PlayerProgress::rideStartCount, 2);
    EXPECT_EQ(GameSettings::ridesStarted, 0);
}

// --- the clock and the objectives --------------------------------------------------------------------

TEST_F(PlayManagerTest, NoClockRunsDuringTheFirstCountdown) {
    SelectCareerLevel(0, MissionObjective::Y_Distance_in_X_Secs, 1.0f, 30);
    StartRide(Mode::Career);
    EXPECT_FLOAT_EQ(rules->timeLeft, 30.0f);
    Ride(100.0f);
    // 5000 m is well past the 1 km target, yet the objective must not be judged before the
    // countdown ends; the single step after EndCountdown then completes it.
    PlaceBikeAt(5000.0f);
    Step(100);
    EXPECT_FLOAT_EQ(rules->timeLeft, 30.0f);
    EXPECT_FALSE(rules->isMissionCompleted);
    EXPECT_GT(rules->GetScore(), 0.0f);  // scoring runs from the first step
    EndCountdown();
    Step();
    EXPECT_TRUE(rules->isMissionCompleted);
}

TEST_F(PlayManagerTest, UntimedModesKeepAHundredSecondsAndTimeTrialRunsOut) {
    for (const Mode mode : {Mode::Endless, Mode::Relax}) {
        StartRide(mode);
        EndCountdown();
        Step(100);
        EXPECT_FLOAT_EQ(rules->timeLeft, 100.0f);
    }
    StartRide(Mode::TimeTrial);
    EndCountdown();
    RideSettings::raceState = RaceState::Finished;  // the clock runs whatever the race state
    Step(4990);  // 99.8 s
    EXPECT_FALSE(GameSettings::timeRanOut);
    // The time trial starts with 100 s, which is 5000 steps. The checks at 4990 and 5010 steps
    // leave room for rounding, and the clock must stop at 0 and not go below it.
    Step(20);
    EXPECT_FLOAT_EQ(rules->timeLeft, 0.0f);
    EXPECT_TRUE(GameSettings::timeRanOut);
    EXPECT_EQ(RidesEnded(), 1);
}

TEST_F(PlayManagerTest, EndlessEndsAfterThreeMinutesWithoutThrottleOnlyWithManualThrottle) {
    ControlSettings::throttleMode = ThrottleMode::Auto;
    StartRide(Mode::Endless);
    EndCountdown();
    GameInput::GetInstance()->gasPressed = false;
    // 9100 steps are 182 s, past the three-minute limit that applies with manual throttle.
    Step(9100);
    EXPECT_FALSE(Finished());

    ControlSettings::throttleMode = ThrottleMode::Manual;
    StartRide(Mode::Endless);
    EndCountdown();
    Step(8990);
    // One step with throttle just before the limit clears the idle time, so the following 179.8 s
    // count from zero again.
    GameInput::GetInstance()->gasPressed = true;
    Step();
    EXPECT_FLOAT_EQ(rules->endlessNonThrottleTime, 0.0f);
    GameInput::GetInstance()->gasPressed = false;
    Step(8990);  // 179.8 s
    EXPECT_FALSE(Finished());
    Step(20);
    EXPECT_TRUE(Finished());
    // The idle steps add up to about 180.2 s, so 200 is a value the rules assign on ending the
    // ride, not time that was counted.
    EXPECT_FLOAT_EQ(rules->endlessNonThrottleTime, 200.0f);
}

struct ObjectiveRow {
    const char* name;
    MissionObjective objective;
    int targetCount;
    // Reached by three overtakes in a row; otherwise by riding past 2 km.
    bool byOvertakes;
};

TEST_F(PlayManagerTest, EveryCareerObjectiveCompletesOnceWithItsStarAndFinishLine) {
    const ObjectiveRow rows[] = {
        {"overtakes", MissionObjective::Y_Overtakes_in_X_Secs, 3, true},
        {"max combo", MissionObjective::Y_MaxCombo_in_X_Secs, 3, true},
        {"distance", MissionObjective::Y_Distance_in_X_Secs, 0, false},
        {"finish in time", MissionObjective::Finish_in_Time, 0, false},
    };
    for (const ObjectiveRow& row : rows) {
        // The star depends on the time left: about 58 s reaches the 50 s limit but not the 70 s
        // one.
        for (const bool star : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (star ? " with star" : " without star"));
            Level& level = SelectCareerLevel(3, row.objective, 2.0f, 60, row.targetCount, 0, 0, star ? 50 : 70);
            const MissionState stateBefore = level.missionState;
            StartRide(Mode::Career);
            EndCountdown();
            Ride(150.0f);
            PlaceBikeAt(700.0f);
            Step(100);  // 2 s of the clock: 58 s left
            EXPECT_FALSE(rules->isMissionCompleted);
            if (row.byOvertakes) {
                // Three overtakes without a step between them bring both the count and the combo
                // to 3. In career they also add 1 + 2 + 3 seconds, so the clock shows about 64 s,
                // still between the two star limits.
                for (int i = 0; i < 3; ++i) rules->RegisterOvertake(i % 2 == 0);
            } else {
                PlaceBikeAt(2000.0f);
            }
            Step();
            EXPECT_TRUE(rules->isMissionCompleted);
            EXPECT_EQ(rules->isMissionCompletedWithStar, star);
            EXPECT_TRUE(Finished());
            Step(20);  // the rules call again and again; the ride ends once
            EXPECT_EQ(RidesEnded(), 1);
            EXPECT_FALSE(GameSettings::timeRanOut);
            EXPECT_EQ(level.missionState, stateBefore);  // the results change it, not the rules
            // The finish line stands at the bike once the objective is met (from the start for
            // a finish-in-time level).
            const float finishZ = row.objective == MissionObjective::Y_Overtakes_in_X_Secs ||
                                          row.objective == MissionObjective::Y_MaxCombo_in_X_Secs
                                      ? 700.0f
                                      : 2000.0f;
            const std::vector<engine::Vector3> lines = CopiesOf(finishTemplate);
            // Stops the test before back() is called on an empty vector.
            ASSERT_FALSE(lines.empty());
            EXPECT_FLOAT_EQ(lines.back().z, finishZ);
            EXPECT_FLOAT_EQ(lines.back().y, 0.2f);

        }
    }
}

// The 1 s clock lasts 50 steps. After 49 the bike is put past the 1 km target, so step 50 meets
// the objective and uses up the clock together; the time-out takes precedence and the mission
// stays incomplete.
TEST_F(PlayManagerTest, TimeAndObjectiveInOneStepEndTheRideAsTimedOut) {
    SelectCareerLevel(0, MissionObjective::Y_Distance_in_X_Secs, 1.0f, 1);
    StartRide(Mode::Career);
    EndCountdown();
    Ride(100.0f);
    Step(49);
    EXPECT_FALSE(Finished());
    PlaceBikeAt(1500.0f);
    Step();
    EXPECT_TRUE(Finished());
    EXPECT_FALSE(rules->isMissionCompleted);
    EXPECT_TRUE(GameSettings::timeRanOut);
    EXPECT_EQ(RidesEnded(), 1);
}

TEST_F(PlayManagerTest, CheckpointsStandEvenlyAndAddTheirSecondsOneStepAtATime) {
    SelectCareerLevel(0, MissionObjective::Finish_in_Time, 1.2f, 60, 0, 3, 15);
    StartRide(Mode::Career);
    // Three checkpoints divide 1200 m into four equal parts of 300 m, with the finish line at the
    // end of the last part.
    EXPECT_EQ(rules->checkpointPositions, (std::vector<float>{300.0f, 600.0f, 900.0f}));
    EXPECT_EQ(rules->checkpointReached, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(CopiesOf(gateTemplate), (std::vector<engine::Vector3>{
                                          {0.0f, 0.01f, 300.0f}, {0.0f, 0.01f, 600.0f}, {0.0f, 0.01f, 900.0f}}));
    EXPECT_EQ(CopiesOf(finishTemplate), (std::vector<engine::Vector3>{{0.0f, 0.2f, 1200.0f}}));

    EndCountdown();
    Ride(150.0f);
    // At 650 m both 300 and 600 are passed, but a step credits one checkpoint: the first adds 15
    // s, the second another 15 s, and the third adds nothing because 900 is still ahead.
    PlaceBikeAt(650.0f);  // two checkpoints passed at once
    Step();
    EXPECT_EQ(rules->checkpointReached, (std::vector<bool>{true, false, false}));
    EXPECT_NEAR(rules->timeLeft, 60.0f - 0.02f + 15.0f, 1e-4f);
    Step();
    EXPECT_EQ(rules->checkpointReached, (std::vector<bool>{true, true, false}));
    EXPECT_NEAR(rules->timeLeft, 60.0f - 0.04f + 30.0f, 1e-4f);
    Step();
    EXPECT_NEAR(rules->timeLeft, 60.0f - 0.06f + 30.0f, 1e-4f);

    PlaceBikeAt(1200.0f);
    Step();
    EXPECT_TRUE(rules->isMissionCompleted);
    // The clock was near 90 s, so -1 is written by the rules on completion and is not a result of
    // counting down.
    EXPECT_FLOAT_EQ(rules->timeLeft, -1.0f);
    EXPECT_EQ(CopiesOf(finishTemplate).size(), 1u);  // the finish line already stood
}

TEST_F(PlayManagerTest, AFinishInTimeLevelWithoutCheckpointsStillHasItsFinishLine) {
    SelectCareerLevel(0, MissionObjective::Finish_in_Time, 0.8f, 60);
    StartRide(Mode::Career);
    EXPECT_TRUE(rules->checkpointPositions.empty());
    EXPECT_TRUE(CopiesOf(gateTemplate).empty());
    // The finish line comes from the level length, 0.8 km = 800 m, and does not depend on there
    // being gates.
    EXPECT_EQ(CopiesOf(finishTemplate), (std::vector<engine::Vector3>{{0.0f, 0.2f, 800.0f}}));
}

}  // namespace
}  // namespace game
