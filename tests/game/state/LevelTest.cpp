/*
 * Checks a single level: what its constructor stores, how its difficulty is computed from
 * objective, time and traffic direction, how states fall into groups, and what cash it pays. A
 * difficulty passed as a negative number makes the constructor compute one, and Computed builds
 * such levels for the tables of cases. The cash reward also reads the global
 * PlayerProgress::doubleEarnings, so the fixture restores the defaults around each test. Warnings
 * are counted through a log listener, because a zero time divisor must be reported as well as
 * survived.
 */
#include "game/state/Level.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/PlayerProgress.h"

namespace game {
namespace {

using engine::Log;
using engine::LogType;

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Log::Reset();
        Log::echoToStderr = false;
        PlayerProgress::ResetToClassDefaults();
        logId_ = Log::Subscribe([this](const std::string&, const std::string&, LogType type) {
            if (type == LogType::Warning) ++warnings_;
        });
    }
    void TearDown() override {
        // The listener captures this fixture and must be gone before the fixture is destroyed.
        Log::Unsubscribe(logId_);
        PlayerProgress::ResetToClassDefaults();
    }

    int warnings_ = 0;

private:
    int logId_ = 0;
};

// A level of the given objective and limits whose rating is computed (negative difficulty).
Level Computed(MissionObjective type, float km, int cpCount, int cpSeconds, int duration, int target,
               TrafficDirection direction = TrafficDirection::OneWay) {
    // The -1.0f is the negative difficulty that asks for a computed one. Rewards, location and
    // traffic counts are fixed fillers.
    return Level(type, km, cpCount, cpSeconds, duration, target, Location::Highway, direction, TimeOfDay::Noon, 1,
                 500, 10, -1.0f, false, 6, 18);
}

TEST_F(LevelTest, ConstructorCopiesEveryArgumentAndStartsLocked) {
    // Neighbouring numbers all differ, so two arguments stored in each other's place would show.
    // The metres are derived: 2.5 km becomes 2500.
    const Level l(MissionObjective::Y_MaxCombo_in_X_Secs, 2.5f, 3, 12, 90, 18, Location::Snow,
                  TrafficDirection::TwoWay, TimeOfDay::Night, 7, 4500, 15, 123.0f, true, 9, 17);
    EXPECT_EQ(l.missionType, MissionObjective::Y_MaxCombo_in_X_Secs);
    EXPECT_EQ(l.missionState, MissionState::LockedHard);
    EXPECT_EQ(l.highestScore, 0);
    EXPECT_FLOAT_EQ(l.totalDistanceInKm, 2.5f);
    EXPECT_FLOAT_EQ(l.totalDistanceInMeters, 2500.0f);
    EXPECT_EQ(l.cpCount, 3);
    EXPECT_EQ(l.cpTimeIncrement, 12);
    EXPECT_EQ(l.duration, 90);
    EXPECT_EQ(l.targetCount, 18);
    EXPECT_EQ(l.location, Location::Snow);
    EXPECT_EQ(l.difficultyMode, TrafficDirection::TwoWay);
    EXPECT_EQ(l.timeOfDay, TimeOfDay::Night);
    EXPECT_EQ(l.goldReward, 7);
    EXPECT_EQ(l.cashReward, 4500);
    EXPECT_EQ(l.timeForGold, 15);
    // A given rating is kept, not recomputed.
    EXPECT_FLOAT_EQ(l.missionDifficulty, 123.0f);
    EXPECT_TRUE(l.needWeather);
    EXPECT_EQ(l.minTraffic, 9);
    EXPECT_EQ(l.maxTraffic, 17);
}

TEST_F(LevelTest, NegativeDifficultyIsComputedFromTheObjective) {
    using enum MissionObjective;
    struct Case {
        const char* name;
        Level level;
        float expected;
    };
    // Two-way traffic multiplies the rating by 1.2: 64 becomes 76.8. Overtakes divide by the
    // duration less 5 s, and the floor applies before that factor: 5 / 30 x 700 - 330 is about
    // -213, so it becomes 20, then 24 two-way. Finishing has no such floor: 2 km gives 2400 / 75 =
    // 32, and (32 - 84) x 1.5 + 40 = -38.
    const std::vector<Case> cases = {
        {"distance 5 km in 60 s", Computed(Y_Distance_in_X_Secs, 5, 0, 0, 60, -1), 64.0f},
        {"distance two-way", Computed(Y_Distance_in_X_Secs, 5, 0, 0, 60, -1, TrafficDirection::TwoWay), 76.8f},
        {"20 overtakes in 35 s", Computed(Y_Overtakes_in_X_Secs, 3, 0, 0, 35, 20), 20.0f / 30.0f * 700.0f - 330.0f},
        {"5 overtakes in 35 s is floored", Computed(Y_Overtakes_in_X_Secs, 3, 0, 0, 35, 5), 20.0f},
        {"floored overtakes two-way", Computed(Y_Overtakes_in_X_Secs, 3, 0, 0, 35, 5, TrafficDirection::TwoWay), 24.0f},
        {"combo 10 in 28 s", Computed(Y_MaxCombo_in_X_Secs, 3, 0, 0, 28, 10), 100.0f},
        // 2 km with 60 s plus one checkpoint of 15 s: the checkpoints count into the time.
        {"finish 2 km in 60 + 15 s", Computed(Finish_in_Time, 2, 1, 15, 60, -1),
         (2400.0f / 75.0f - 84.0f) * 1.5f + 40.0f},
        {"finish 10 km in 40 + 6 x 15 s", Computed(Finish_in_Time, 10, 6, 15, 40, -1),
         (12000.0f / 130.0f - 84.0f) * 1.5f + 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.level.missionDifficulty, c.expected, 1e-3f);
        // Computing again must give the stored rating, so the result depends on the level's fields
        // and not on when it is asked.
        EXPECT_FLOAT_EQ(c.level.ComputeDifficulty(), c.level.missionDifficulty);
    }
    // The levels are built after the listener is in place, so this covers the constructors as well
    // as the calls in the loop.
    EXPECT_EQ(warnings_, 0);
}

