/*
 * Ends rides with chosen tallies, shows the results panel and checks what it pays, saves and
 * displays. EndRideWith starts a ride, writes the tallies straight into its rules and builds a
 * panel; Show sets the panel's clock and runs ShowResults, after which the tests read the labels,
 * PlayerProgress and the career levels. That progress is shared state and carries over from one
 * ride to the next within a test, so the table tests compare differences or depend on the order of
 * their rows. Restart follows where a test must tell what was saved from what merely stood in
 * memory.
 */
#include "game/ride/results/GameOverManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/resources/RideTexts.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/rules/PlayManager.h"
#include "game/scenes/ResultsPanelBuilder.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/GameSettings.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"
#include "game/ride/flow/RideOutcome.h"
#include "tests/support/RideFixture.h"

namespace game {
namespace {

using testsupport::RideFixture;

// The totals expected below build on a fresh profile: 1000 cash, player level 1 and no experience.
class GameOverManagerTest : public RideFixture {
protected:
    // A ride of this mode that ended with these tallies, and its results panel.
    void EndRideWith(Mode mode, float km, float highSpeedSeconds, float score) {
        // The ride starts first, because the tallies are written into its rules. Anything more a
        // test sets on `rules` belongs between EndRideWith and Show.
        StartRide(mode);
        rules->distanceInMeters = km * 1000.0f;
        rules->totalHighSpeedTimer = highSpeedSeconds;
        rules->score = score;
        results = ResultsPanelBuilder::Build();
    }
    // The clock decides the time bonus, so it is set before ShowResults runs. The default of 100 s
    // lies between one and five minutes, which pays 250.
    void Show(float secondsSinceSceneBegan = 100.0f) {
        results->resultsClock = secondsSinceSceneBegan;
        results->ShowResults();
    }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text : "<none>"; }
    // A null reference counts as not shown, the same as an inactive object.
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->activeSelf(); }
    // Relaunches the game, so that what the tests read afterwards is what was saved. `results`
    // still belongs to the ride before it; call EndRideWith before using the panel again.
    void Restart() { Relaunch(); }

    // The panel of the latest ride. The table tests destroy its object at the end of a row, before
    // the next row replaces this reference.
    engine::Ref<GameOverManager> results;
};

// --- earnings --------------------------------------------------------------------------------------

struct EarningsRow {
    const char* name;
    Mode mode;
    TimeOfDay timeOfDay;
    bool doubleEarnings;
    // `clock` holds the seconds that choose the time bonus; it is set apart from the tallies of
    // the ride.
    float km, highSpeedSeconds, clock;
    // The three rows of the panel, their sum, and that sum after the time-of-day bonus and double
    // earnings, which is the amount paid.
    int distanceCash, highSpeedCash, missionCash, baseTotal, finalEarnings;
};

