// The first screen under each way the online services can come up: it always reaches the menu
// in bounded time, its bar and label following the time it counts, and it waits for consent
// while consent is still being gathered.
#include "game/menus/startup/Init.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/LoadingTexts.h"
#include "game/resources/SceneNames.h"
#include "game/resources/SceneTable.h"
#include "game/resources/StartupTexts.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ServicesDouble.h"

namespace game {
namespace {

using testsupport::ServicesDouble;
constexpr float kNever = ServicesDouble::kNever;
constexpr float kFrame = 0.1f;

class InitTest : public testsupport::GameFixture {
protected:
    // The game's first scene, with a menu scene that only counts its loads, and the double.
    void Start() {
        EXPECT_TRUE(engine::PlayerPrefs::Open(StorePath()));
        RegisterGameScenes();
        engine::SceneManager::RegisterScene(SceneNames::kMenuScene, SceneTable::kMenuSceneIndex,
                                            [this](engine::Scene&) { ++menuLoads; });
        EXPECT_TRUE(engine::SceneManager::LoadScene(FirstSceneBuildIndex()));
        services = engine::Object::Create("Services")->AddComponent<ServicesDouble>();
    }
    float Bar() const { return services->seen.bar; }
    const std::string& Label() const { return services->seen.label; }
    bool Allowed() const { return services->seen.activationAllowed; }
    bool MenuUp() const { return menuLoads > 0; }
    static void Frame() { engine::HeadlessDriver::Step(kFrame); }
    // Frames until the menu is up (or `most` ran); how many it took.
    int FramesToMenu(int most) {
        int frames = 0;
        while (!MenuUp() && frames < most) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // The bar and label after `seconds` counted on a limit of `limit` seconds.
    void ExpectCounted(float seconds, float limit) const {
        EXPECT_NEAR(Bar(), seconds / limit, 1e-4f);
        EXPECT_EQ(Label(), std::to_string(static_cast<int>(seconds / limit * 100.0f + 1e-4f)));
    }
    int menuLoads = 0;
    ServicesDouble* services = nullptr;
};

TEST_F(InitTest, OfflineTheBarCountsFromTheFirstFrameAndTheReadyServicesEndTheWait) {
    Start();
    services->servicesReadyAt = 2.05f;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(AdAndAnalyticsManager::isSplashAdDone);
    ExpectCounted(1.0f, 20.0f);
    EXPECT_FALSE(Allowed());
    // The services are up in the frame that reaches 2.1 s: finished at once.
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Label(), LoadingTexts::kFinished);
    EXPECT_TRUE(Allowed());
    EXPECT_LE(FramesToMenu(10), engine::SceneManager::asyncLoadFrames);
    EXPECT_TRUE(MenuUp());
}

TEST_F(InitTest, OfflineWithServicesThatNeverComeTheLimitEndsTheWaitAtTwentySeconds) {
    Start();
    for (int i = 0; i < 100; ++i) Frame();
    ExpectCounted(10.0f, 20.0f);
    const int frames = FramesToMenu(400);
    EXPECT_TRUE(MenuUp());
    // 20 s of counting, then the load's own frames.
    EXPECT_NEAR(100 + frames, 200 + engine::SceneManager::asyncLoadFrames, 2);
}

TEST_F(InitTest, OnlineWithTheSplashSwitchOffItFinishesOnTheFirstFrameTheServicesAreReady) {
    AdAndAnalyticsManager::state_IAd_Splash2Home = false;
    Start();
    services->online = true;
    services->consentEndsAt = 0.0f;
    services->consentObtained = true;
    services->adServiceReadyAt = 0.55f;
    services->servicesReadyAt = 1.05f;
    services->adWaitTime = 8;
    for (int i = 0; i < 10; ++i) Frame();
    ExpectCounted(1.0f, 20.0f);
    Frame();
    EXPECT_EQ(services->seen.limit, 8.0f);
    EXPECT_FALSE(services->seen.splashRequested);
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Label(), LoadingTexts::kFinished);
    EXPECT_TRUE(Allowed());
    EXPECT_LE(FramesToMenu(10), engine::SceneManager::asyncLoadFrames);
}

TEST_F(InitTest, TheSplashInterstitialIsAskedForOnceAndTheMenuWaitsUntilItHasOpened) {
    Start();
    services->online = true;
    services->consentEndsAt = 0.0f;
    services->consentObtained = true;
    services->adServiceReadyAt = 0.25f;
    services->servicesReadyAt = 0.25f;
    services->splashOpensAfter = 1.0f;
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(services->seen.splashRequested);
    EXPECT_FALSE(AdAndAnalyticsManager::isSplashAdDone);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(Allowed());
    ExpectCounted(1.0f, 20.0f);
    const int frames = FramesToMenu(40);
    EXPECT_TRUE(MenuUp());
    // Opened 1 s after the request (at about 1.3 s); the load's frames follow.
    EXPECT_NEAR(10 + frames, 13 + engine::SceneManager::asyncLoadFrames, 2);
}

TEST_F(InitTest, WhileConsentIsGatheredTheBarHoldsAndItCountsFromTheAnswerOn) {
    AdAndAnalyticsManager::state_IAd_Splash2Home = false;
    Start();
    services->online = true;
    services->consentEndsAt = 3.05f;
    services->consentObtained = true;
    services->servicesReadyAt = 0.5f;
    services->adServiceReadyAt = 3.55f;  // initialised once consent allows it
    for (int i = 0; i < 30; ++i) {
        Frame();
        ASSERT_EQ(Bar(), 0.0f) << i;
        ASSERT_EQ(Label(), "0") << i;
    }
    for (int i = 0; i < 3; ++i) Frame();
    ExpectCounted(0.3f, 20.0f);
    EXPECT_LE(FramesToMenu(20), 3 + engine::SceneManager::asyncLoadFrames);
    EXPECT_TRUE(MenuUp());
}

TEST_F(InitTest, ConsentThatCanNeverBeObtainedNoLongerHoldsTheScreenForGood) {
    // An update error with no earlier answer: gathering ends without consent, the advertisement
    // service is never initialised and the splash is never done, so only the limit ends the wait.
    Start();
    services->online = true;
    services->consentEndsAt = 0.55f;
    services->consentObtained = false;
    services->servicesReadyAt = 1.0f;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Bar(), 0.0f);
    for (int i = 0; i < 10; ++i) Frame();
    ExpectCounted(1.0f, 20.0f);
    FramesToMenu(400);
    EXPECT_TRUE(MenuUp());
    EXPECT_NEAR(engine::Time::unscaledTime, 0.5f + 20.0f + kFrame * engine::SceneManager::asyncLoadFrames, 0.25f);
}

