// TEMPORARY stand-ins for the bike's accessors, so that the rules and the display link and can be
// tested with a bike whose fields a test sets. The bike's own source replaces this file.
#include "game/ride/BikeController.h"

#include "game/state/RideSettings.h"

namespace game {

float BikeController::GetPositionZ() const { return transform().position().z; }
float BikeController::GetPositionX() const { return transform().position().x; }
float BikeController::GetDisplaySpeed() const { return curSpeed * RideSettings::speedFactor; }
int BikeController::GetDisplayGear() const { return gearIndex - 1; }

}  // namespace game
