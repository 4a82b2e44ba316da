#pragma once
// The road of each location: its road groups, the kind of every piece in them, and the tunnel's
// size. The road builder makes one scene object per piece entry; the road organizer lays them.
//
// Limits the organizer relies on (a test holds every layout to them): every piece is
// `roadLength` long; at least one group has no tunnel, and every such group has four or more
// inner pieces; no piece comes back within six pieces of itself (the row of four ahead, the
// one under the bike and the one behind it); a tunnel group runs its inner pieces once.
#include <span>
#include <vector>

#include "game/resources/GameTypes.h"

namespace game {

// What a piece shows besides the road itself (the carriageway, its markings, the barriers and
// the location's roadside are on every piece).
enum class RoadPieceKind {
    Straight,
    // Lamp posts along both barriers.
    Lamps,
    // A sign gantry over the carriageway.
    Signs,
    // A bridge crossing over the road.
    Overpass,
    // The location's landmark beside the road: billboards, a mesa, tall towers, a frozen lake.
    Landmark,
    // Rock or concrete walls rising towards a tunnel portal.
    TunnelApproach,
    // The portal and the first part of the tube, with its lights.
    TunnelEntry,
    TunnelInside,
    // The last part of the tube and the portal out.
    TunnelExit,
};

struct RoadGroupRow {
    const char* groupName;
    int loopCount;
    bool hasTunnel;
    RoadPieceKind startingPiece;
    std::vector<RoadPieceKind> innerPieces;
    RoadPieceKind endingPiece;
};

struct RoadLayout {
    Location location;
    float roadLength;
    float terrainOffsetY;
    // From the tunnel group's starting piece to the tunnel's centre, half its length, and the
    // shadow zone before its entry and before its exit.
    float tunnelDistanceToStartingRoad;
    float tunnelHalfLength;
    float tunnelShadowLength;
    std::vector<RoadGroupRow> groups;
};

class RoadLayoutTable {
public:
    // One layout per location, in Location order.
    static std::span<const RoadLayout> Layouts();
    static const RoadLayout& For(Location location);
};

}  // namespace game
