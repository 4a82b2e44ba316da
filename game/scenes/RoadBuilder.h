#pragma once
// Builds a location's road into the scene being built: one object per piece of its layout,
// grouped as the layout says, and the road organizer that lays them.
#include "game/state/GameTypes.h"

namespace game {

class PathOrganizer;
struct RoadLayout;

class RoadBuilder {
public:
    // The organizer wakes (hiding every piece) once it holds all of them.
    static PathOrganizer* Build(const RoadLayout& layout);
    static PathOrganizer* Build(Location location);
};

}  // namespace game
