// TEMPORARY stand-in for the traffic spawner's road-block choice: the current block stays (as
// for a name that matches no block), so a test sets the block it wants. The spawner's own
// source replaces this file.
#include "game/ride/TransportCorporation.h"

namespace game {

void TransportCorporation::SelectRoadBlock(std::string_view) {}

}  // namespace game