// The first row in numbers: 10 km at 75 is 750, 20 s at 5 is 100 and a clock of 400 s pays 500,
// together 1350. In single precision 1350 x 1.3 lands just below 1755 and the fraction is cut, so
// 1754 is paid. In the evening 1350 x 1.15 is 1552.5, paid as 1552.
TEST_F(GameOverManagerTest, EarningsFollowTheRowsTheTimeOfDayAndDoubleEarningsInSinglePrecision) {
    const EarningsRow rows[] = {
        {"endless at night: 1350 x 1.3 pays 1754", Mode::Endless, TimeOfDay::Night, false, 10, 20, 400, 750, 100, 500,
         1350, 1754},
        {"endless in the evening", Mode::Endless, TimeOfDay::Evening, false, 10, 20, 400, 750, 100, 500, 1350, 1552},
        {"time trial, short ride at night", Mode::TimeTrial, TimeOfDay::Night, false, 2.5f, 3.3f, 59.9f, 187, 16, 100,
         303, 393},
        {"time trial past 20 minutes", Mode::TimeTrial, TimeOfDay::Noon, false, 1, 0, 1200, 75, 0, 700, 775, 775},
        {"relax has no time-of-day bonus", Mode::Relax, TimeOfDay::Night, false, 10, 20, 299.9f, 750, 100, 250, 1100,
         1100},
        {"double earnings", Mode::Endless, TimeOfDay::Noon, true, 10, 20, 400, 750, 100, 500, 1350, 2700},
        {"career halves the rows", Mode::Career, TimeOfDay::Night, false, 10, 20, 400, 375, 50, 0, 425, 425},
    };
    for (const EarningsRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Both settings are written for each row, since the values of the row before would
        // otherwise still apply.
        RideSettings::timeOfDay = row.timeOfDay;
        PlayerProgress::doubleEarnings = row.doubleEarnings;
        // Cash piles up over the rows, so a row is judged by the difference its own ride made.
        const int cashBefore = PlayerProgress::cash;
        const int earnedBefore = PlayerProgress::totalCashEarned;
        EndRideWith(row.mode, row.km, row.highSpeedSeconds, 0.0f);
        Show(row.clock);
        EXPECT_EQ(results->distanceCash, row.distanceCash);
        EXPECT_EQ(results->highSpeedCash, row.highSpeedCash);
        EXPECT_EQ(results->missionCash, row.missionCash);
        EXPECT_EQ(results->baseTotalCash, row.baseTotal);
        EXPECT_EQ(results->finalEarnings, row.finalEarnings);
        EXPECT_EQ(PlayerProgress::cash - cashBefore, row.finalEarnings);
        EXPECT_EQ(PlayerProgress::totalCashEarned - earnedBefore, row.finalEarnings);
        // The panel shows the rows and the base total (the bonuses are paid, not listed).
        EXPECT_EQ(Text(results->distanceMoneyText), Utility::FormatGroupedNumber(row.distanceCash));
        EXPECT_EQ(Text(results->totalMoneyText), Utility::FormatGroupedNumber(row.baseTotal));
        // The doubled amount is twice the base total without the bonuses: the first row shows 2700
        // here although it paid 1754.
        EXPECT_EQ(Text(results->totalDoubleText), Utility::FormatGroupedNumber(2 * row.baseTotal));
        engine::Object::Destroy(results->gameObject());
    }
}

TEST_F(GameOverManagerTest, ThePanelShowsDistanceInTheUnitAndHighSpeedSeconds) {
    GameSettings::speedUnit = SpeedUnit::Mph;
    // 10 km is 6.2137 miles, shown with two decimals; the 20.25 s are shown with one, as 20.2.
    EndRideWith(Mode::Endless, 10.0f, 20.25f, 0.0f);
    Show();
    EXPECT_EQ(Text(results->distanceValueText), "6.21");
    EXPECT_EQ(Text(results->highSpeedValueText), "20.2");
    EXPECT_TRUE(Shown(results->gameOverPanel));
    EXPECT_FALSE(Shown(results->levelInfo));
}

// --- experience (the formula's table is in RideSettlementTest) ---------------------------------------

TEST_F(GameOverManagerTest, ARideGainsFortyPercentOfItsScoreAndKeepsItAfterARestart) {
    // The fraction of the score is dropped, which leaves a record of 10000 and 4000 experience.
    // That is under the first threshold of 5330, so the whole gain stays visible in playerXp.
    EndRideWith(Mode::Endless, 1.0f, 0.0f, 10000.9f);
    rules->gamePlayTime = 61.7f;
    rules->totalOpposingLaneTimer = 12.5f;
    rules->totalWheelieTimer = 3.25f;
    rules->overtakeCount = 17;
    rules->maxSpeedAchieved = 187.5f;
    Show();
    EXPECT_EQ(PlayerProgress::playerXp, 4000);
    Restart();
    EXPECT_EQ(PlayerProgress::playerXp, 4000);
    EXPECT_EQ(PlayerProgress::ridesCompleted, 1);
    // 61.7 s count as 61 whole seconds, while the kilometres and the lane and wheelie seconds keep
    // their fractions.
    EXPECT_EQ(PlayerProgress::totalRideSeconds, 61);
    EXPECT_FLOAT_EQ(PlayerProgress::totalKm, 1.0f);
    EXPECT_FLOAT_EQ(PlayerProgress::totalOppositeLaneSeconds, 12.5f);
    EXPECT_FLOAT_EQ(PlayerProgress::totalWheelieSeconds, 3.25f);
    EXPECT_EQ(PlayerProgress::totalOvertakes, 17);
    EXPECT_FLOAT_EQ(PlayerProgress::bestMaxSpeed, 187.5f);
    EXPECT_EQ(PlayerProgress::bestEndlessOneWay, 10000);
    // The starting 1000, 75 for one kilometre and 250 for the default clock of 100 s.
    EXPECT_EQ(PlayerProgress::cash, 1000 + 75 + 250);
}

