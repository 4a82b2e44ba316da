// What follows the results: the rate-us prompt and its two answers, and the search for a newly
// affordable bike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/RideTexts.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "tests/support/ServicesStartup.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/StaticsAndConstants.h"
#include "tests/game/ride/flow/RideFlowFixture.h"

namespace {

using engine::PlayerPrefs;
using game::AdAndAnalyticsManager;
using game::Mode;
using game::RideSettings;
using game::RideTexts::kRatedKey;

// CheckNewBikeOrRateUs() decides from the ride's mode and result, the saved answer and counts, the
// connection and the remote rule. Tests put these in place first, make the call and then look at
// the panel, the saved values or the opened pages.
class GameUIAfterResultsTest : public testsupport::RideFlowFixture {
protected:
    // A third career level completed online, with the results' follow-up asked for.
    void CompleteTheThirdLevel() {
        RideSettings::mode = Mode::Career;
        AdAndAnalyticsManager::internetReachable = true;
        PlayerPrefs::SetInt(game::RideTexts::kCompletedLevelsCountKey, 3);
        StartRiding();
        // Set only now because the rules belong to the ride that StartRiding() has just brought
        // up.
        Rules()->isMissionCompleted = true;
        Flow()->CheckNewBikeOrRateUs();
    }
};

// On exactly the start level the prompt shows at once and the count is left alone. Past it every
// check adds one, and the everyNth shows the prompt and sets the count back: with everyNth 2, a
// saved 0 becomes 1 without a prompt, and a saved 1 reaches 2, shows it and is saved as 0.
TEST_F(GameUIAfterResultsTest, TheRateUsPromptFollowsTheRideTheAnswerAndTheRemoteRule) {
    struct Row {
        const char* name;
        Mode mode;
        bool completed;
        int rated;
        bool online, ruleOn;
        int completedLevels, startLevel, everyNth, asksBefore;
        bool shown;
        int asksAfter;
    };
    const std::vector<Row> rows = {
        {"third completed level", Mode::Career, true, 0, true, true, 3, 3, 2, 0, true, 0},
        {"below the start level", Mode::Career, true, 0, true, true, 2, 3, 2, 0, false, 0},
        {"past it, first ask", Mode::Career, true, 0, true, true, 4, 3, 2, 0, false, 1},
        {"past it, second ask", Mode::Career, true, 0, true, true, 4, 3, 2, 1, true, 0},
        {"already rated", Mode::Career, true, 1, true, true, 3, 3, 2, 0, false, 0},
        {"offline", Mode::Career, true, 0, false, true, 3, 3, 2, 0, false, 0},
        {"switched off remotely", Mode::Career, true, 0, true, false, 3, 3, 2, 0, false, 0},
        {"level not completed", Mode::Career, false, 0, true, true, 3, 3, 2, 0, false, 0},
        {"outside the career", Mode::Endless, true, 0, true, true, 3, 3, 2, 0, false, 0},
        // Not asked at all: the rule's count stays.
        {"not completed, past the start", Mode::Career, false, 0, true, true, 4, 3, 2, 1, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each row from an empty game, so it has to come before the row's saved values are
        // written.
        FreshGame();
        RideSettings::mode = row.mode;
        PlayerPrefs::SetInt(kRatedKey, row.rated);
        PlayerPrefs::SetInt(game::RideTexts::kCompletedLevelsCountKey, row.completedLevels);
        game::StaticsAndConstants::SaveRateUsCounter(row.asksBefore);
        AdAndAnalyticsManager::internetReachable = row.online;
        AdAndAnalyticsManager::state_RateUs = row.ruleOn;
        AdAndAnalyticsManager::rateUsStartLevel = row.startLevel;
        AdAndAnalyticsManager::counter_RateUs = row.everyNth;
        StartRiding();
        Rules()->isMissionCompleted = row.completed;
        Flow()->CheckNewBikeOrRateUs();
        EXPECT_EQ(Shown(Hud()->rateUsPanel.Get()), row.shown);
        // The saved count tells two kinds of refusal apart: a check that was counted but not yet
        // due raises it, one turned down beforehand leaves it as it was.
        EXPECT_EQ(game::StaticsAndConstants::LoadRateUsCounter(), row.asksAfter);
    }
}

// The opener in the test below captures nothing and reports through this variable, so the test
// resets it before use.
bool ratedOnDiskWhenTheStoreOpened = false;

TEST_F(GameUIAfterResultsTest, RatingSavesTheAnswerBeforeTheStorePageOpensAndThePromptNeverReturns) {
    ratedOnDiskWhenTheStoreOpened = false;
    // The opener runs at the very moment the page is opened. Looking at the storage here, and not
    // after RateUs() has returned, is what proves the order: the answer must be 1 with no change
    // still waiting to be written.
    engine::Application::urlOpener = [](const std::string&) {
        ratedOnDiskWhenTheStoreOpened =
            PlayerPrefs::GetInt(kRatedKey, 0) == 1 && PlayerPrefs::PendingChangeCount() == 0;
    };
    CompleteTheThirdLevel();
    ASSERT_TRUE(Shown(Hud()->rateUsPanel.Get()));

    Hud()->RateUs();
    // The opener is static, so it is taken out again before later tests could run into it.
    engine::Application::urlOpener = nullptr;
    EXPECT_TRUE(ratedOnDiskWhenTheStoreOpened);
    EXPECT_FALSE(Shown(Hud()->rateUsPanel.Get()));
    ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls().back(),
              game::RideTexts::kStoreLinkPrefix + engine::Application::identifier);
    // Answering the prompt leads on to the win banner, which is asked for exactly once.
    EXPECT_EQ(AdAndAnalyticsManager::BannerPasses(game::BannerPlacement::Square_Win), 1);

    // Nothing but the saved answer has changed since the prompt first showed, so the answer alone
    // must keep it away now.
    Flow()->CheckNewBikeOrRateUs();
    EXPECT_FALSE(Shown(Hud()->rateUsPanel.Get()));
}

// Closing opens no page and does not count as an answer. The completed count still equals the
// start level, so the very next check brings the prompt back.
TEST_F(GameUIAfterResultsTest, ClosingThePromptLetsItComeBackLater) {
    CompleteTheThirdLevel();
    Hud()->CloseRateUs();
    EXPECT_FALSE(Shown(Hud()->rateUsPanel.Get()));
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    Flow()->CheckNewBikeOrRateUs();
    EXPECT_TRUE(Shown(Hud()->rateUsPanel.Get()));
}

TEST_F(GameUIAfterResultsTest, NoWinInterstitialWhileThePromptIsUp) {
    // The run without a prompt is the control: it shows that this ending does lead to the
    // interstitial, so the 0 with the prompt up is the prompt's doing.
    for (const bool prompt : {false, true}) {
        SCOPED_TRACE(prompt);
        FreshGame();
        // The services are up with their built-in remote values, as they are long before a ride
        // ends: the rate-us rule itself offers nothing after a first completed level.
        ASSERT_TRUE(testsupport::StartServicesUntilReady());
        RideSettings::mode = Mode::Career;
        StartRiding();
        Rules()->isMissionCompleted = true;
        Rules()->timeLeft = -1;
        // Raised by hand, because the rule would not offer the prompt in this situation.
        Hud()->rateUsPanel->SetActive(prompt);
        Flow()->EndRide();
        Seconds(4.1f);
        // The count below means something only once the results are up, so the test stops here if
        // they are not.
        ASSERT_TRUE(ResultsShown());
        EXPECT_EQ(AdAndAnalyticsManager::TransitionPasses(game::AdTransition::Play2Win), prompt ? 0 : 1);
    }
}

// --- newly affordable bikes ------------------------------------------------------------------------------

class NewAffordableBikesTest : public testsupport::RideFlowFixture {
protected:
    // Bikes join the catalogue in the order of the calls, which is the order the search goes
    // through them. The first call also creates the catalogue.
    game::BikeValues* AddBike(game::UnlockMethod method, int price, bool owned, const char* name) {
        if (catalogue_ == nullptr) {
            // Kept across scene changes, as in the game.
            engine::Object* object = engine::Object::Create("Bikes");
            engine::Object::DontDestroyOnLoad(object);
            catalogue_ = object->AddComponent<game::BikeManager>();
        }
        auto* bike = catalogue_->gameObject()->AddComponent<game::BikeValues>();
        bike->buyType = method;
        bike->price = price;
        bike->isOwned = owned;
        bike->bikeName = name;
        // Taken before the bike is appended, so ids start at 1: with two bikes in the list the
        // third gets 2 + 1 = 3.
        bike->uniqueId = static_cast<int>(catalogue_->motorProperties.size()) + 1;
        catalogue_->motorProperties.emplace_back(bike);
        return bike;
    }
    // Gives the name of the first bike found, or "none" for an empty result, so that each search
    // compares as one word.
    static std::string Found(const std::vector<engine::Ref<game::BikeValues>>& bikes) {
        return bikes.empty() ? std::string("none") : bikes.front()->bikeName;
    }
    game::BikeManager* catalogue_ = nullptr;
};

// With 1000 cash the gold, level and ad bikes are passed over even though their prices are lower
// numbers, and so are the owned ones. A price equal to the cash is affordable, so 1000 is found
// and 1001 is not. Each search marks the bike it returns, so the next one moves on.
TEST_F(NewAffordableBikesTest, OneCashBikeAtATimeInCatalogueOrderAndEachOnlyOnce) {
    using game::UnlockMethod;
    AddBike(UnlockMethod::Cash, 0, true, "Starter");
    AddBike(UnlockMethod::Gold, 100, false, "GoldBike");
    AddBike(UnlockMethod::Level, 0, false, "LevelBike");
    AddBike(UnlockMethod::RewardedAd, 3, false, "AdBike");
    AddBike(UnlockMethod::Cash, 500, true, "Owned");
    AddBike(UnlockMethod::Cash, 800, false, "First");
    AddBike(UnlockMethod::Cash, 1000, false, "Second");
    AddBike(UnlockMethod::Cash, 1001, false, "TooDear");
    StartRiding();
    EXPECT_EQ(Found(Flow()->FindNewAffordableBikes(1000)), "First");
    // Announced once, never again, bought or not.
    EXPECT_EQ(Found(Flow()->FindNewAffordableBikes(1000)), "Second");
    EXPECT_EQ(Found(Flow()->FindNewAffordableBikes(1000)), "none");
    // More cash brings up only the bike that was out of reach before; the two already announced do
    // not return.
    EXPECT_EQ(Found(Flow()->FindNewAffordableBikes(100000)), "TooDear");
    EXPECT_EQ(Found(Flow()->FindNewAffordableBikes(100000)), "none");
}

TEST_F(NewAffordableBikesTest, UntilTheGaragePanelExistsTheResultsAnnounceNoBike) {
    AddBike(game::UnlockMethod::Cash, 0, true, "Starter");
    AddBike(game::UnlockMethod::Cash, 800, false, "Affordable");
    game::PlayerProgress::cash = 5000;
    StartRiding();
    // Makes sure the ride sees this catalogue, with a bike for 800 and 5000 in cash. Otherwise
    // finding nothing would prove nothing.
    ASSERT_EQ(game::BikeManager::GetInstance(), catalogue_);
    Flow()->CheckNewBikeOrRateUs();
    EXPECT_FALSE(Flow()->newBikePanelPending);
    EXPECT_TRUE(Flow()->newAffordableBikes.empty());
    // The bike must not be marked as announced either, or it would be skipped later although the
    // player was not told about it.
    EXPECT_EQ(PlayerPrefs::GetInt(std::string(game::RideTexts::kBikeAnnouncedKeyPrefix) + "Affordable", 0), 0);
}

}  // namespace
