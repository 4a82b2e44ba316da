#pragma once
// The lane layouts of the roads: one-way and two-way for the open-road locations and for the
// city. Each location's scene holds its own two; the ride rules pick one by traffic direction.
//
// Lanes of the bike's direction run from left to right; oncoming lanes from the centre line
// outwards (the last one is the road's left edge). The road pieces of a location are as wide as
// both of its blocks, so one piece serves either direction with its own markings.
#include <vector>

#include "game/resources/GameTypes.h"
#include "game/resources/RoadBlock.h"

namespace game {

class RoadBlockTable {
public:
    static const RoadBlock& OneWay();
    static const RoadBlock& TwoWay();
    static const RoadBlock& CityOneWay();
    static const RoadBlock& CityTwoWay();
    // The blocks of a location's scene, one-way first.
    static std::vector<RoadBlock> ForLocation(Location location);
    // Half the width of the location's carriageway, edge line to edge line.
    static float HalfRoadWidth(Location location);
    // The asphalt beyond each edge line.
    static constexpr float kShoulder = 0.8f;
    // Half the paved width: carriageway and shoulders (what the road's texture spans).
    static float HalfPavedWidth(Location location) { return HalfRoadWidth(location) + kShoulder; }
};

}  // namespace game