// --- records and titles --------------------------------------------------------------------------------

struct EndingRow {
    const char* name;
    Mode mode;
    TrafficDirection direction;
    float score;
    float timeLeft;
    float idleSeconds;
    const char* title;
    // True where the ride counts as a success: the next button and the confetti show. Otherwise
    // the retry button does.
    bool next;
    // Points at the live record, so reading it after Show gives the value the ride left behind.
    int* record;
    int recordAfter;
};

// The order of the rows matters because records carry over: the first row sets 5000, which the
// second fails to beat with 4000 and the relax row must leave alone. A record also wins over
// running out of time, as the two-way time trial with 800 points and no time left shows.
TEST_F(GameOverManagerTest, RecordsAndTitlesByModeAndDirection) {
    const EndingRow rows[] = {
        {"endless one-way record", Mode::Endless, TrafficDirection::OneWay, 5000.7f, 100, 0, RideTexts::kTitleNewRecord,
         true, &PlayerProgress::bestEndlessOneWay, 5000},
        {"endless below the record", Mode::Endless, TrafficDirection::OneWay, 4000, 100, 0, RideTexts::kTitleCrashed,
         false, &PlayerProgress::bestEndlessOneWay, 5000},
        {"endless idle too long", Mode::Endless, TrafficDirection::TwoWay, 0, 100, 200, RideTexts::kTitleTimeOut, false,
         &PlayerProgress::bestEndlessTwoWay, 0},
        {"time trial two-way record", Mode::TimeTrial, TrafficDirection::TwoWay, 800, 0, 0, RideTexts::kTitleNewRecord,
         true, &PlayerProgress::bestTimeTrialTwoWay, 800},
        {"time trial out of time", Mode::TimeTrial, TrafficDirection::TwoWay, 10, 0, 0, RideTexts::kTitleTimeOut, false,
         &PlayerProgress::bestTimeTrialTwoWay, 800},
        {"time trial crash", Mode::TimeTrial, TrafficDirection::OneWay, 0, 12, 0, RideTexts::kTitleCrashed, false,
         &PlayerProgress::bestTimeTrialOneWay, 0},
        {"relax never sets a record", Mode::Relax, TrafficDirection::OneWay, 99999, 100, 0, RideTexts::kTitleCrashed,
         false, &PlayerProgress::bestEndlessOneWay, 5000},
    };
    for (const EndingRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The direction picks which of a mode's two records the ride competes for.
        RideSettings::trafficDirection = row.direction;
        EndRideWith(row.mode, 1.0f, 0.0f, row.score);
        // Without a record, a time trial with 0 s left and an endless ride with 200 idle seconds
        // both end as a time-out.
        rules->timeLeft = row.timeLeft;
        rules->endlessNonThrottleTime = row.idleSeconds;
        Show();
        EXPECT_EQ(Text(results->titleText), row.title);
        EXPECT_EQ(Shown(results->nextButton), row.next);
        EXPECT_EQ(Shown(results->retryButton), !row.next);
        for (const auto& piece : results->confetti) EXPECT_EQ(Shown(piece), row.next);
        EXPECT_EQ(*row.record, row.recordAfter);
        engine::Object::Destroy(results->gameObject());
    }
    Restart();
    EXPECT_EQ(PlayerProgress::bestEndlessOneWay, 5000);
    EXPECT_EQ(PlayerProgress::bestTimeTrialTwoWay, 800);
}

// --- career ----------------------------------------------------------------------------------------

