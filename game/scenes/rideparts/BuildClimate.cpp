// Stand-in until the location's look exists: nothing to build (the sky, fog and ambient light
// are render settings, and the climate table chooses them).
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildClimate(RideSceneContext&) {}

}  // namespace game
