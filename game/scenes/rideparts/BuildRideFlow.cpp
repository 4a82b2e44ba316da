// Stand-in until its components exist: the ride flow's root object.
#include "engine/core/Object.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildRideFlow(RideSceneContext& context) { context.flow = engine::Object::Create(RideSceneTexts::kFlowObject); }

}  // namespace game
