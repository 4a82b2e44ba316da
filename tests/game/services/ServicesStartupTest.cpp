// The online services' start chain under each way the services can answer: the dependency
// check, the defaults, the fetch, the activation and the application, after which the services
// are ready (or, when the fetch never completes, stay not ready); the retry that runs it again;
// the one manager of a run; and the log that lets only errors through from the first frame on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/Messaging.h"
#include "game/resources/ServiceTexts.h"
#include "game/resources/StartupTexts.h"
#include "game/services/promotion/FileLoader.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/AdTransitionTable.h"
#include "game/resources/SceneTable.h"
#include "game/resources/SaveSystemTexts.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveSystem.h"
#include "game/state/SecurePrefs.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "support/GameServicesFixture.h"

namespace game {
namespace {

using engine::sdk::CallRecord;
using engine::sdk::DependencyStatus;
using engine::sdk::FetchOutcome;
using engine::sdk::ScenarioBuilder;
using Ads = AdAndAnalyticsManager;

class ServicesStartupTest : public testsupport::GameServicesFixture {
protected:
    void RecordLog() {
        engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
            (type == engine::LogType::Error ? errors : lines).push_back(text);
        });
    }
    bool Logged(const std::vector<std::string>& where, const std::string& part) const {
        for (const std::string& line : where)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> errors, lines;
};

TEST_F(ServicesStartupTest, TheChainUnderEachScenarioEndsReadyOrNotAsItsFetchEnds) {
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        bool ready;
        bool adsInitialised;
        const char* errorLine;  // part of the one error line expected, or none
    };
    const Row rows[] = {
        {"online", ScenarioBuilder(), true, true, nullptr},
        {"offline", ScenarioBuilder().Unreachable(), true, true, ServiceTexts::kFetchFailed},
        {"fetch failed online", ScenarioBuilder().Fetch(FetchOutcome::Failure), true, true, ServiceTexts::kFetchFailed},
        {"fetch throttled", ScenarioBuilder().Fetch(FetchOutcome::Throttled), true, true, ServiceTexts::kFetchFailed},
        {"fetch incomplete", ScenarioBuilder().Fetch(FetchOutcome::Incomplete), false, true, ServiceTexts::kFetchIncomplete},
        {"dependencies missing", ScenarioBuilder().Dependencies(DependencyStatus::UnavailableMissing), true, true,
         ServiceTexts::kDependenciesUnavailable},
        {"advertisement service without a status", ScenarioBuilder().AdsInitialisation(0.5, false), true, false,
         AdTexts::kInitWithoutStatus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Install(row.scenario);
        errors.clear();
        lines.clear();
        RecordLog();
        Wait(5.0);
        EXPECT_EQ(Ads::isOnlineServicesReady, row.ready);
        EXPECT_EQ(AdNetworkManager::_isInitialized, row.adsInitialised);
        if (row.errorLine == nullptr) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            EXPECT_EQ(errors.size(), 1u);
            EXPECT_TRUE(Logged(errors, row.errorLine)) << row.errorLine;
        }
        // Collection goes on before the fetch has ended, whatever it brings; the game analytics
        // service is initialised on the first frame.
        EXPECT_TRUE(engine::sdk::AppAnalytics::collectionEnabled());
        EXPECT_TRUE(engine::sdk::GameAnalytics::initialized());
    }
}

TEST_F(ServicesStartupTest, TheChainAsksTheServicesInItsOrder) {
    Install();
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(Lines("appAnalytics"),
              (std::vector<std::string>{"checkDependencies", "dependencies available", "defaultApp", "collection on"}));
    EXPECT_EQ(Lines("remoteConfig"), (std::vector<std::string>{"setDefaults 37", "fetch maxCacheAge 0", "defaultsSet",
                                                               "fetched success", "activate", "activated unchanged"}));
    EXPECT_EQ(CallRecord::Count("messaging", "addTokenReceived"), 1);
    EXPECT_EQ(CallRecord::Count("messaging", "addMessageReceived"), 1);
    EXPECT_EQ(CallRecord::Count("gameAnalytics", "initialize"), 1);
}

TEST_F(ServicesStartupTest, FromTheFirstFrameOnlyErrorsReachTheLog) {
    Install();
    EXPECT_EQ(engine::Log::filterLogType, engine::LogType::Log);
    Frame();
    EXPECT_EQ(engine::Log::filterLogType, engine::LogType::Assert);
    RecordLog();
    engine::Log::Info("a plain line");
    engine::Log::Warning("a warning");
    engine::Log::Error("an error");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(errors, std::vector<std::string>{"an error"});
}

TEST_F(ServicesStartupTest, EachRetryRunsTheWholeChainAgainAndAddsTheMessagingHandlersOnceMore) {
    Install(ScenarioBuilder().Token("", 0.0));
    ASSERT_TRUE(WaitUntilReady());
    for (int retry = 0; retry < 2; ++retry) {
        manager->InitOnlineServices();
        manager->InitAdSdk();
        Wait(3.0);
    }
    EXPECT_EQ(CallRecord::Count("appAnalytics", "checkDependencies"), 3);
    EXPECT_EQ(CallRecord::Count("remoteConfig", "activate"), 3);
    EXPECT_EQ(CallRecord::Count("ads", "initialize"), 1);
    engine::Log::filterLogType = engine::LogType::Log;
    RecordLog();
    engine::sdk::Messaging::SendToken("token");
    engine::sdk::Messaging::SendMessage({"sender-7", "", {}});
    Frame();
    int tokenLines = 0, messageLines = 0;
    for (const std::string& line : lines) {
        tokenLines += line == ServiceTexts::kTokenReceived;
        messageLines += line == std::string(ServiceTexts::kMessageFrom) + "sender-7";
        // The token itself stays out of the log.
        EXPECT_EQ(line.find("token\""), std::string::npos);
    }
    EXPECT_EQ(tokenLines, 3);
    EXPECT_EQ(messageLines, 3);
    EXPECT_TRUE(Ads::isOnlineServicesReady);
}

