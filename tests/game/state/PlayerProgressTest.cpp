/*
 * Checks the run dates, the earnings and the built-in level table against a clock that the test
 * controls. The fixture puts a settable clock under the engine and brings the static state back to
 * its class defaults, since that state outlives a single test. The date tests move the clock
 * between calls to see when it is read. The earnings test writes balances straight into the static
 * fields before each pair of calls, and the table tests compare the class defaults with fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/DateTime.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/PlayerProgress.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using game::LevelUnlocks;
using game::PlayerProgress;

constexpr double kInstant = 1'700'000'000.0;  // 2023-11-14 22:13:20 UTC
// Seconds, so 7200. A non-zero offset lets the tests tell a local date that kept its offset from
// one that lost it.
constexpr int kOffset = 2 * 3600;

class PlayerProgressTest : public ::testing::Test {
protected:
    // The reset drops dates that an earlier test took. It does not fix new ones, so a test may
    // still move the clock before the dates are first taken.
    void SetUp() override {
        SetClock(kInstant);
        PlayerProgress::ResetToClassDefaults();
        LevelUnlocks::ResetToClassDefaults();
    }
    void TearDown() override {
        // The installed function captures this fixture, so it has to go before the fixture is
        // destroyed.
        Clock::Reset();
        PlayerProgress::ResetToClassDefaults();
    }
    void SetClock(double unixSeconds) {
        now = unixSeconds;
        // The function reads now at the time of the call, through the captured pointer.
        Clock::Set([this] { return now; }, kOffset);
    }
    double now = 0.0;
};

TEST_F(PlayerProgressTest, DatesAreTakenTogetherOnceAndThenKept) {
    SetClock(kInstant + 60.0);
    PlayerProgress::TakeDatesOfThisRun();
    SetClock(kInstant + 3600.0);
    PlayerProgress::TakeDatesOfThisRun();  // already taken: no effect
    const DateTime start = PlayerProgress::runStartDate();
    const DateTime first = PlayerProgress::firstRunDate();

    // The second call came at +3600 s, so +60 s shows that it changed nothing.
    EXPECT_DOUBLE_EQ(start.ToUnixSeconds(), kInstant + 60.0);
    EXPECT_EQ(start.kind, DateTimeKind::Local);
    EXPECT_EQ(start.utcOffsetTicks, kOffset * DateTime::kTicksPerSecond);
    // Equal binary forms mean that both dates come from one clock reading.
    EXPECT_EQ(first.ToBinary(), start.ToBinary());
}

TEST_F(PlayerProgressTest, WrittenDatesStayAndTheResetTakesTheClockAgain) {
    const DateTime other = DateTime::FromUnixSeconds(kInstant - 86400.0, DateTimeKind::Local);
    // The accessor returns a reference, so this replaces the stored date. The run's start date
    // must stay as it was.
    PlayerProgress::firstRunDate() = other;
    EXPECT_EQ(PlayerProgress::firstRunDate().ToBinary(), other.ToBinary());
    EXPECT_NE(PlayerProgress::runStartDate().ToBinary(), other.ToBinary());

    // An instant unlike both earlier ones, so a date surviving the reset would show.
    SetClock(kInstant + 500.0);
    PlayerProgress::ResetToClassDefaults();
    EXPECT_DOUBLE_EQ(PlayerProgress::firstRunDate().ToUnixSeconds(), kInstant + 500.0);
    EXPECT_DOUBLE_EQ(PlayerProgress::runStartDate().ToUnixSeconds(), kInstant + 500.0);
}

// Balance and lifetime total are limited separately: a balance already at the maximum stays there
// while the total still grows from 5 to 15. In the second row 1000 plus the largest int would
// overflow, so the sum has to stop at the limit.
TEST_F(PlayerProgressTest, EarningsReachBalanceAndLifetimeTotalAndHoldAtTheLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Row {
        const char* name;
        int balance;
        int total;
        int amount;
        int balanceAfter;
        int totalAfter;
    };
    const Row rows[] = {
        {"plain earnings", 1000, 40, 250, 1250, 290},
        {"largest amount on a fresh balance", 1000, 0, kMax, kMax, kMax},
        {"balance at the limit", kMax, 5, 10, kMax, 15},
        {"total at the limit", 10, kMax, 10, 20, kMax},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayerProgress::cash = row.balance;
        PlayerProgress::totalCashEarned = row.total;
        PlayerProgress::gold = row.balance;
        PlayerProgress::totalGoldEarned = row.total;
        PlayerProgress::EarnCash(row.amount);
        PlayerProgress::EarnGold(row.amount);
        EXPECT_EQ(PlayerProgress::cash, row.balanceAfter);
        EXPECT_EQ(PlayerProgress::totalCashEarned, row.totalAfter);
        EXPECT_EQ(PlayerProgress::gold, row.balanceAfter);
        EXPECT_EQ(PlayerProgress::totalGoldEarned, row.totalAfter);
    }
}

TEST_F(PlayerProgressTest, FeaturesUnlockAtTheirPlayerLevels) {
    EXPECT_EQ(LevelUnlocks::hornUnlockLevel, 4);
    EXPECT_EQ(LevelUnlocks::wheelieUnlockLevel, 8);
    EXPECT_EQ(LevelUnlocks::lookAroundUnlockLevel, 26);
}

struct Reward {
    int amount;
    int level;
};

TEST_F(PlayerProgressTest, LevelTableHoldsTheMilestonesAndCashRewardsInOrder) {
    // The numbering does not follow the levels: the second milestone is 20 and the third is 6.
    // Sorting the list would break the match.
    const std::vector<int> milestones = {
        LevelUnlocks::milestoneLevel1, LevelUnlocks::milestoneLevel2, LevelUnlocks::milestoneLevel3,
        LevelUnlocks::milestoneLevel4, LevelUnlocks::milestoneLevel5, LevelUnlocks::milestoneLevel6,
    };
    EXPECT_EQ(milestones, (std::vector<int>{2, 20, 6, 24, 14, 32}));

    const std::vector<Reward> expected = {
        {3000, 10},  {10000, 16}, {5000, 12},  {10000, 18}, {20000, 28}, {12000, 22},
        {25000, 30}, {50000, 36}, {20000, 34}, {40000, 38}, {80000, 40},
    };
    const std::vector<Reward> rewards = {
        {LevelUnlocks::cashRewardAmount1, LevelUnlocks::cashRewardLevel1},
        {LevelUnlocks::cashRewardAmount2, LevelUnlocks::cashRewardLevel2},
        {LevelUnlocks::cashRewardAmount3, LevelUnlocks::cashRewardLevel3},
        {LevelUnlocks::cashRewardAmount4, LevelUnlocks::cashRewardLevel4},
        {LevelUnlocks::cashRewardAmount5, LevelUnlocks::cashRewardLevel5},
        {LevelUnlocks::cashRewardAmount6, LevelUnlocks::cashRewardLevel6},
        {LevelUnlocks::cashRewardAmount7, LevelUnlocks::cashRewardLevel7},
        {LevelUnlocks::cashRewardAmount8, LevelUnlocks::cashRewardLevel8},
        {LevelUnlocks::cashRewardAmount9, LevelUnlocks::cashRewardLevel9},
        {LevelUnlocks::cashRewardAmount10, LevelUnlocks::cashRewardLevel10},
        {LevelUnlocks::cashRewardAmount11, LevelUnlocks::cashRewardLevel11},
    };
    // The loop indexes both lists by the same i, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(rewards.size(), expected.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Counts from 1 to match the number at the end of the field names.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rewards[i].amount, expected[i].amount);
        EXPECT_EQ(rewards[i].level, expected[i].level);
    }
}

}  // namespace
