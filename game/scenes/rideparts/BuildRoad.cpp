// The endless road of the location, drawn with the world's materials.
#include "game/ride/road/PathOrganizer.h"
#include "game/scenes/RideSceneParts.h"
#include "game/scenes/RoadBuilder.h"
#include "game/scenes/WorldMaterials.h"

namespace game {

void BuildRoad(RideSceneContext& context) {
    context.road = RoadBuilder::Build(context.location, context.worldMaterials.get())->gameObject();
}

}  // namespace game
