// TEMPORARY stand-in for the location look that the rules apply on the first frame. The climate's
// own source replaces this file.
#include "game/ride/ClimateControl.h"

namespace game {

void ClimateControl::ApplyClimate() {}

}  // namespace game
