#pragma once
// The scene's traffic templates and road blocks.
//
// One per ride scene, reached through GetInstance.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/ride/RoadBlock.h"
#include "game/state/CreateSingleton.h"

namespace game {

class ListTransporters : public CreateSingleton<ListTransporters> {
public:
    // The traffic pool is built from these, in order, at every graphics quality.
    std::vector<engine::Ref<engine::Object>> trafficTemplatesHighGfx;
    std::vector<RoadBlock> trafficSegmentTypes;
};

}  // namespace game
