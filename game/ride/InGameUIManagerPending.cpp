// TEMPORARY: stand-in definitions of the display operations the bike calls, until the display's
// own source lands.
#include "game/ride/InGameUIManager.h"

namespace game {

void InGameUIManager::SetSpeedFill(float /*fill*/) {}
void InGameUIManager::ShowCrashEffects() {}

}  // namespace game
