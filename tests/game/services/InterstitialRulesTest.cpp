// The interstitial rules: every transition counts its passes (offline and with advertisements
// off too) and asks for an interstitial on every N-th pass its remote value allows; Play2Win
// and Play2Fail wait for the career to reach the first win-and-fail mission; the splash rule has
// no count; None counts nothing. An allowed pass asks the wrapper for the transition's kind of
// interstitial under its placement name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/CallRecord.h"
#include "game/resources/AdTexts.h"
#include "game/resources/AdTransitionTable.h"
#include "game/state/Levels.h"
#include "support/GameServicesFixture.h"

namespace game {
namespace {

using engine::sdk::CallRecord;
using engine::sdk::ScenarioBuilder;
using Ads = AdAndAnalyticsManager;

// Turns a transition into the index shared by state_IAd and counter_IAd. It is meant for counted
// transitions, which have a slot there.
std::size_t Slot(AdTransition t) { return static_cast<std::size_t>(TransitionSlot(t)); }

// Each call is a real pass that changes the count, so the answers depend on their order and on the
// passes made before.
std::vector<bool> Passes(AdTransition t, int times) {
    std::vector<bool> answers;
    for (int i = 0; i < times; ++i) answers.push_back(Ads::TryShowTransitionInterstitial(t));
    return answers;
}

// Tests of the rule alone set the static switches directly and read the answers. Tests that look
// at the wrapper's loads call Online first, so that a load can start.
class InterstitialRulesTest : public testsupport::GameServicesFixture {
protected:
    // Services up with the built-in remote values, and the advertisement service initialised.
    void Online() {
        Install();
        ASSERT_TRUE(WaitUntilReady());
        ASSERT_TRUE(WaitUntilAdsInitialised());
        // Loads made during start-up are dropped, so Loads counts only what the test itself
        // causes.
        CallRecord::Clear();
    }
    static int Loads(const std::string& unit) {
        int n = 0;
        for (const std::string& line : testsupport::ServicesFixture::Lines("ads")) n += line == "load interstitial " + unit;
        return n;
    }
};

TEST_F(InterstitialRulesTest, WithTheBuiltInValuesEachTransitionCountsAndAsksAsItsDefaultSays) {
    Online();
    for (const AdTransitionTable::Row& row : AdTransitionTable::kCountedRows) {
        SCOPED_TRACE(row.key);
        const bool pause = row.transition == AdTransition::PauseTo;
        // Play2Win is on too, but the career has not reached its first win-and-fail mission.
        EXPECT_EQ(Passes(row.transition, 4), std::vector<bool>(4, pause));
        // PauseTo asks on every pass, and each ask sets its count back to 0. Nothing resets the
        // others, so their four passes remain, also for Play2Win, which is on but held back by its
        // gate.
        EXPECT_EQ(Ads::TransitionPasses(row.transition), pause ? 0 : 4);
    }
}

TEST_F(InterstitialRulesTest, PassCountsPerThresholdOnlineOfflineAndWithAdvertisementsOff) {
    using V = std::vector<bool>;
    struct Row {
        const char* name;
        bool online, allAds, on;
        int threshold, passes;
        V answers;
        int left;  // passes counted at the end
    };
    // With threshold 3 the count goes 1, 2, 3, asks and starts again, so six passes ask twice and
    // leave 0. With threshold 2, five passes ask at the second and fourth and leave 1. Threshold 0
    // behaves like 1, since the first pass already reaches it. Where asking is blocked, all three
    // passes stay counted.
    const Row rows[] = {
        {"threshold 3: every third pass", true, true, true, 3, 6, {false, false, true, false, false, true}, 0},
        {"threshold 2", true, true, true, 2, 5, {false, true, false, true, false}, 1},
        {"threshold 1: every pass", true, true, true, 1, 3, {true, true, true}, 0},
        {"threshold 0: every pass", true, true, true, 0, 3, {true, true, true}, 0},
        {"switched off", true, true, false, 0, 3, {false, false, false}, 3},
        {"offline", false, true, true, 0, 3, {false, false, false}, 3},
        {"advertisements off", true, false, true, 0, 3, {false, false, false}, 3},
    };
    for (const AdTransition t : {AdTransition::Home2Garage, AdTransition::GameFailTo, AdTransition::MenuScene2Game}) {
        for (const Row& row : rows) {
            // The table is indexed with the transition's slot, so its rows have to stand in slot
            // order for the trace to name the right transition.
            SCOPED_TRACE(std::string(AdTransitionTable::kCountedRows[TransitionSlot(t)].key) + ": " + row.name);
            // The previous row's passes are dropped before the new switches are set. A leftover
            // count would move the pass on which the next row asks.
            ResetGameState();
            Ads::internetReachable = row.online;
            Ads::state_AllAds = row.allAds;
            Ads::state_IAd[Slot(t)] = row.on;
            Ads::counter_IAd[Slot(t)] = row.threshold;
            EXPECT_EQ(Passes(t, row.passes), row.answers);
            EXPECT_EQ(Ads::TransitionPasses(t), row.left);
        }
    }
}

TEST_F(InterstitialRulesTest, PassesMadeOfflineCountOnceTheInternetIsBack) {
    Ads::state_IAd[Slot(AdTransition::Modes2Levels)] = true;
    Ads::counter_IAd[Slot(AdTransition::Modes2Levels)] = 3;
    Ads::internetReachable = false;
    // Five refused passes leave the count at 5, already above the threshold of 3. The first pass
    // online makes it 6 and asks at once, and that one ask clears all six instead of leaving
    // credit for another.
    EXPECT_EQ(Passes(AdTransition::Modes2Levels, 5), std::vector<bool>(5, false));
    Ads::internetReachable = true;
    EXPECT_TRUE(Ads::TryShowTransitionInterstitial(AdTransition::Modes2Levels));
    EXPECT_EQ(Ads::TransitionPasses(AdTransition::Modes2Levels), 0);
}

TEST_F(InterstitialRulesTest, TheWinAndFailInterstitialsWaitForTheFirstWinFailMission) {
    struct Row {
        AdTransition transition;
        int mission, start;
        bool asked;
    };
    // The gate opens when the mission index is at least the start: 4 of 5 is refused and 5 of 5
    // allowed. A start of 0 opens it from the first mission.
    const Row rows[] = {
        {AdTransition::Play2Fail, 4, 5, false}, {AdTransition::Play2Fail, 5, 5, true},
        {AdTransition::Play2Win, 0, 5, false},  {AdTransition::Play2Win, 9, 5, true},
        {AdTransition::Play2Win, 0, 0, true},   {AdTransition::Play2Win, 2, 3, false},
        // The other transitions know no such gate.
        {AdTransition::GameWinTo, 0, 5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(row.transition) << " at mission " << row.mission
                                          << " from " << row.start);
        ResetGameState();
        Levels::GetInstance()->currentMissionIndex = row.mission;
        Ads::winFailStartMission = row.start;
        Ads::state_IAd[Slot(row.transition)] = true;
        // Threshold 0 lets every pass through the count, so the gate alone decides the answer.
        Ads::counter_IAd[Slot(row.transition)] = 0;
        EXPECT_EQ(Ads::TryShowTransitionInterstitial(row.transition), row.asked);
        // The pass is counted whatever the gate says, and an ask resets it.
        EXPECT_EQ(Ads::TransitionPasses(row.transition), row.asked ? 0 : 1);
    }
}

TEST_F(InterstitialRulesTest, TheSplashRuleAndNoneCountNothing) {
    struct Row {
        bool online, allAds, on, asked;
    };
    const Row rows[] = {{true, true, true, true},   {false, true, true, false}, {true, false, true, false},
                        {true, true, false, false}, {false, false, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.online << row.allAds << row.on);
        ResetGameState();
        Ads::internetReachable = row.online;
        Ads::state_AllAds = row.allAds;
        Ads::state_IAd_Splash2Home = row.on;
        EXPECT_EQ(Ads::TryShowTransitionInterstitial(AdTransition::Splash2Home), row.asked);
        EXPECT_FALSE(Ads::TryShowTransitionInterstitial(AdTransition::None));
        // A value outside the enumeration must be refused before it is used as an index into the
        // arrays.
        EXPECT_FALSE(Ads::TryShowTransitionInterstitial(static_cast<AdTransition>(99)));
        // The whole array is compared, so a pass counted in any other slot by mistake would show
        // as well.
        EXPECT_EQ(Ads::passes_IAd, (std::array<int, kCountedTransitions>{}));
    }
    // A rule name that matches nothing is answered with false and raises no error.
    EXPECT_FALSE(Ads::IsInterstitialAllowed("no such rule"));
}

TEST_F(InterstitialRulesTest, AnAllowedPassAsksTheWrapperForItsKindAndAnUnfilledOneStillResetsTheCount) {
    Online();
    // Mission 5 opens the gate of Play2Win, which would otherwise refuse the second ask below.
    Levels::GetInstance()->currentMissionIndex = 5;
    engine::sdk::Services::scenario().ads.formats[engine::sdk::AdFormat::Interstitial].fill = false;
    // True means that the wrapper was asked, not that an advertisement appeared: nothing fills in
    // this test, and the answer is still true.
    EXPECT_TRUE(Ads::TryShowTransitionInterstitial(AdTransition::PauseTo));
    EXPECT_EQ(Loads(AdTexts::kDefaultInterstitialAdId), 1);
    // The failed load gets time to end before the next transition asks.
    Wait(3.0);
    EXPECT_TRUE(Ads::TryShowTransitionInterstitial(AdTransition::Play2Win));
    // PauseTo, Play2Win and Splash2Home each load their own unit, so a count of 1 per unit shows
    // that every transition chose its own kind.
    EXPECT_EQ(Loads(AdTexts::kWinFailInterstitialAdId), 1);
    EXPECT_EQ(Ads::TransitionPasses(AdTransition::Play2Win), 0);
    Wait(3.0);
    EXPECT_TRUE(Ads::TryShowTransitionInterstitial(AdTransition::Splash2Home));
    EXPECT_EQ(Loads(AdTexts::kSplashInterstitialAdId), 1);
}

TEST_F(InterstitialRulesTest, TheWinFailPreloadNeedsTheInternetAdvertisementsAndOneOfItsSwitches) {
    struct Row {
        const char* name;
        bool online, allAds, win, fail;
        int loads;
    };
    const Row rows[] = {
        {"win on", true, true, true, false, 1},   {"fail on", true, true, false, true, 1},
        {"both off", true, true, false, false, 0}, {"offline", false, true, true, true, 0},
        {"advertisements off", true, false, true, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Online runs for each row and clears the record, so every row counts its loads from 0.
        Online();
        Ads::internetReachable = row.online;
        Ads::state_AllAds = row.allAds;
        Ads::state_IAd[Slot(AdTransition::Play2Win)] = row.win;
        Ads::state_IAd[Slot(AdTransition::Play2Fail)] = row.fail;
        // Neither the counts nor the career's progress are asked.
        Ads::counter_IAd[Slot(AdTransition::Play2Win)] = 50;
        Ads::PreloadWinFailInterstitial();
        // A second preload while one is loaded or on its way loads nothing more.
        Ads::PreloadWinFailInterstitial();
        EXPECT_EQ(Loads(AdTexts::kWinFailInterstitialAdId), row.loads);
        Wait(2.0);
        Ads::PreloadWinFailInterstitial();
        // Three preloads give a single load in the allowed rows, and none in the refused ones even
        // after the wait.
        EXPECT_EQ(Loads(AdTexts::kWinFailInterstitialAdId), row.loads);
    }
}

}  // namespace
}  // namespace game
