#include "game/scenes/RoadBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "game/resources/RoadLayoutTable.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/PathOrganizer.h"

namespace game {

namespace {

const char* KindName(RoadPieceKind kind) {
    switch (kind) {
        case RoadPieceKind::Straight: return WorldTexts::kPieceStraight;
        case RoadPieceKind::Lamps: return WorldTexts::kPieceLamps;
        case RoadPieceKind::Signs: return WorldTexts::kPieceSigns;
        case RoadPieceKind::Overpass: return WorldTexts::kPieceOverpass;
        case RoadPieceKind::Landmark: return WorldTexts::kPieceLandmark;
        case RoadPieceKind::TunnelApproach: return WorldTexts::kPieceTunnelApproach;
        case RoadPieceKind::TunnelEntry: return WorldTexts::kPieceTunnelEntry;
        case RoadPieceKind::TunnelInside: return WorldTexts::kPieceTunnelInside;
        case RoadPieceKind::TunnelExit: return WorldTexts::kPieceTunnelExit;
    }
    return WorldTexts::kPieceStraight;
}

engine::Object* MakePiece(engine::Object& road, const RoadGroupRow& group, RoadPieceKind kind) {
    engine::Object* piece =
        engine::Object::Create(std::string(group.groupName) + WorldTexts::kPieceNameSeparator + KindName(kind));
    piece->transform().SetParent(&road.transform(), false);
    return piece;
}

}  // namespace

PathOrganizer* RoadBuilder::Build(Location location) { return Build(RoadLayoutTable::For(location)); }

PathOrganizer* RoadBuilder::Build(const RoadLayout& layout) {
    engine::Object* road = engine::Object::Create(WorldTexts::kRoadObject);
    // Asleep until it holds its pieces: its wake-up hides them and sets the first threshold.
    road->SetActive(false);
    auto* organizer = road->AddComponent<PathOrganizer>();
    organizer->roadLength = layout.roadLength;
    organizer->terrainOffsetY = layout.terrainOffsetY;
    organizer->tunnelDistanceToStartingRoad = layout.tunnelDistanceToStartingRoad;
    organizer->tunnelHalfLength = layout.tunnelHalfLength;
    organizer->tunnelShadowLength = layout.tunnelShadowLength;
    for (const RoadGroupRow& row : layout.groups) {
        RoadGroup group;
        group.groupName = row.groupName;
        group.loopCount = row.loopCount;
        group.hasTunnel = row.hasTunnel;
        group.startingRoadPart = MakePiece(*road, row, row.startingPiece);
        for (RoadPieceKind kind : row.innerPieces) group.innerRoadParts.emplace_back(MakePiece(*road, row, kind));
        group.endingRoadPart = MakePiece(*road, row, row.endingPiece);
        organizer->roadGroups.push_back(std::move(group));
    }
    road->SetActive(true);
    return organizer;
}

}  // namespace game
