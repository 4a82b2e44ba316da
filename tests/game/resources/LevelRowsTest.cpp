/*
 * Pins the built-in career table from two sides: a few rows are compared field by field, and every
 * row is then run through the rules that the table follows. Difficulty and traffic must match a
 * formula of the level index, while objectives, weather, rewards and targets are checked through
 * counts, index sets and ordering. Indices start at 0 throughout. The tests share one read-only
 * reference to the table and do not depend on each other's order. PrintTo has to stay in the
 * namespace of LevelRow, outside the unnamed one, because GoogleTest finds it by
 * argument-dependent lookup. Changing a row on purpose can mean updating several of these tests.
 */
#include "game/resources/LevelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <vector>

namespace game {

// Readable failure output for whole-row comparisons.
void PrintTo(const LevelRow& r, std::ostream* os) {
    *os << "{objective " << static_cast<int>(r.objective) << ", km " << r.km << ", cp " << r.checkpoints << " x "
        << r.checkpointSeconds << " s, duration " << r.durationSeconds << ", target " << r.target << ", location "
        << static_cast<int>(r.location) << ", direction " << static_cast<int>(r.direction) << ", time "
        << static_cast<int>(r.timeOfDay) << ", gold " << r.gold << ", cash " << r.cash << ", gold time "
        << r.goldTimeSeconds << ", difficulty " << r.difficulty << ", weather " << r.weather << ", traffic "
        << r.minTraffic << ".." << r.maxTraffic << "}";
}

namespace {

using enum MissionObjective;
using enum Location;
using enum TrafficDirection;
using enum TimeOfDay;

// Bound once before the tests run, and const, so no test can alter the table for another.
const auto& rows = CareerLevelRows();

TEST(LevelRowsTest, SpotRowsMatchInFull) {
    struct Case {
        int index;
        LevelRow expected;
    };
    // The values are positional, in the same order in which PrintTo prints them, so a printed
    // mismatch can be read straight against its row here. The last two numbers are the traffic
    // range.
    const std::vector<Case> cases = {
        {0, {Finish_in_Time, 2.0f, 1, 15, 60, -1, Highway, OneWay, Noon, 1, 500, 20, 45.0f, false, 6, 18}},
        {4, {Y_Overtakes_in_X_Secs, 3.0f, 2, 5, 100, 10, City, OneWay, Noon, 1, 1000, 10, 55.0f, false, 6, 18}},
        {6, {Y_Distance_in_X_Secs, 2.0f, 2, 10, 60, 3, Snow, OneWay, Noon, 2, 1000, 10, 60.0f, false, 6, 18}},
        {12, {Y_Distance_in_X_Secs, 4.0f, 4, 15, 75, 3, Desert, OneWay, Night, 3, 1000, 20, 75.0f, false, 7, 18}},
        {24, {Y_Overtakes_in_X_Secs, 10.0f, 2, 45, 100, 20, Snow, OneWay, Night, 6, 2500, 20, 105.0f, true, 8, 18}},
        {48, {Y_Distance_in_X_Secs, 8.0f, 2, 30, 75, -1, Highway, OneWay, Evening, 5, 9000, 10, 165.0f, false, 10, 18}},
        {52, {Y_MaxCombo_in_X_Secs, 3.0f, 2, 30, 120, 18, Highway, OneWay, Noon, 14, 11000, 15, 175.0f, false, 11, 18}},
        {55, {Finish_in_Time, 20.0f, 1, 100, 90, -1, Highway, TwoWay, Night, 15, 12000, 20, 183.0f, false, 11, 18}},
        {84, {Y_MaxCombo_in_X_Secs, 12.0f, 2, 40, 130, 25, City, OneWay, Noon, 25, 21000, 20, 255.0f, false, 14, 18}},
        {99, {Finish_in_Time, 31.0f, 6, 30, 40, -1, City, OneWay, Noon, 40, 27000, 25, 293.0f, false, 15, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.index)], c.expected);
    }
}

TEST(LevelRowsTest, DifficultyRisesByTwoAndAHalfRoundedHalfUp) {
    for (int i = 0; i < kCareerLevelCount; ++i) {
        SCOPED_TRACE(i);
        const LevelRow& r = rows[static_cast<std::size_t>(i)];
        // The integer division does the rounding. Level 1 gives 45 + 6 / 2 = 48 for an exact 47.5,
        // level 2 gives 45 + 11 / 2 = 50, and level 99 gives 45 + 496 / 2 = 293.
        EXPECT_EQ(r.difficulty, static_cast<float>(45 + (5 * i + 1) / 2));
        // Every built-in rating is given, never left to be computed.
        EXPECT_GE(r.difficulty, 0.0f);
    }
}

TEST(LevelRowsTest, TrafficRangeGrowsEveryTenLevels) {
    for (int i = 0; i < kCareerLevelCount; ++i) {
        SCOPED_TRACE(i);
        const LevelRow& r = rows[static_cast<std::size_t>(i)];
        // Levels 0 to 9 start at 6, levels 10 to 19 at 7, and so on up to 15 for level 99. Only
        // the lower bound grows; the upper one stays at 18.
        EXPECT_EQ(r.minTraffic, 6 + i / 10);
        EXPECT_EQ(r.maxTraffic, 18);
    }
}

TEST(LevelRowsTest, ObjectivesWeatherAndFirstLevelsOfEachKind) {
    std::map<MissionObjective, std::vector<int>> byObjective;
    std::set<int> weather;
    for (int i = 0; i < kCareerLevelCount; ++i) {
        const LevelRow& r = rows[static_cast<std::size_t>(i)];
        // Indices are added in ascending order, so front() below is the first level of its kind
        // and the lists can be compared as they are.
        byObjective[r.objective].push_back(i);
        if (r.weather) weather.insert(i);
    }
    // Together with the three combo levels, the counts 48, 25 and 24 add up to 100, so moving a
    // level to another objective upsets two checks at once.
    EXPECT_EQ(byObjective[Finish_in_Time].size(), 48u);
    EXPECT_EQ(byObjective[Y_Overtakes_in_X_Secs].size(), 25u);
    EXPECT_EQ(byObjective[Y_Distance_in_X_Secs].size(), 24u);
    EXPECT_EQ(byObjective[Y_MaxCombo_in_X_Secs], (std::vector<int>{52, 62, 84}));
    EXPECT_EQ(byObjective[Y_Overtakes_in_X_Secs].front(), 4);
    EXPECT_EQ(byObjective[Y_Distance_in_X_Secs].front(), 6);
    EXPECT_EQ(weather, (std::set<int>{16, 19, 24}));
}

TEST(LevelRowsTest, GoldAndCashNeverFallExceptTheTwoKnownDips) {
    EXPECT_EQ(rows.front().gold, 1);
    EXPECT_EQ(rows.front().cash, 500);
    EXPECT_EQ(rows.back().gold, 40);
    EXPECT_EQ(rows.back().cash, 27000);
    for (int i : {96, 97, 98}) EXPECT_EQ(rows[static_cast<std::size_t>(i)].gold, 30) << i;
    // Level 48 pays 5 gold between two rows of 13; compare around it.
    EXPECT_EQ(rows[47].gold, 13);
    EXPECT_EQ(rows[48].gold, 5);
    EXPECT_EQ(rows[49].gold, 13);
    EXPECT_EQ(rows[11].cash, 1200);
    EXPECT_EQ(rows[12].cash, 1000);
    for (int i = 1; i < kCareerLevelCount; ++i) {
        SCOPED_TRACE(i);
        const LevelRow& prev = rows[static_cast<std::size_t>(i - 1)];
        const LevelRow& cur = rows[static_cast<std::size_t>(i)];
        // Step 48 falls from 13 gold to 5 and step 49 climbs back; both are fixed by the exact
        // values above, so the general rule leaves them out.
        if (i != 48 && i != 49) {
            EXPECT_GE(cur.gold, prev.gold);
        }
        // Cash falls once, from 1200 at level 11 to 1000 at level 12.
        if (i != 12) {
            EXPECT_GE(cur.cash, prev.cash);
        }
    }
}

TEST(LevelRowsTest, OnlyTheKnownFinishAndDistanceRowsCarryATarget) {
    std::set<int> finishWithTarget, distanceWithTarget;
    for (int i = 0; i < kCareerLevelCount; ++i) {
        const LevelRow& r = rows[static_cast<std::size_t>(i)];
        // A target of -1 counts as none, so these rows do not enter the sets.
        if (r.target == -1) continue;
        if (r.objective == Finish_in_Time) finishWithTarget.insert(i);
        if (r.objective == Y_Distance_in_X_Secs) {
            distanceWithTarget.insert(i);
            EXPECT_TRUE(r.target == 3 || r.target == 5) << i;
        }
        // Overtake and combo levels always have a target to reach.
        if (r.objective == Y_Overtakes_in_X_Secs || r.objective == Y_MaxCombo_in_X_Secs) {
            EXPECT_GT(r.target, 0) << i;
        }
    }
    // The whole sets are compared, so both a target that disappears and one that turns up on
    // another level are noticed.
    EXPECT_EQ(finishWithTarget, (std::set<int>{3, 5, 8, 9, 11, 20, 29, 47, 56}));
    EXPECT_EQ(distanceWithTarget, (std::set<int>{6, 7, 12, 14, 16, 18}));
}

}  // namespace
}  // namespace game
