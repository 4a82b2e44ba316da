/*
 * Makes one set of materials for the location and passes that same set to the road, traffic and
 * look builders, then returns their three results together.
 */
#include "game/scenes/RideWorldBuilder.h"

#include "game/scenes/LookBuilder.h"
#include "game/scenes/RoadBuilder.h"
#include "game/scenes/TrafficBuilder.h"
#include "game/scenes/WorldMaterials.h"

namespace game {

RideWorld RideWorldBuilder::Build(Location location) {
    const WorldMaterials materials = WorldMaterials::Make(location);
    RideWorld world;
    world.road = RoadBuilder::Build(location, &materials);
    world.traffic = TrafficBuilder::Build(location, &materials);
    world.look = LookBuilder::Build(location, materials);
    return world;
}

}  // namespace game
