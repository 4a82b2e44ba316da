// TEMPORARY: stand-in definition of the display's lightning flash that the weather asks for,
// until the display's own source lands.
#include "game/ride/InGameUIManager.h"

namespace game {

void InGameUIManager::PlayLightningFlash() {}

}  // namespace game
