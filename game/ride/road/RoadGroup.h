#pragma once
// A group of road pieces: a starting piece, inner pieces repeated loopCount times, an ending
// piece. The road organizer runs the groups in list order.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

struct RoadGroup {
    // Names the group's pieces and the messages about them.
    std::string groupName;
    int loopCount = 1;
    engine::Ref<engine::Object> startingRoadPart;
    engine::Ref<engine::Object> endingRoadPart;
    // In order.
    std::vector<engine::Ref<engine::Object>> innerRoadParts;
    bool hasTunnel = false;
};

}  // namespace game
