// TEMPORARY: stand-in definition of the traffic operation the bike calls, until the traffic
// driver's own source lands.
#include "game/ride/AutoPilot.h"

namespace game {

void AutoPilot::Deactivate(bool /*decrement*/) { isActive = false; }

}  // namespace game