TEST_F(ServicesStartupTest, OneManagerAndOneWrapperLiveThroughEverySceneChange) {
    Install();
    ASSERT_TRUE(WaitUntilReady());
    engine::Ref<engine::Object> later;
    engine::SceneManager::RegisterScene("Another", 3, [&later](engine::Scene&) {
        // A scene that carries services objects of its own.
        later = ServicesBuilder::Build()->gameObject();
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Another"));
    Frame();
    EXPECT_EQ(Ads::instance.Get(), manager);
    EXPECT_EQ(AdNetworkManager::instance.Get(), wrapper);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AdAndAnalyticsManager>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AdNetworkManager>().size(), 1u);
    // The later manager removed only itself: its object stays.
    ASSERT_TRUE(later);
    EXPECT_EQ(later->GetComponent<AdAndAnalyticsManager>(), nullptr);
    // The first manager's own object carries the promotion loader and names the overlay template.
    EXPECT_EQ(manager->crossPromoDataLoader.Get(), manager->gameObject()->GetComponent<FileLoader>());
    EXPECT_TRUE(engine::Templates::IsRegistered(manager->adLoadingPanel));
    EXPECT_EQ(manager->gameObject()->name(), StartupTexts::kServicesObject);
}

// The first scene as the game launches it: the start-up object's loaders run on the first frame
// before the services narrow the log, so what they say of a saved value reaches the player.
class FirstSceneServicesTest : public testsupport::GameFixture {};

TEST_F(FirstSceneServicesTest, TheLoadersWarningsOfTheFirstFrameStillReachTheLog) {
    ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
    SecurePrefs::SetInt(SaveKeys::kSpeedUnit, 7);
    ASSERT_TRUE(SaveSystem::SaveToDisk());
    Quit();
    std::vector<std::string> warnings;
    engine::Log::echoToStderr = false;
    engine::Log::Subscribe([&warnings](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
    });
    Launch();
    EXPECT_EQ(warnings, std::vector<std::string>{std::string(SaveSystemTexts::kOutOfRangeValue) +
                                                 std::string(SaveKeys::kSpeedUnit)});
    EXPECT_EQ(engine::Log::filterLogType, engine::LogType::Assert);
    ASSERT_NE(Ads::instance.Get(), nullptr);
    EXPECT_EQ(Ads::instance->gameObject()->scene(), AdNetworkManager::instance->gameObject()->scene());
}

TEST_F(FirstSceneServicesTest, AWholeStartUpUnderEachScenarioReachesTheMenuWithTheServicesReadyOrNot) {
    using engine::sdk::AdFormat;
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        bool ready, adsInitialised, splashOpened;
        double earliest, latest;  // when the menu comes in, seconds of unscaled time
    };
    const Row rows[] = {
        {"online", ScenarioBuilder(), true, true, true, 1.0, 3.0},
        {"offline", ScenarioBuilder().Unreachable(), true, true, false, 0.5, 1.5},
        {"consent asked and given", ScenarioBuilder().ConsentRequired(true), true, true, true, 2.0, 4.0},
        {"the splash does not fill", ScenarioBuilder().Format(AdFormat::Interstitial, {.fill = false}), true, true, false,
         1.0, 2.5},
        {"the splash switched off",
         ScenarioBuilder().RemoteValue(AdTransitionTable::kSplash.key, "false"), true, true, false, 0.5, 1.5},
        // The fetch never completes: only the first screen's wait limit lets the menu in.
        {"fetch incomplete", ScenarioBuilder().Fetch(FetchOutcome::Incomplete), false, true, false, 19.9, 21.0},
        // Consent can never be obtained: no advertisement service, so the splash is never done.
        {"consent update error", ScenarioBuilder().ConsentUpdate(0.3, "no server"), true, false, false, 19.9, 21.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::ResetEngineAndGameState();
        // A new installation each time: no answer of an earlier row is kept.
        const testsupport::TempDir installation;
        engine::sdk::Services::Start(row.scenario, engine::sdk::ServiceMode::Headless, installation.Path());
        ASSERT_TRUE(engine::PlayerPrefs::Open(installation.File("prefs.sqlite3")));
        RegisterGameScenes();
        ASSERT_TRUE(engine::SceneManager::LoadScene(FirstSceneBuildIndex()));
        const auto inMenu = [] { return engine::SceneManager::GetActiveScene().buildIndex() == SceneTable::kMenuSceneIndex; };
        ASSERT_TRUE(engine::HeadlessDriver::RunUntil(inMenu, 400, 0.1f));
        EXPECT_GE(engine::Time::realtimeAsDouble, row.earliest);
        EXPECT_LE(engine::Time::realtimeAsDouble, row.latest);
        EXPECT_EQ(Ads::isOnlineServicesReady, row.ready);
        EXPECT_EQ(AdNetworkManager::_isInitialized, row.adsInitialised);
        EXPECT_EQ(CallRecord::Count("ads", "opened"), row.splashOpened ? 1 : 0);
        // The services live on in the menu.
        EXPECT_NE(Ads::instance.Get(), nullptr);
        EXPECT_NE(AdNetworkManager::instance.Get(), nullptr);
        testsupport::ResetEngineAndGameState();
    }
}

}  // namespace
}  // namespace game
