// A template for every catalogue bike, at the resource path the ride rules instantiate.
#include "game/scenes/BikeTemplateBuilder.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildBikeTemplate(RideSceneContext&) { BikeTemplateBuilder::RegisterAll(); }

}  // namespace game
