// Stand-in until its components exist: the ride rules's root object.
#include "engine/core/Object.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildRideRules(RideSceneContext& context) { context.rules = engine::Object::Create(RideSceneTexts::kRulesObject); }

}  // namespace game
