/*
 * Registers a build callback for every row of the ride scene table and, when a scene loads, fills
 * it by passing one context through the part builders in order.
 */
#include "game/scenes/RideSceneBuilder.h"

#include "engine/core/SceneManager.h"
#include "game/resources/SceneTable.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/scenes/RideSceneContext.h"
#include "game/scenes/RideSceneParts.h"
#include "game/state/Utility.h"

namespace game {

void RideSceneBuilder::RegisterRideScenes() {
    for (const SceneTable::RideSceneRow& row : SceneTable::kRideScenes) {
        const TimeOfDay light = row.night ? TimeOfDay::Night : TimeOfDay::Noon;
        // RideRunner::Begin loads by a name from the same RideSceneName call, so the two must keep
        // agreeing.
        engine::SceneManager::RegisterScene(Utility::RideSceneName(row.location, light), row.buildIndex,
                                            [row](engine::Scene& scene) { Build(scene, row.location, row.night); });
    }
}

void RideSceneBuilder::Build(engine::Scene& scene, Location location, bool night) {
    // Cleared before anything is built: a resultsShown left from the last ride would make
    // RideRunner::Look report the new one as finished.
    RideOutcome::ResetToClassDefaults();
    RideSceneContext context{scene, location, night};
    BuildRideCameras(context);
    BuildLights(context);
    BuildClimate(context);
    BuildRoad(context);
    BuildTraffic(context);
    BuildBikeTemplate(context);
    BuildWeather(context);
    BuildHud(context);
    BuildRideRules(context);
    BuildRideFlow(context);
}

bool RideSceneBuilder::IsRideScene(int buildIndex) {
    for (const SceneTable::RideSceneRow& row : SceneTable::kRideScenes) {
        if (row.buildIndex == buildIndex) return true;
    }
    return false;
}

}  // namespace game
