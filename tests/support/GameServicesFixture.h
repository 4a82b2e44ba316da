#pragma once
// The game's online services on the services' stand-ins: a clean engine and game for each test,
// and installations of the game's services objects (manager, advertisement wrapper, consent
// controller, the wait overlay's template) started on a scenario, in a scene at the first scene's
// build index as the game makes them.
// Frames are stepped on the unscaled clock (ServicesFixture).
#include "engine/core/SceneManager.h"
#include "engine/sdk/ScenarioBuilder.h"
#include "game/resources/SceneTable.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ServicesBuilder.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdNetworkManager.h"
#include "support/ServicesFixture.h"

namespace testsupport {

class GameServicesFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        game::ResetGameState();
    }
    void TearDown() override {
        game::ResetGameState();
        ServicesFixture::TearDown();
    }

    // A new installation on `scenario`: the services objects are made now and start on the next
    // frame.
    void Install(const engine::sdk::ServiceScenario& scenario = {},
                 engine::sdk::ServiceMode mode = engine::sdk::ServiceMode::Headless) {
        Fresh(scenario, mode);
        game::ResetGameState();
        Build();
    }
    // The same installation launched again (what the services kept in the data folder stays).
    void Relaunch(const engine::sdk::ServiceScenario& scenario = {},
                  engine::sdk::ServiceMode mode = engine::sdk::ServiceMode::Headless) {
        Restart(scenario, mode);
        game::ResetGameState();
        Build();
    }
    // Frames until the services are ready; false when `seconds` passed first.
    static bool WaitUntilReady(double seconds = 10.0) {
        const double until = engine::Time::realtimeAsDouble + seconds;
        while (!game::AdAndAnalyticsManager::isOnlineServicesReady && engine::Time::realtimeAsDouble < until) Frame();
        return game::AdAndAnalyticsManager::isOnlineServicesReady;
    }
    // Frames until the advertisement service is initialised; false when `seconds` passed first.
    static bool WaitUntilAdsInitialised(double seconds = 10.0) {
        const double until = engine::Time::realtimeAsDouble + seconds;
        while (!game::AdNetworkManager::_isInitialized && engine::Time::realtimeAsDouble < until) Frame();
        return game::AdNetworkManager::_isInitialized;
    }

    game::AdAndAnalyticsManager* manager = nullptr;
    game::AdNetworkManager* wrapper = nullptr;

private:
    // The services objects in a scene at the first scene's build index, as the game makes them.
    void Build() {
        engine::SceneManager::RegisterScene(kFirstScene, game::SceneTable::kFirstSceneIndex,
                                            [this](engine::Scene&) { manager = game::ServicesBuilder::Build(); });
        ASSERT_TRUE(engine::SceneManager::LoadScene(kFirstScene));
        wrapper = game::AdNetworkManager::instance.Get();
    }
    static constexpr const char* kFirstScene = "ServicesFirstScene";
};

}  // namespace testsupport
