// TEMPORARY: minimal definitions of the bike's accessors that the road and the traffic read, so
// that their tests link before the bike's own source is merged. Remove at merge.
#include "engine/core/Transform.h"
#include "game/ride/BikeController.h"
#include "game/state/RideSettings.h"

namespace game {

float BikeController::GetPositionZ() const { return transform().position().z; }
float BikeController::GetPositionX() const { return transform().position().x; }
float BikeController::GetDisplaySpeed() const { return curSpeed * RideSettings::speedFactor; }

}  // namespace game
