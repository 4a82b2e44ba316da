#pragma once
// The online services brought up as a launch brings them up: the first scene's services objects
// (manager, advertisement wrapper, consent controller) in the active scene, then frames until the
// remote values are applied and the services are ready, on whatever scenario the services run
// (by default the headless one: reachable, no consent needed, advertisements that fill).
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "game/scenes/ServicesBuilder.h"
#include "game/services/AdAndAnalyticsManager.h"

namespace testsupport {

// Returns whether the services became ready within `limitSeconds` of unscaled time.
inline bool StartServicesUntilReady(float frame = 1.0f / 60.0f, double limitSeconds = 30.0) {
    game::ServicesBuilder::Build();
    const double until = engine::Time::realtimeAsDouble + limitSeconds;
    while (!game::AdAndAnalyticsManager::isOnlineServicesReady && engine::Time::realtimeAsDouble < until) {
        engine::HeadlessDriver::Step(frame);
    }
    return game::AdAndAnalyticsManager::isOnlineServicesReady;
}

}  // namespace testsupport
