// TEMPORARY: a stand-in for the display refresh of every physics step, so that the ride flow
// links before the head-up display is built. Remove this file when GameUIDisplay.cpp lands.
#include "game/ride/GameUI.h"

namespace game {

void GameUI::RefreshDisplay() {}

}  // namespace game