TEST_F(LevelTest, ZeroTimeDivisorsGiveAFiniteRatingAndAWarning) {
    using enum MissionObjective;
    struct Case {
        const char* name;
        Level level;
        float expected;
    };
    // Each divisor comes to exactly zero: 5 - 5 s for overtakes, 8 - 8 s for combos, and 20 + 2 x
    // -10 s for the checkpoints that cancel the time. Overtakes then fall back to their floor of
    // 20, or 24 two-way, and the other objectives to 0.
    const std::vector<Case> cases = {
        {"overtakes in 5 s", Computed(Y_Overtakes_in_X_Secs, 3, 0, 0, 5, 20), 20.0f},
        {"overtakes in 5 s two-way", Computed(Y_Overtakes_in_X_Secs, 3, 0, 0, 5, 20, TrafficDirection::TwoWay), 24.0f},
        {"combo in 8 s", Computed(Y_MaxCombo_in_X_Secs, 3, 0, 0, 8, 10), 0.0f},
        {"distance in 0 s", Computed(Y_Distance_in_X_Secs, 5, 0, 0, 0, -1), 0.0f},
        {"finish in 0 s, no checkpoints", Computed(Finish_in_Time, 5, 0, 0, 0, -1), 0.0f},
        {"finish whose checkpoints cancel the time", Computed(Finish_in_Time, 5, 2, -10, 20, -1), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The constructors have already warned while the table was built, so the count restarts
        // here to measure one call.
        warnings_ = 0;
        const float d = c.level.ComputeDifficulty();
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_FLOAT_EQ(d, c.expected);
        EXPECT_FLOAT_EQ(c.level.missionDifficulty, c.expected);
        EXPECT_EQ(warnings_, 1);
    }
}

TEST_F(LevelTest, StateGroups) {
    using enum MissionState;
    struct Case {
        MissionState state;
        bool locked, ready, completed;
    };
    // Every state belongs to exactly one group, so each row has a single true.
    const std::vector<Case> cases = {
        {LockedEasy, true, false, false},       {LockedNormal, true, false, false},
        {LockedHard, true, false, false},       {Completed, false, false, true},
        {CompletedWithStar, false, false, true}, {ReadyEasy, false, true, false},
        {ReadyNormal, false, true, false},      {ReadyHard, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Level l;
        l.missionState = c.state;
        EXPECT_EQ(l.IsLocked(), c.locked);
        EXPECT_EQ(l.IsReady(), c.ready);
        EXPECT_EQ(l.IsCompleted(), c.completed);
    }
}

TEST_F(LevelTest, CashRewardOnFirstCompletionAndReplay) {
    using enum MissionState;
    struct Case {
        int cash;
        MissionState state;
        bool doubled;
        int expected;
    };
    // The cap comes before the doubling: a replay of 40000 has a twentieth of 2000, is cut to 1000
    // and then doubled to 2000. At 1000 the two replay rules meet, since a twentieth of it is 50
    // as well. Whether a run is a replay follows from the completed states alone.
    const std::vector<Case> cases = {
        // Replays: 50 below 1000, else a twentieth capped at 1000.
        {999, Completed, false, 50},
        {1000, Completed, false, 50},
        {5000, CompletedWithStar, false, 250},
        {40000, Completed, false, 1000},
        {999, CompletedWithStar, true, 100},
        {1000, Completed, true, 100},
        {5000, Completed, true, 500},
        {40000, CompletedWithStar, true, 2000},
        // First completions pay in full.
        {5000, ReadyNormal, false, 5000},
        {5000, ReadyHard, true, 10000},
        {999, ReadyEasy, false, 999},
        // Doubling a hand-made reward near the limit must not wrap around.
        {INT_MAX, ReadyNormal, true, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cash << " state " << static_cast<int>(c.state) << " x2 " << c.doubled);
        // The difficulty of 45 is given, so nothing is computed here and only the cash varies.
        Level l(MissionObjective::Finish_in_Time, 2, 1, 15, 60, -1, Location::Highway, TrafficDirection::OneWay,
                TimeOfDay::Noon, 1, c.cash, 20, 45, false, 6, 18);
        l.missionState = c.state;
        // A global flag, so each case sets it explicitly, false included; otherwise a doubled case
        // would leak into the next.
        PlayerProgress::doubleEarnings = c.doubled;
        EXPECT_EQ(l.GetCashReward(), c.expected);
    }
}

}  // namespace
}  // namespace game