class CareerResultsTest : public GameOverManagerTest {
protected:
    // Ends a ride on the career level at index with the objective met or not.
    void EndCareerRide(int index, float score, bool completed, bool star) {
        // The level is chosen before the ride starts. The outcome of the objective is written
        // after that, in place of one reached by riding.
        Levels::GetInstance()->selectedMissionIndex = index;
        EndRideWith(Mode::Career, 10.0f, 20.0f, score);
        rules->isMissionCompleted = completed;
        rules->isMissionCompletedWithStar = star;
        // A failed ride has exactly 0 s left, which gives the time-out title. A completed one
        // stands at -1 and must still be titled as completed.
        rules->timeLeft = completed ? -1.0f : 0.0f;
        Show();
    }
    // Returns the level itself and not a copy, so a test can prepare a state by assigning through
    // it.
    static Level& LevelAt(int index) { return Levels::GetInstance()->GetLevel(index); }
};

TEST_F(CareerResultsTest, AFirstCompletionWithTheStarPaysGoldUnlocksTheNextLevelAndSurvivesARestart) {
    const Level& level = LevelAt(0);
    const int gold = PlayerProgress::gold;
    EndCareerRide(0, 2500.5f, true, true);
    EXPECT_EQ(level.missionState, MissionState::CompletedWithStar);
    EXPECT_EQ(LevelAt(1).missionState, MissionState::ReadyNormal);
    EXPECT_EQ(level.highestScore, 2500);
    EXPECT_EQ(results->missionCash, level.cashReward);
    EXPECT_EQ(PlayerProgress::gold - gold, level.goldReward);
    // The first level's career experience (5650) passes the first threshold (5330).
    EXPECT_EQ(PlayerProgress::playerLevel, 2);
    // 5650 - 5330 leaves 320. The 40 % of the score, here 1000, is not added on top of a first
    // completion's experience.
    EXPECT_EQ(PlayerProgress::playerXp, 320);
    EXPECT_TRUE(GameUI::GetInstance()->missionRewardPanelToBeShown);
    EXPECT_TRUE(Shown(results->bonusGoldObj));
    EXPECT_TRUE(Shown(results->levelInfo));
    EXPECT_EQ(Text(results->levelText), "1");
    EXPECT_EQ(Text(results->missionValueText), RideTexts::kMissionCompletedText);
    EXPECT_EQ(Text(results->missionRewardPriceGoldText), std::to_string(level.goldReward));
    EXPECT_EQ(Text(results->titleText), RideTexts::kTitleCompleted);
    EXPECT_TRUE(Shown(results->nextButton));
    const int goldAfter = PlayerProgress::gold;
    const int cashAfter = PlayerProgress::cash;

    Restart();
    // Looked up again after the relaunch instead of through `level`, which was taken before it.
    EXPECT_EQ(LevelAt(0).missionState, MissionState::CompletedWithStar);
    EXPECT_EQ(LevelAt(0).highestScore, 2500);
    EXPECT_EQ(LevelAt(1).missionState, MissionState::ReadyNormal);
    EXPECT_EQ(PlayerProgress::gold, goldAfter);
    EXPECT_EQ(PlayerProgress::cash, cashAfter);
    EXPECT_EQ(PlayerProgress::playerLevel, 2);
    EXPECT_EQ(PlayerProgress::playerXp, 320);
}

