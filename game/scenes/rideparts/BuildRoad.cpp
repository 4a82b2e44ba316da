// Stand-in until its components exist: the endless road's root object.
#include "engine/core/Object.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildRoad(RideSceneContext& context) { context.road = engine::Object::Create(RideSceneTexts::kRoadObject); }

}  // namespace game
