// Stand-in until the rider exists: nothing to build (the rider rides on the bike's template).
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildRider(RideSceneContext&) {}

}  // namespace game