TEST_F(CareerResultsTest, AReplayPaysTheReplayRewardAndSavesTheLevelsOnlyWhenTheBestScoreRose) {
    LevelAt(3).missionState = MissionState::CompletedWithStar;
    LevelAt(3).highestScore = 5000;
    // The next level has to be completed already. Otherwise the replay would open it, which saves
    // the levels whatever the score was.
    LevelAt(4).missionState = MissionState::Completed;
    // Changed in memory only: it reaches the file only if the levels are saved.
    LevelAt(50).missionState = MissionState::ReadyEasy;
    const int gold = PlayerProgress::gold;
    // 4000 is below the best of 5000 and the star is already held, so no level changes and nothing
    // is saved.
    EndCareerRide(3, 4000.0f, true, true);
    EXPECT_EQ(results->missionCash, LevelAt(3).GetCashReward());
    EXPECT_EQ(PlayerProgress::gold, gold);  // the star was earned before
    EXPECT_FALSE(Shown(results->bonusGoldObj));
    EXPECT_EQ(PlayerProgress::playerXp, 1600);  // 40 % of the score
    Restart();
    EXPECT_EQ(LevelAt(50).missionState, MissionState::LockedHard);

    // The relaunch dropped the prepared states, so they are set again for the second ride.
    LevelAt(3).missionState = MissionState::CompletedWithStar;
    LevelAt(3).highestScore = 5000;
    LevelAt(4).missionState = MissionState::Completed;
    LevelAt(50).missionState = MissionState::ReadyEasy;
    EndCareerRide(3, 6000.0f, true, false);
    EXPECT_EQ(LevelAt(3).missionState, MissionState::CompletedWithStar);  // a replay keeps its star
    Restart();
    EXPECT_EQ(LevelAt(3).highestScore, 6000);
    // One better score writes the whole list, the unrelated level 50 included.
    EXPECT_EQ(LevelAt(50).missionState, MissionState::ReadyEasy);
}

TEST_F(CareerResultsTest, AFailedLevelPaysNoMissionAndChangesNoState) {
    EndCareerRide(0, 3000.0f, false, false);
    EXPECT_EQ(results->missionCash, 0);
    EXPECT_EQ(LevelAt(0).missionState, MissionState::ReadyNormal);
    EXPECT_EQ(LevelAt(1).missionState, MissionState::LockedHard);
    EXPECT_EQ(Text(results->titleText), RideTexts::kTitleTimeOut);
    EXPECT_EQ(Text(results->missionValueText), RideTexts::kMissionNotCompletedText);
    EXPECT_TRUE(Shown(results->retryButton));
    // A failed ride still gains experience from its score: 40 % of 3000.
    EXPECT_EQ(PlayerProgress::playerXp, 1200);
}

TEST_F(CareerResultsTest, TheLastLevelCompletedWithoutTheStarUnlocksNothingElse) {
    // No level follows this index, so completing it must neither reach past the end of the list
    // nor wrap round to level 0, whose state is checked below.
    const int last = static_cast<int>(Levels::GetInstance()->missionList.size()) - 1;
    LevelAt(last).missionState = MissionState::ReadyHard;
    EndCareerRide(last, 100.0f, true, false);
    EXPECT_EQ(LevelAt(last).missionState, MissionState::Completed);
    EXPECT_EQ(LevelAt(0).missionState, MissionState::ReadyNormal);
    Restart();
    EXPECT_EQ(LevelAt(last).missionState, MissionState::Completed);
    EXPECT_EQ(LevelAt(last).highestScore, 100);
}

// --- once per ride end, and the rewarded grants -------------------------------------------------------

TEST_F(GameOverManagerTest, ASecondShowingOfTheResultsChangesNothing) {
    EndRideWith(Mode::Endless, 10.0f, 20.0f, 0.0f);
    EXPECT_FALSE(RideOutcome::resultsShown);
    Show(400.0f);
    // Shown, paid and saved: a ride played without anyone watching may stop here.
    EXPECT_TRUE(RideOutcome::resultsShown);
    const int cash = PlayerProgress::cash;
    const int rides = PlayerProgress::ridesCompleted;
    // A changed clock would give a second calculation new input. missionCash staying at 500, the
    // bonus for 400 s, shows that the rows are not worked out again.
    results->resultsClock = 2000.0f;
    results->ShowResults();
    EXPECT_EQ(PlayerProgress::cash, cash);
    EXPECT_EQ(PlayerProgress::ridesCompleted, rides);
    EXPECT_EQ(results->missionCash, 500);
}

