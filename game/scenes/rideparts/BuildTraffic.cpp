// The traffic: the vehicle templates drawn with the world's materials, the location's road blocks
// and the spawner.
#include "game/ride/traffic/TransportCorporation.h"
#include "game/scenes/RideSceneParts.h"
#include "game/scenes/TrafficBuilder.h"
#include "game/scenes/WorldMaterials.h"

namespace game {

void BuildTraffic(RideSceneContext& context) {
    context.traffic = TrafficBuilder::Build(context.location, context.worldMaterials.get())->gameObject();
}

}  // namespace game
