#include "game/scenes/MenuSceneBuilder.h"

namespace game {

void BuildMenuScene(engine::Scene&) {}

}  // namespace game
