#pragma once
// The meshes of the road pieces: the carriageway with its shoulders, the ground beside it, the
// barriers or kerbs of the location, its roadside (trees, cacti and rocks, buildings, pines),
// and what the piece's kind adds (lamp posts, a sign gantry, a bridge, a landmark, a tunnel).
// Every piece runs from z = 0 to z = length, centred on x = 0.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/resources/GameTypes.h"
#include "game/resources/RoadLayoutTable.h"

namespace game {

struct WorldMaterials;

class RoadPieceMeshes {
public:
    // Material slots of a piece's mesh.
    enum Slot : int { kRoad, kGround, kBarrier, kConcrete, kFoliage, kTrunk, kRock, kSign, kLamp, kFacade, kSlotCount };

    // `variant` spreads the roadside differently over pieces of one kind.
    static std::shared_ptr<engine::Mesh> Build(Location location, RoadPieceKind kind, int variant, float length);
    // Where the piece's lamps shine from (street lamps' heads, the tunnel's ceiling lights).
    static std::vector<engine::Vector3> LampPositions(Location location, RoadPieceKind kind, float length);
    static bool IsTube(RoadPieceKind kind);
    // The materials of the slots, in slot order; the road's night surface at night.
    static std::vector<std::shared_ptr<engine::Material>> Materials(const WorldMaterials& materials, bool night);
};

}  // namespace game
