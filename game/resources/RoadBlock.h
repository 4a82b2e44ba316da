#pragma once
// The lane layout of a road: the x of each lane in the bike's direction and, on a two-way road,
// of each oncoming lane. Held by ListTransporters; the spawner keeps the one in use.
#include <string>
#include <vector>

namespace game {

struct RoadBlock {
    // The name by which the spawner selects the block.
    std::string segmentName;
    // x of each lane of the bike's direction; lane index = list index.
    std::vector<float> lanes;
    float laneWidth = 0.0f;
    // Two-way road.
    bool hasOppositeLanes = false;
    // x of each oncoming lane.
    std::vector<float> oppositeLanes;

    // A block the ride can drive on: lanes in the bike's direction and, on a two-way road,
    // oncoming lanes too.
    bool IsUsable() const { return !lanes.empty() && (!hasOppositeLanes || !oppositeLanes.empty()); }
};

}  // namespace game
