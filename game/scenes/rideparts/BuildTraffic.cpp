// Stand-in until its components exist: the traffic's root object.
#include "engine/core/Object.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildTraffic(RideSceneContext& context) { context.traffic = engine::Object::Create(RideSceneTexts::kTrafficObject); }

}  // namespace game
