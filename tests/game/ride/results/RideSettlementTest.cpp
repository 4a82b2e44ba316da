// What a finished ride is worth, as a plain calculation: the earnings rows and their bonuses, the
// career level's new state and its saving, the experience and the one level a ride may gain, the
// record of each mode and direction, the ending the panel shows, and the profile's totals.
#include "game/ride/results/RideSettlement.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/state/PlayerProgress.h"

namespace game {
namespace {

// Whole-number totals are held at this limit instead of overflowing, so several expected values
// name it.
constexpr int kIntMax = std::numeric_limits<int>::max();

// A ride of this mode with these tallies.
RideFacts RideOf(Mode mode, float km, float highSpeedSeconds, float clock) {
    RideFacts ride;
    ride.mode = mode;
    // The facts count metres, while the tables are written in kilometres.
    ride.distanceInMeters = km * 1000.0f;
    ride.totalHighSpeedTimer = highSpeedSeconds;
    ride.resultsClock = clock;
    return ride;
}

// The results' rates: 75 per km, 5 per second of high speed.
RideSettlement Settle(const RideFacts& ride, const PlayerProgressValues& progress = {}) {
    return RideSettlement::Settle(ride, EarningRates{75.0f, 5.0f}, progress);
}

// --- earnings --------------------------------------------------------------------------------------

struct EarningsRow {
    const char* name;
    Mode mode;
    TimeOfDay timeOfDay;
    bool doubleEarnings;
    // `clock` chooses the time bonus. The rows at 59.9, 60, 299.9, 300 and 1200 s stand on the
    // edges of its bands.
    float km, highSpeedSeconds, clock;
    // The first three are the separate rows, already halved in career; baseTotal is their sum, and
    // finalEarnings adds the time-of-day bonus and then the doubling.
    int distanceCash, highSpeedCash, missionCash, baseTotal, finalEarnings;
};

// The order and the cutting of fractions both show in the double night row: 1350 x 1.3 is cut to
// 1754 and then doubled to 3508, where doubling first would give 3509. Career halves its rows, so
// 750 becomes 375 and 100 becomes 50, and a ride of 0.02 km, worth 1.5 before halving, pays 0. A
// distance of 1e9 km is worth 75 billion, far past an int, so the row, the sum and the doubled sum
// are each held at the limit.
TEST(RideSettlementTest, EarningsFollowTheRowsTheTimeOfDayAndDoubleEarnings) {
    const EarningsRow rows[] = {
        {"endless at night: 1350 x 1.3 pays 1754 in single precision", Mode::Endless, TimeOfDay::Night, false, 10, 20,
         400, 750, 100, 500, 1350, 1754},
        {"endless in the evening", Mode::Endless, TimeOfDay::Evening, false, 10, 20, 400, 750, 100, 500, 1350, 1552},
        {"time trial, short ride at night", Mode::TimeTrial, TimeOfDay::Night, false, 2.5f, 3.3f, 59.9f, 187, 16, 100,
         303, 393},
        {"a minute on the clock is the second bonus", Mode::Endless, TimeOfDay::Noon, false, 0, 0, 60, 0, 0, 250, 250,
         250},
        {"five minutes are the third", Mode::Endless, TimeOfDay::Noon, false, 0, 0, 300, 0, 0, 500, 500, 500},
        {"time trial past 20 minutes", Mode::TimeTrial, TimeOfDay::Noon, false, 1, 0, 1200, 75, 0, 700, 775, 775},
        {"relax has no time-of-day bonus", Mode::Relax, TimeOfDay::Night, false, 10, 20, 299.9f, 750, 100, 250, 1100,
         1100},
        {"double earnings", Mode::Endless, TimeOfDay::Noon, true, 10, 20, 400, 750, 100, 500, 1350, 2700},
        {"double earnings after the night bonus", Mode::TimeTrial, TimeOfDay::Night, true, 10, 20, 400, 750, 100, 500,
         1350, 3508},
        {"career halves the rows and pays no time bonus", Mode::Career, TimeOfDay::Night, false, 10, 20, 400, 375, 50,
         0, 425, 425},
        {"career halves an odd row down", Mode::Career, TimeOfDay::Noon, false, 0.02f, 0.2f, 400, 0, 0, 0, 0, 0},
        {"a distance past the int range is held at the limit", Mode::Endless, TimeOfDay::Noon, true, 1e9f, 0, 400,
         kIntMax, 0, 500, kIntMax, kIntMax},
    };
    for (const EarningsRow& row : rows) {
        SCOPED_TRACE(row.name);
        RideFacts ride = RideOf(row.mode, row.km, row.highSpeedSeconds, row.clock);
        ride.timeOfDay = row.timeOfDay;
        PlayerProgressValues before;
        // A purse that is not empty shows that the earnings are added to the cash and do not
        // replace it.
        before.cash = 100;
        before.doubleEarnings = row.doubleEarnings;
        const RideSettlement s = Settle(ride, before);
        EXPECT_EQ(s.distanceCash, row.distanceCash);
        EXPECT_EQ(s.highSpeedCash, row.highSpeedCash);
        EXPECT_EQ(s.missionCash, row.missionCash);
        EXPECT_EQ(s.baseTotalCash, row.baseTotal);
        EXPECT_EQ(s.finalEarnings, row.finalEarnings);
        // Where the earnings are already at the limit, adding 100 would overflow in the test
        // itself, so that row expects the limit directly.
        EXPECT_EQ(s.progress.cash, row.finalEarnings == kIntMax ? kIntMax : 100 + row.finalEarnings);
        // The total earned starts from its default of 0 and takes in the earnings alone, without
        // the 100 held before.
        EXPECT_EQ(s.progress.totalCashEarned, row.finalEarnings);
    }
}

// --- career ----------------------------------------------------------------------------------------

struct CareerRow {
    const char* name;
    MissionState stateBefore;
    int bestBefore;
    // `completedBefore` is handed over apart from `stateBefore`, so a row must keep the two in
    // step: false with a ready state, true with a completed one. `noLevelToOpen` stands for a next
    // level that is already completed as well as for the end of the list.
    bool completed, star, completedBefore, noLevelToOpen, doubleEarnings;
    float score;
    // After:
    MissionState state;
    int best;
    // `save` is expected when the state changed, the best score rose or a next level is to be
    // opened; one of the three is enough.
    bool openNext, save, starEarned;
    // Gold comes with a newly earned star and not with one already held. Experience is the level's
    // own amount on a first completion and 40 % of the score on a replay or a failure.
    int gold, missionCash, experience;
    ResultsEnding ending;
    LevelReport report;
};

// Compare the replay rows to see the saving rule: 4000 against a best of 5000 saves nothing, 6000
// saves the score, a new star saves the state, and opening the next level saves even though this
// level's state and score stay the same. A replay without the star keeps one earned before. Double
// earnings apply to the reward too, turning 3000 into 6000.
TEST(RideSettlementTest, TheCareerLevelChangesAndIsSavedAsTheRideLeftIt) {
    using MS = MissionState;
    using E = ResultsEnding;
    using R = LevelReport;
    // Level index 2 (career experience 8550): 3000 cash the first time, 150 on a replay; 5 gold.
    const CareerRow rows[] = {
        {"first completion with the star", MS::ReadyNormal, 0, true, true, false, false, false, 2500.5f,
         MS::CompletedWithStar, 2500, true, true, true, 5, 3000, 8550, E::Completed, R::Complete},
        {"first completion without the star", MS::ReadyNormal, 0, true, false, false, false, false, 2500,
         MS::Completed, 2500, true, true, false, 0, 3000, 8550, E::Completed, R::Complete},
        {"double earnings double the level's reward", MS::ReadyNormal, 0, true, false, false, false, true, 100,
         MS::Completed, 100, true, true, false, 0, 6000, 8550, E::Completed, R::Complete},
        {"a replay below the best score saves nothing", MS::CompletedWithStar, 5000, true, true, true, true, false,
         4000, MS::CompletedWithStar, 5000, false, false, false, 0, 150, 1600, E::Completed, R::Complete},
        {"a replay above the best score saves it", MS::CompletedWithStar, 5000, true, false, true, true, false, 6000,
         MS::CompletedWithStar, 6000, false, true, false, 0, 150, 2400, E::Completed, R::Complete},
        {"the star on a replay pays its gold and saves the state", MS::Completed, 5000, true, true, true, true, false,
         10, MS::CompletedWithStar, 5000, false, true, true, 5, 150, 4, E::Completed, R::Complete},
        {"a replay still opens a next level that is not completed", MS::Completed, 5000, true, false, true, false,
         false, 10, MS::Completed, 5000, true, true, false, 0, 150, 4, E::Completed, R::Complete},
        {"the last level, ready, completed", MS::ReadyHard, 0, true, false, false, true, false, 100, MS::Completed,
         100, false, true, false, 0, 3000, 8550, E::Completed, R::Complete},
        {"a failed level changes nothing, out of time", MS::ReadyNormal, 0, false, false, false, false, false, 3000,
         MS::ReadyNormal, 0, false, false, false, 0, 0, 1200, E::TimeOut, R::Fail},
    };
    for (const CareerRow& row : rows) {
        SCOPED_TRACE(row.name);
        // No distance and no high speed, so the level's reward is the only cash in play; the clock
        // of 400 s pays nothing in career.
        RideFacts ride = RideOf(Mode::Career, 0, 0, 400);
        ride.score = row.score;
        ride.isMissionCompleted = row.completed;
        ride.isMissionCompletedWithStar = row.star;
        ride.isMissionAlreadyCompletedBefore = row.completedBefore;
        // The failed ride has no time left and so ends as a time-out. With time left it would
        // count as a crash, as the career row of the records test shows.
        ride.timeLeft = row.completed ? 5.0f : 0.0f;
        ride.selectedMissionIndex = 2;
        ride.level.missionState = row.stateBefore;
        ride.level.highestScore = row.bestBefore;
        // Just the first-time reward is given as a fact; the 150 of a replay comes out of the
        // calculation.
        ride.level.cashReward = 3000;
        ride.level.goldReward = 5;
        ride.noLevelToOpen = row.noLevelToOpen;
        PlayerProgressValues before;
        before.gold = 10;
        before.playerLevel = 5;  // far from the next level: the experience stays as gained
        before.doubleEarnings = row.doubleEarnings;
        const RideSettlement s = Settle(ride, before);
        EXPECT_EQ(s.levelState, row.state);
        EXPECT_EQ(s.levelBestScore, row.best);
        EXPECT_EQ(s.openNextLevel, row.openNext);
        EXPECT_EQ(s.saveLevels, row.save);
        EXPECT_EQ(s.starEarned, row.starEarned);
        EXPECT_EQ(s.goldEarned, row.gold);
        // Both the purse of 10 and the lifetime total, which starts at 0, rise by the gold of this
        // ride.
        EXPECT_EQ(s.progress.gold, 10 + row.gold);
        EXPECT_EQ(s.progress.totalGoldEarned, row.gold);
        EXPECT_EQ(s.missionCash, row.missionCash);
        EXPECT_EQ(s.experienceGained, row.experience);
        EXPECT_EQ(s.progress.playerXp, row.experience);
        EXPECT_EQ(s.ending, row.ending);
        EXPECT_EQ(s.report, row.report);
        // Career scores go to the level's best score and are not reported as a record.
        EXPECT_FALSE(s.newRecord);
    }
}

// --- experience ------------------------------------------------------------------------------------

struct ExperienceRow {
    const char* name;
    int level, xp, gained;
    // `xpAfter` is what remains towards the next level, not a lifetime sum: a level-up takes its
    // threshold off.
    int levelAfter, xpAfter;
};

// From 5000, a gain of 4000 makes 9000; less 5330 that leaves 3670 at level 2. A gain of 16000
// would leave 15670, but the carry stops at 80 % of 8020, which is 6416, so a rider cannot start a
// level with the next one already earned. Reaching the threshold exactly, 8000 + 20, is enough to
// rise. In the last row a plain int sum would overflow before it could be compared.
TEST(RideSettlementTest, ExperienceRaisesAtMostOneLevelAndCapsTheCarry) {
    const ExperienceRow rows[] = {
        {"below the threshold (5330)", 1, 0, 4000, 1, 4000},
        {"level up with the rest carried", 1, 5000, 4000, 2, 3670},
        {"carry capped at 80 % of the next threshold (8020)", 1, 5000, 16000, 2, 6416},
        {"exactly the threshold", 2, 8000, 20, 3, 0},
        {"one level per ride however much", 3, 0, 1000000, 4, 13024},
        {"experience near the int limit does not wrap", 3, kIntMax - 10, 100, 4, 13024},
    };
    for (const ExperienceRow& row : rows) {
        SCOPED_TRACE(row.name);
        PlayerProgressValues progress;
        progress.playerLevel = row.level;
        progress.playerXp = row.xp;
        // Changes the progress passed in, unlike Settle, which returns a new one.
        RideSettlement::GainExperience(progress, row.gained);
        EXPECT_EQ(progress.playerLevel, row.levelAfter);
        EXPECT_EQ(progress.playerXp, row.xpAfter);
    }
}

TEST(RideSettlementTest, ARideGainsFortyPercentOfItsScoreAndMayLevelUp) {
    RideFacts ride = RideOf(Mode::Endless, 1, 0, 100);
    ride.score = 10000.9f;
    PlayerProgressValues before;
    // With 5000 already held, the 4000 from the score cross the threshold of 5330, so the level-up
    // is seen through the whole settlement and not just in GainExperience.
    before.playerXp = 5000;
    const RideSettlement s = Settle(ride, before);
    EXPECT_EQ(s.experienceGained, 4000);
    EXPECT_EQ(s.progress.playerLevel, 2);
    EXPECT_EQ(s.progress.playerXp, 3670);
}

// --- records and endings ---------------------------------------------------------------------------

struct EndingRow {
    const char* name;
    Mode mode;
    TrafficDirection direction;
    float score, timeLeft, idleSeconds;
    ResultsEnding ending;
    LevelReport report;
    // A pointer to the member and not to a value, so the same row can pick its record out of the
    // progress before and after the ride.
    int PlayerProgressValues::*record;
    int recordAfter;
};

// A record needs more than the old best after the fraction is cut: 5001.7 counts as 5001 and beats
// 5000, while 5000.9 counts as 5000 and does not. A record also comes before a time-out. The idle
// limit includes its edge, since 180 s end the ride as a time-out and 179.9 s as a crash. For time
// trial any time left, even 0.01 s, means a crash.
TEST(RideSettlementTest, RecordsAndEndingsByModeAndDirection) {
    using E = ResultsEnding;
    using R = LevelReport;
    using P = PlayerProgressValues;
    using TD = TrafficDirection;
    // Each record a ride can set, used to fill them before a row and to check afterwards that the
    // others held still.
    int P::*const records[] = {&P::bestEndlessOneWay, &P::bestEndlessTwoWay, &P::bestTimeTrialOneWay,
                               &P::bestTimeTrialTwoWay};
    // Every record stands at 5000 before the ride.
    const EndingRow rows[] = {
        {"endless one-way record", Mode::Endless, TD::OneWay, 5001.7f, 100, 0, E::NewRecord, R::None,
         &P::bestEndlessOneWay, 5001},
        {"endless equal to the record", Mode::Endless, TD::OneWay, 5000.9f, 100, 0, E::Crashed, R::Complete,
         &P::bestEndlessOneWay, 5000},
        {"endless two-way record", Mode::Endless, TD::TwoWay, 6000, 100, 0, E::NewRecord, R::None,
         &P::bestEndlessTwoWay, 6000},
        {"endless idle for the limit", Mode::Endless, TD::TwoWay, 0, 100, 180, E::TimeOut, R::Complete,
         &P::bestEndlessTwoWay, 5000},
        {"endless idle just under it", Mode::Endless, TD::TwoWay, 0, 100, 179.9f, E::Crashed, R::Complete,
         &P::bestEndlessTwoWay, 5000},
        {"time trial two-way record, out of time", Mode::TimeTrial, TD::TwoWay, 8000, 0, 0, E::NewRecord, R::None,
         &P::bestTimeTrialTwoWay, 8000},
        {"time trial out of time", Mode::TimeTrial, TD::OneWay, 10, 0, 0, E::TimeOut, R::Complete,
         &P::bestTimeTrialOneWay, 5000},
        {"time trial crash with time left", Mode::TimeTrial, TD::OneWay, 10, 0.01f, 0, E::Crashed, R::Complete,
         &P::bestTimeTrialOneWay, 5000},
        {"relax never sets a record", Mode::Relax, TD::OneWay, 99999, 100, 0, E::Crashed, R::Complete,
         &P::bestEndlessOneWay, 5000},
        {"relax idle for the limit", Mode::Relax, TD::OneWay, 0, 100, 200, E::TimeOut, R::Complete,
         &P::bestEndlessOneWay, 5000},
        {"career keeps no record", Mode::Career, TD::OneWay, 99999, 3, 0, E::Crashed, R::Fail, &P::bestEndlessOneWay,
         5000},
    };
    for (const EndingRow& row : rows) {
        SCOPED_TRACE(row.name);
        RideFacts ride = RideOf(row.mode, 1, 0, 100);
        ride.trafficDirection = row.direction;
        ride.score = row.score;
        ride.timeLeft = row.timeLeft;
        ride.endlessNonThrottleTime = row.idleSeconds;
        PlayerProgressValues before;
        // With all of them at the same value, a score written to the wrong mode or direction
        // stands out.
        for (auto r : records) before.*r = 5000;
        const RideSettlement s = Settle(ride, before);
        EXPECT_EQ(s.ending, row.ending);
        EXPECT_EQ(s.report, row.report);
        // The flag must agree with the ending: a record is reported by both or by neither.
        EXPECT_EQ(s.newRecord, row.ending == E::NewRecord);
        EXPECT_EQ(s.progress.*row.record, row.recordAfter);
        // The other records stay as they were.
        for (auto r : records) {
            // The row's own record was checked above and may have changed; comparing the member
            // pointers finds it.
            if (r == row.record) continue;
            EXPECT_EQ(s.progress.*r, 5000);
        }
    }
}

// --- the profile -----------------------------------------------------------------------------------

TEST(RideSettlementTest, TheRideAddsToTheTotalsHeldAtTheIntLimit) {
    // Each total shows its own rule: one more ride at the limit stays there, 17 overtakes on five
    // below the limit stop at it, and 10 s plus 61.7 s give 71.
    RideFacts ride = RideOf(Mode::Endless, 1.5f, 0, 100);
    ride.gamePlayTime = 61.7f;
    ride.totalOpposingLaneTimer = 12.5f;
    ride.totalWheelieTimer = 3.25f;
    ride.overtakeCount = 17;
    ride.maxSpeedAchieved = 187.5f;
    PlayerProgressValues before;
    before.ridesCompleted = kIntMax;
    before.totalRideSeconds = 10;
    before.totalKm = 2.0f;
    before.totalOvertakes = kIntMax - 5;
    before.bestMaxSpeed = 150.0f;
    before.spareFlag5 = false;
    const RideSettlement s = Settle(ride, before);
    EXPECT_EQ(s.progress.ridesCompleted, kIntMax);
    EXPECT_EQ(s.progress.totalRideSeconds, 71);
    EXPECT_FLOAT_EQ(s.progress.totalKm, 3.5f);
    EXPECT_FLOAT_EQ(s.progress.totalOppositeLaneSeconds, 12.5f);
    EXPECT_FLOAT_EQ(s.progress.totalWheelieSeconds, 3.25f);
    EXPECT_EQ(s.progress.totalOvertakes, kIntMax);
    EXPECT_FLOAT_EQ(s.progress.bestMaxSpeed, 187.5f);
    // What the ride does not touch comes out as it went in.
    EXPECT_FALSE(s.progress.spareFlag5);

    ride.maxSpeedAchieved = 100.0f;
    // The best speed is a maximum, so a slower ride leaves 150. `before` can be used again because
    // settling did not change it.
    EXPECT_FLOAT_EQ(Settle(ride, before).progress.bestMaxSpeed, 150.0f);
}

TEST(RideSettlementTest, SettlingChangesNoStateOfTheGame) {
    PlayerProgress::ResetToClassDefaults();
    // A copy taken before settling, since the live values themselves are passed in below.
    const PlayerProgressValues live = PlayerProgress::values;
    RideFacts ride = RideOf(Mode::Endless, 10, 20, 400);
    // A ride that earns cash and beats the record, so the settled progress has to differ from the
    // live one and the equality check is not met by a ride without effect.
    ride.score = 99999;
    const RideSettlement s = Settle(ride, PlayerProgress::values);
    EXPECT_TRUE(PlayerProgress::values == live);
    EXPECT_FALSE(s.progress == live);
}

}  // namespace
}  // namespace game