TEST_F(InitTest, OnlineServicesThatNeverBecomeReadyLeaveThroughTheLimit) {
    Start();
    services->online = true;
    services->consentEndsAt = 0.0f;
    services->consentObtained = true;
    services->adServiceReadyAt = 0.0f;
    FramesToMenu(400);
    EXPECT_TRUE(MenuUp());
    EXPECT_NEAR(engine::Time::unscaledTime, 20.0f + kFrame * engine::SceneManager::asyncLoadFrames, 0.25f);
}

TEST_F(InitTest, AWaitTimeThatIsNoPositiveNumberCountsAsTwentySeconds) {
    struct Row {
        double seconds;
        float limit;
    };
    const Row rows[] = {{0.0, 20.0f}, {-5.0, 20.0f}, {std::numeric_limits<double>::quiet_NaN(), 20.0f},
                        {-std::numeric_limits<double>::infinity(), 20.0f}, {7.0, 7.0f}, {100.0, 100.0f}};
    for (const Row& row : rows) EXPECT_EQ(Init::WaitLimitFor(row.seconds), row.limit) << row.seconds;

    // A remote wait time of 0 once the services are up: the bar still counts against 20 s.
    Start();
    services->online = true;
    services->consentEndsAt = 0.0f;
    services->consentObtained = true;
    services->adServiceReadyAt = 0.0f;
    services->servicesReadyAt = 0.0f;
    services->adWaitTime = 0;
    services->splashOpensAfter = kNever;
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(services->seen.limit, 20.0f);
    ExpectCounted(2.0f, 20.0f);
}

TEST_F(InitTest, TheFirstScreenMarksTheLaunchFreshWhenItWakes) {
    Start();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StartupTexts::kFreshLaunchKey, 0), 1);
}

}  // namespace
}  // namespace game
