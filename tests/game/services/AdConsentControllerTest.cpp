// Advertising consent at start-up: the form is asked for only when the consent service requires
// it, the gathering always ends with one completion, and advertisements (the service's
// initialisation online, every load) start only once consent allows requests, also on a first
// start offline that later finds the internet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ConsentDialog.h"
#include "engine/sdk/ConsentInformation.h"
#include "engine/sdk/StandInTexts.h"
#include "engine/ui/Button.h"
#include "game/resources/AdTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdConsentController.h"
#include "support/GameServicesFixture.h"

namespace game {
namespace {

using engine::sdk::CallRecord;
using engine::sdk::ConsentAnswer;
using engine::sdk::ScenarioBuilder;

class AdConsentControllerTest : public testsupport::GameServicesFixture {
protected:
    // Whether an interstitial asked for now starts a load.
    bool AdvertisementLoads() {
        const int before = CallRecord::Count("ads", "load");
        wrapper->ShowInterstitialAd(InterstitialKind::Default, "placement");
        const bool loads = CallRecord::Count("ads", "load") > before;
        Wait(8.0);
        return loads;
    }
};

TEST_F(AdConsentControllerTest, EachAnswerOfTheConsentServiceAtStartUp) {
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        bool form;        // the form was asked for
        bool canRequest;  // consent allows requests at the end
        int initialisations;
    };
    const Row rows[] = {
        {"required, granted", ScenarioBuilder().ConsentRequired(true).ConsentForm(ConsentAnswer::Accept), true, true, 1},
        // A refusal still allows advertisements that use none of the player's data.
        {"required, refused", ScenarioBuilder().ConsentRequired(true).ConsentForm(ConsentAnswer::Refuse), true, true, 1},
        {"update error", ScenarioBuilder().ConsentRequired(true).ConsentUpdate(0.3, "server unreachable"), false, false, 0},
        {"form error", ScenarioBuilder().ConsentRequired(true).ConsentForm(ConsentAnswer::Accept, 1.0, "form broken"), true,
         false, 0},
        {"not required", ScenarioBuilder().ConsentRequired(false), false, true, 1},
        // Allowed from the start: the service is asked at once and again from the completion.
        {"given in an earlier run", ScenarioBuilder().EarlierConsent(ConsentAnswer::Accept), false, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Install(row.scenario);
        Wait(5.0);
        EXPECT_TRUE(AdConsentController::gatheringEnded);
        EXPECT_EQ(CallRecord::Count("consent", "loadAndShowForm") > 0 &&
                      CallRecord::Count("consent", "formFailed") + CallRecord::Count("consent", "answered") > 0,
                  row.form);
        EXPECT_EQ(AdConsentController::CanRequestAds(), row.canRequest);
        EXPECT_EQ(CallRecord::Count("ads", "initialize"), row.initialisations);
        EXPECT_EQ(AdNetworkManager::_isInitialized, row.canRequest);
        EXPECT_EQ(AdvertisementLoads(), row.canRequest);
        // The services' start does not wait for consent.
        EXPECT_TRUE(AdAndAnalyticsManager::isOnlineServicesReady);
    }
}

TEST_F(AdConsentControllerTest, AnOfflineFirstStartInitialisesWithoutConsentAndGathersItAtTheFirstRetryOnline) {
    Install(ScenarioBuilder().Unreachable().ConsentRequired(true));
    ASSERT_TRUE(WaitUntilAdsInitialised());
    EXPECT_EQ(CallRecord::Count("consent", "update"), 0);
    EXPECT_FALSE(AdvertisementLoads());

    // The internet comes back, but nothing has retried yet: still no advertisement.
    AdAndAnalyticsManager::internetReachable = true;
    EXPECT_FALSE(AdvertisementLoads());

    // The watchdog's retry runs the chain again: consent is gathered now, the form answered.
    manager->InitOnlineServices();
    manager->InitAdSdk();
    Wait(5.0);
    EXPECT_EQ(CallRecord::Count("consent", "update"), 1);
    EXPECT_EQ(CallRecord::Count("consent", "answered"), 1);
    EXPECT_TRUE(AdConsentController::CanRequestAds());
    EXPECT_TRUE(AdvertisementLoads());
    // A later retry gathers nothing more, and the service is initialised only once.
    manager->InitAdSdk();
    Wait(3.0);
    EXPECT_EQ(CallRecord::Count("consent", "update"), 1);
    EXPECT_EQ(CallRecord::Count("ads", "initialize"), 1);
}

TEST_F(AdConsentControllerTest, TheGatheringCompletesOnceWithTheErrorTextOrNone) {
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        std::vector<std::string> completions;
    };
    const std::vector<Row> rows = {
        {"answered", ScenarioBuilder().ConsentRequired(true), {""}},
        {"not required", ScenarioBuilder().ConsentRequired(false), {""}},
        {"update error", ScenarioBuilder().ConsentUpdate(0.2, "no server"), {"no server"}},
        {"form error", ScenarioBuilder().ConsentRequired(true).ConsentForm(ConsentAnswer::Accept, 1.0, "no form"),
         {"no form"}},
        {"offline", ScenarioBuilder().Unreachable(), {engine::sdk::StandInTexts::kOffline}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh(row.scenario);
        ResetGameState();
        auto* controller = engine::Object::Create("Consent")->AddComponent<AdConsentController>();
        std::vector<std::string> completions;
        controller->GatherConsent([&completions](const std::string& error) { completions.push_back(error); });
        EXPECT_FALSE(AdConsentController::gatheringEnded);
        Wait(4.0);
        EXPECT_EQ(completions, row.completions);
        EXPECT_TRUE(AdConsentController::gatheringEnded);
    }
}

TEST_F(AdConsentControllerTest, AConsentErrorIsAnErrorLineOfTheWrapper) {
    Install(ScenarioBuilder().ConsentUpdate(0.3, "server unreachable"));
    std::vector<std::string> errors;
    engine::Log::Subscribe([&errors](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    });
    Wait(2.0);
    EXPECT_EQ(errors, std::vector<std::string>{std::string(AdTexts::kConsentError) + "server unreachable"});
}

TEST_F(AdConsentControllerTest, WithoutAControllerAdvertisementsMayNotBeRequested) {
    Fresh(ScenarioBuilder().EarlierConsent(ConsentAnswer::Accept));
    ASSERT_TRUE(engine::sdk::ConsentInformation::CanRequestAds());
    EXPECT_FALSE(AdConsentController::CanRequestAds());
    auto* controller = engine::Object::Create("Consent")->AddComponent<AdConsentController>();
    EXPECT_TRUE(AdConsentController::CanRequestAds());
    engine::Object::Destroy(controller->gameObject());
    Frame();
    EXPECT_FALSE(AdConsentController::CanRequestAds());
}

TEST_F(AdConsentControllerTest, InAWindowThePlayerAnswersTheDialogOnTheFirstStartOnlyAndTheGameWaitsMeanwhile) {
    Install({}, engine::sdk::ServiceMode::Window);
    Wait(1.0);
    engine::sdk::ConsentDialog* dialog = engine::sdk::ConsentDialog::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(AdConsentController::CanRequestAds());
    // The game waits behind the question.
    EXPECT_EQ(static_cast<float>(engine::Time::timeScale), 0.0f);
    dialog->acceptButton()->Press();
    Wait(2.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(AdConsentController::CanRequestAds());
    EXPECT_TRUE(AdNetworkManager::_isInitialized);
    // The answer is kept: the next start asks nothing.
    Relaunch({}, engine::sdk::ServiceMode::Window);
    Wait(2.0);
    EXPECT_EQ(engine::sdk::ConsentDialog::Current(), nullptr);
    EXPECT_TRUE(AdConsentController::CanRequestAds());
}

}  // namespace
}  // namespace game
