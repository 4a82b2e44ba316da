#pragma once
// Builds the world of a ride scene for a location: its materials, the road, the traffic and the
// location look. The ride scene adds the rules, the bike and the cameras; the rules then choose
// the road block and apply the climate and the road's markings on the first frame.
#include "game/resources/GameTypes.h"

namespace game {

class ClimateControl;
class PathOrganizer;
class TransportCorporation;

struct RideWorld {
    PathOrganizer* road = nullptr;
    TransportCorporation* traffic = nullptr;
    ClimateControl* look = nullptr;
};

class RideWorldBuilder {
public:
    static RideWorld Build(Location location);
};

}  // namespace game
