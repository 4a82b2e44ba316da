/*
 * Turns a road layout into scene objects. A sleeping road object receives the organizer, the
 * ground plane and one child per piece, and is woken only when all of that is in place. Given
 * materials, each piece also gets a mesh and its lamps; without them the pieces are bare objects
 * that the organizer holds all the same. A running count of the pieces made serves as the mesh
 * variant, which makes one piece's roadside differ from the next.
 */
#include "game/scenes/RoadBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/resources/LocationPaletteTable.h"
#include "game/scenes/RoadPieceMeshes.h"
#include "game/scenes/WorldMaterials.h"
#include "game/state/RideSettings.h"
#include "game/resources/RoadLayoutTable.h"
#include "game/resources/RideSceneTexts.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/resources/RideTypes.h"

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

constexpr float kLampRange = 22.0f;
constexpr float kLampIntensity = 1.4f;
constexpr float kLampFlare = 0.12f;

// The ground: one endless plane level with the road surface (every piece lies at the same
// height), so that whatever falls comes down on the road or beside it, wherever it lands.
void LayGround(engine::Object& road, float surfaceY) {
    engine::Object* ground = engine::Object::Create(WorldTexts::kGround);
    ground->transform().SetParent(&road.transform(), false);
    ground->transform().SetPosition({0.0f, surfaceY, 0.0f});  // where the pieces are placed
    // Build switches off contact between this layer and the bike's trigger layer, so the plane has
    // to carry it.
    ground->SetLayer(kGroundLayer);
    ground->AddComponent<engine::PlaneCollider>();
}

struct PieceMaker {
    engine::Object& road;
    const RoadLayout& layout;
    const WorldMaterials* materials;
    // Counts the pieces from Make and doubles as the mesh variant. With 12 pieces they get
    // variants 0 to 11, and the apron, dressed afterwards, gets 12.
    int made = 0;

    engine::Object* Make(const RoadGroupRow& group, RoadPieceKind kind) {
        engine::Object* piece =
            engine::Object::Create(std::string(group.groupName) + WorldTexts::kPieceNameSeparator + KindName(kind));
        piece->transform().SetParent(&road.transform(), false);
        // Dress reads the count before it goes up, so the first piece is variant 0.
        if (materials) Dress(*piece, kind);
        ++made;
        return piece;
    }

    void Dress(engine::Object& piece, RoadPieceKind kind) const {
        // The time of day is read while building; nothing here goes back to a dressed piece when
        // it changes.
        const bool night = RideSettings::timeOfDay == TimeOfDay::Night;
        auto* renderer = piece.AddComponent<engine::MeshRenderer>();
        renderer->mesh = RoadPieceMeshes::Build(layout.location, kind, made, layout.roadLength);
        renderer->SetSharedMaterials(RoadPieceMeshes::Materials(*materials, night));
        const bool lit = RoadPieceMeshes::IsTube(kind) || RideSettings::timeOfDay != TimeOfDay::Noon;
        const engine::Color color = LocationPaletteTable::For(layout.location).lamp;
        // Positions are in the piece's own space, so the lamps are its children and move with it.
        // They take the same length as the mesh, or lights and drawn fixtures would drift apart.
        for (const engine::Vector3& at : RoadPieceMeshes::LampPositions(layout.location, kind, layout.roadLength)) {
            engine::Object* lamp = engine::Object::Create(WorldTexts::kLampPart);
            lamp->transform().SetParent(&piece.transform(), false);
            lamp->transform().SetLocalPosition(at);
            auto* light = lamp->AddComponent<engine::Light>();
            light->type = engine::LightType::Point;
            light->range = kLampRange;
            light->intensity = kLampIntensity;
            light->color = color;
            auto* flare = lamp->AddComponent<engine::LensFlare>();
            flare->brightness = kLampFlare;
            flare->color = color;
            // At noon the street lamps are still created, but as inactive objects, so neither
            // light nor flare shows.
            lamp->SetActive(lit);
        }
    }
};

}  // namespace

PathOrganizer* RoadBuilder::Build(Location location, const WorldMaterials* materials) {
    return Build(RoadLayoutTable::For(location), materials);
}

PathOrganizer* RoadBuilder::Build(const RoadLayout& layout, const WorldMaterials* materials) {
    // Holds for the two layers as a whole, not just for the plane laid below.
    engine::Physics::IgnoreLayerCollision(kGroundLayer, kBikeTriggerLayer);
    engine::Object* road = engine::Object::Create(RideSceneTexts::kRoadObject);
    // Asleep until it holds its pieces: its wake-up hides them and sets the first threshold.
    road->SetActive(false);
    auto* organizer = road->AddComponent<PathOrganizer>();
    organizer->roadLength = layout.roadLength;
    organizer->terrainOffsetY = layout.terrainOffsetY;
    organizer->tunnelDistanceToStartingRoad = layout.tunnelDistanceToStartingRoad;
    organizer->tunnelHalfLength = layout.tunnelHalfLength;
    organizer->tunnelShadowLength = layout.tunnelShadowLength;
    LayGround(*road, layout.terrainOffsetY);
    PieceMaker maker{*road, layout, materials};
    // Pieces are made in riding order, start, inner, end, and the count runs on across groups: a
    // first group with two inner pieces takes variants 0 to 3 and the next begins at 4.
    for (const RoadGroupRow& row : layout.groups) {
        RoadGroup group;
        group.groupName = row.groupName;
        group.loopCount = row.loopCount;
        group.hasTunnel = row.hasTunnel;
        group.startingRoadPart = maker.Make(row, row.startingPiece);
        for (RoadPieceKind kind : row.innerPieces) group.innerRoadParts.emplace_back(maker.Make(row, kind));
        group.endingRoadPart = maker.Make(row, row.endingPiece);
        organizer->roadGroups.push_back(std::move(group));
    }
    if (materials) {
        // A plain piece behind the start, so that a camera behind the bike sees road there on
        // the first frames; it is none of the organizer's and stays where it is.
        engine::Object* apron = engine::Object::Create(WorldTexts::kStartApron);
        apron->transform().SetParent(&road->transform(), false);
        // A piece runs forward from its own z = 0, so this one covers the stretch from -roadLength
        // to 0 and ends at the road object's origin.
        apron->transform().SetLocalPosition({0.0f, layout.terrainOffsetY, -layout.roadLength});
        // Going through Dress rather than Make leaves the count alone. A straight piece has no
        // lamp positions, so the apron carries a mesh only.
        maker.Dress(*apron, RoadPieceKind::Straight);
    }
    road->SetActive(true);
    return organizer;
}

}  // namespace game
