#pragma once
// The scene's traffic templates and road blocks.
//
// One per ride scene, reached through GetInstance.
#include <string>
#include <vector>

#include "game/resources/RoadBlock.h"
#include "game/state/CreateSingleton.h"

namespace game {

class ListTransporters : public CreateSingleton<ListTransporters> {
public:
    // Template paths (see engine::Templates); the traffic pool is built from these, one vehicle
    // per entry, in order, at every graphics quality.
    std::vector<std::string> trafficTemplatesHighGfx;
    std::vector<RoadBlock> trafficSegmentTypes;
};

}  // namespace game
