// Stand-in until the rider exists: nothing to put on the bike.
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildRider(engine::Object&) {}

}  // namespace game