TEST_F(GameOverManagerTest, ResultsWithoutARideStartNoRideAndPayNothing) {
    // The panel is built without StartRide. Looking for the rules must not create a PlayManager on
    // the way; the missing ride is reported as an error, and both flags stay down so that nothing
    // takes the results for paid.
    results = ResultsPanelBuilder::Build();
    Show(400.0f);
    EXPECT_EQ(PlayManager::CachedInstance(), nullptr);
    EXPECT_EQ(engine::Object::FindFirstObjectOfType<PlayManager>(), nullptr);
    EXPECT_EQ(PlayerProgress::cash, 1000);
    EXPECT_FALSE(results->resultsShown());
    EXPECT_FALSE(RideOutcome::resultsShown);
    EXPECT_FALSE(errors.empty());
}

TEST_F(GameOverManagerTest, DoubleEarningsArePaidOnceAndSavedAtOnce) {
    EndRideWith(Mode::Endless, 10.0f, 20.0f, 0.0f);
    results->GrantDoubleEarnings();  // before the results: nothing to double
    EXPECT_EQ(PlayerProgress::cash, 1000);
    Show(400.0f);
    results->GrantDoubleEarnings();
    results->GrantDoubleEarnings();
    // Showing the results pays 1350 and the first grant pays the same again; the second grant adds
    // nothing, which leaves 3700.
    EXPECT_EQ(PlayerProgress::cash, 1000 + 2 * 1350);
    EXPECT_EQ(Text(results->totalMoneyText), "2,700");
    EXPECT_FALSE(Shown(results->button_2x));
    EXPECT_TRUE(Shown(results->button_CashRewardedAd));
    EXPECT_EQ(Text(results->rewardedCashText),
              std::string(RideTexts::kRewardedCashPrefix) + "1000" + RideTexts::kCurrencySuffix);
    Restart();
    EXPECT_EQ(PlayerProgress::cash, 1000 + 2 * 1350);
    EXPECT_EQ(PlayerProgress::totalCashEarned, 2 * 1350);
}

TEST_F(GameOverManagerTest, AdCashIsSavedAtOnceAndCountsUpFromTheNumbersNotTheLabel) {
    EndRideWith(Mode::Endless, 10.0f, 20.0f, 0.0f);
    Show(400.0f);
    // The count-up works from kept numbers, 1350 plus 1000, so an unreadable label must not
    // disturb it and is simply overwritten.
    results->totalMoneyText->text = "not a number";
    results->GrantAdCash();
    EXPECT_TRUE(Shown(results->emptyPanel));
    EXPECT_TRUE(Shown(results->cashParticles));
    // A step is 0.02 s, so these 50 make 1 s and the 80 after them reach 2.6 s.
    Step(50);  // 1 s: still waiting for the count-up
    EXPECT_EQ(Text(results->totalMoneyText), "not a number");
    Step(80);  // 2.6 s: counted up, panel free again
    EXPECT_EQ(Text(results->totalMoneyText), "2,350");
    EXPECT_FALSE(Shown(results->emptyPanel));
    EXPECT_FALSE(Shown(results->cashParticles));
    EXPECT_EQ(results->shownTotal(), 2350);
    const int cash = PlayerProgress::cash;
    EXPECT_EQ(cash, 1000 + 1350 + 1000);

    // Saved before the animation ended: a game ended now keeps the cash.
    results->GrantAdCash();
    // No step runs between the grant and the relaunch. The second grant pays as well, so unlike
    // the doubling this one can be repeated.
    Restart();
    EXPECT_EQ(PlayerProgress::cash, cash + 1000);
}

TEST_F(GameOverManagerTest, TheCoinSoundPlaysForTheEarningsAndDoesNotLoopOn) {
    EndRideWith(Mode::Endless, 10.0f, 20.0f, 0.0f);
    Show(400.0f);
    engine::AudioSource* coins = SoundController::GetInstance()->coinLoopSource.Get();
    // An assertion that stops the test, because the pointer is dereferenced below.
    ASSERT_NE(coins, nullptr);
    Step(10);  // 0.2 s: before the menu's animation step
    EXPECT_FALSE(coins->isPlaying());
    Step(20);  // 0.6 s
    EXPECT_TRUE(coins->isPlaying());
    Step(60);  // 1.8 s
    EXPECT_FALSE(coins->isPlaying());
}

}  // namespace
}  // namespace game
