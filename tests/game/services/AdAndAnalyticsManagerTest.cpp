/*
 * Checks the decisions the manager takes through its static switches and counters, mostly without
 * any manager object in a scene. Each test writes the switches it depends on, such as
 * internetReachable or state_AllAds, then calls a static entry point and compares both the answer
 * and the counters left behind. Because that state is shared by the whole process, a test that
 * runs several cases either resets it or rewrites every switch in each case. The last test alone
 * creates real components, to check which of two managers owns the shared instance.
 */
#include "game/services/AdAndAnalyticsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/resources/RideTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/state/StaticsAndConstants.h"
#include "support/GameFixture.h"

namespace {

using game::AdAndAnalyticsManager;
using game::AdRewardType;
using game::AdTransition;
using game::BannerPlacement;

class AdAndAnalyticsManagerTest : public testsupport::GameFixture {};

TEST_F(AdAndAnalyticsManagerTest, OfflineNothingShowsButEveryPassIsCounted) {
    AdAndAnalyticsManager::internetReachable = false;
    // The transition switches hold their starting values: PauseTo and Play2Win on, the rest off.
    EXPECT_TRUE(AdAndAnalyticsManager::state_IAd[game::TransitionSlot(AdTransition::PauseTo)]);
    EXPECT_TRUE(AdAndAnalyticsManager::state_IAd[game::TransitionSlot(AdTransition::Play2Win)]);
    EXPECT_FALSE(AdAndAnalyticsManager::state_IAd[game::TransitionSlot(AdTransition::Play2Fail)]);
    // Three rounds separate the counted kinds from the uncounted ones. PauseTo and Square_Revive
    // end at 3, while Splash2Home and Adaptive_Default stay at 0 although they were asked for just
    // as often.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::PauseTo));
        EXPECT_FALSE(AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::Splash2Home));
        EXPECT_FALSE(AdAndAnalyticsManager::TryShowBanner(BannerPlacement::Square_Revive));
        EXPECT_FALSE(AdAndAnalyticsManager::TryShowBanner(BannerPlacement::Adaptive_Default));
    }
    EXPECT_EQ(AdAndAnalyticsManager::TransitionPasses(AdTransition::PauseTo), 3);
    EXPECT_EQ(AdAndAnalyticsManager::TransitionPasses(AdTransition::Splash2Home), 0);
    EXPECT_EQ(AdAndAnalyticsManager::BannerPasses(BannerPlacement::Square_Revive), 3);
    EXPECT_EQ(AdAndAnalyticsManager::BannerPasses(BannerPlacement::Adaptive_Default), 0);
    // Unlimited automatic revives until remote values say otherwise.
    EXPECT_TRUE(AdAndAnalyticsManager::state_AutoRevive);
    // This counts revives already given. It starts at 0 and has no part in the refused requests
    // above.
    EXPECT_EQ(AdAndAnalyticsManager::counter_AutoRevives, 0);
}

TEST_F(AdAndAnalyticsManagerTest, ARewardedRequestOfflineShowsTheNoticeAndKeepsTheType) {
    AdAndAnalyticsManager::internetReachable = false;
    // The type is stored even though the request fails at once, so pendingRewardType tells what
    // was last asked for, not what was granted.
    AdAndAnalyticsManager::RequestRewardedAd(AdRewardType::Revive);
    EXPECT_EQ(game::ToastManager::lastToast(), game::ServiceTexts::kAdNotAvailable);
    EXPECT_EQ(AdAndAnalyticsManager::pendingRewardType, AdRewardType::Revive);
}

TEST_F(AdAndAnalyticsManagerTest, RateUsFollowsCompletedLevelsAndTheOfferCounter) {
    // One row holds the state before the first ask, and answers holds the expected result of each
    // consecutive ask, so its length also sets how often ShowRateUs is called.
    struct Case {
        const char* name;
        bool online;
        int completed, startLevel, offers;
        std::vector<bool> answers;
    };
    const std::vector<Case> cases = {
        {"offline never", false, 5, 3, 1, {false, false}},
        {"below the start level", true, 2, 3, false, {false, false}},
        {"at the start level every time", true, 3, 3, 2, {true, true, true}},
        {"past it, every second ask", true, 4, 3, 2, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An ask can change the counter, so without this reset a row would start from what the
        // previous row left. The reset has to come before the assignments below, or it would undo
        // them.
        testsupport::ResetEngineAndGameState();
        AdAndAnalyticsManager::internetReachable = c.online;
        AdAndAnalyticsManager::rateUsStartLevel = c.startLevel;
        AdAndAnalyticsManager::counter_RateUs = c.offers;
        // The number of completed levels is read from the stored preferences, not from a static of
        // the manager, so the row has to write it there.
        engine::PlayerPrefs::SetInt(game::RideTexts::kCompletedLevelsCountKey, c.completed);
        std::vector<bool> got;
        // The asks run in order on the same state, since an earlier ask may decide a later answer.
        // At the start level, 3 completed of 3, every one of the three asks is granted.
        for (std::size_t i = 0; i < c.answers.size(); ++i) got.push_back(AdAndAnalyticsManager::ShowRateUs());
        EXPECT_EQ(got, c.answers);
    }
}

TEST_F(AdAndAnalyticsManagerTest, TheSplashInterstitialIsAskedForOnlyOnlineWithAdsAndItsSwitchOnAndIsNeverCounted) {
    struct Row {
        bool online, allAds, splashSwitch, asked;
    };
    // The first row has everything on, the next three turn off exactly one condition each, and the
    // last turns off all three. A rule that ignored one condition would fail in the row that turns
    // off only that one.
    const Row rows[] = {
        {true, true, true, true},    {false, true, true, false}, {true, false, true, false},
        {true, true, false, false},  {false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.online << row.allAds << row.splashSwitch);
        AdAndAnalyticsManager::internetReachable = row.online;
        AdAndAnalyticsManager::state_AllAds = row.allAds;
        AdAndAnalyticsManager::state_IAd_Splash2Home = row.splashSwitch;
        EXPECT_EQ(AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::Splash2Home), row.asked);
        // There is no reset between the rows, so the zero also shows that no earlier row, asked or
        // refused, has left a pass behind.
        EXPECT_EQ(AdAndAnalyticsManager::TransitionPasses(AdTransition::Splash2Home), 0);
    }
}

TEST_F(AdAndAnalyticsManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsTheInstance) {
    engine::Object* first = engine::Object::Create("Services");
    auto* manager = first->AddComponent<AdAndAnalyticsManager>();
    engine::Object* second = engine::Object::Create("MoreServices");
    second->AddComponent<AdAndAnalyticsManager>();
    // A frame runs before the checks, so that the second manager's removal has taken effect by
    // then.
    engine::HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(AdAndAnalyticsManager::instance.Get(), manager);
    EXPECT_EQ(second->GetComponent<AdAndAnalyticsManager>(), nullptr);
    // Only the component goes: its object stays.
    EXPECT_NE(engine::Object::Find("MoreServices"), nullptr);
}

}  // namespace
