#pragma once
// Builds a location's road into the scene being built: one object per piece of its layout,
// grouped as the layout says, and the road organizer that lays them.
#include "game/resources/GameTypes.h"

namespace game {

class PathOrganizer;
struct RoadLayout;
struct WorldMaterials;

class RoadBuilder {
public:
    // The organizer wakes (hiding every piece) once it holds all of them. Given the world's
    // materials, each piece is drawn and lit: its street lamps shine from evening on, its tunnel
    // lights always.
    static PathOrganizer* Build(const RoadLayout& layout, const WorldMaterials* materials = nullptr);
    static PathOrganizer* Build(Location location, const WorldMaterials* materials = nullptr);
};

}  // namespace game
