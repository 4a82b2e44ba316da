#pragma once
// Builds the ride scenes: one scene per location by day and by night, each from the parts of
// RideSceneParts.h in one fixed order.
#include "game/resources/GameTypes.h"

namespace engine { class Scene; }

namespace game {

class RideSceneBuilder {
public:
    // Registers the eight ride scenes under their names at their build indices (SceneTable).
    static void RegisterRideScenes();

    // Builds one ride scene. The ride's outcome starts cleared, so each ride scene (a restart
    // included) reaches results of its own.
    static void Build(engine::Scene& scene, Location location, bool night);

    // Whether the scene at this build index is a ride scene.
    static bool IsRideScene(int buildIndex);
};

}  // namespace game
