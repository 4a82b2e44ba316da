// TEMPORARY: stand-in definitions of the bike accessors the rider's effects read, until the
// bike's own source lands.
#include "game/ride/BikeController.h"
#include "game/state/RideSettings.h"

namespace game {

float BikeController::GetDisplaySpeed() const { return curSpeed * RideSettings::speedFactor; }
int BikeController::GetDisplayGear() const { return gearIndex - 1; }

}  // namespace game
