/*
 * Composes each road piece as one mesh out of boxes, columns, cones and balls, each tagged with
 * the material slot it is drawn with. Build lays the carriageway, then passes a single Piece
 * through the Add functions, which append to its shared ShapeBuilder. LampPositions works out the
 * light points separately from some of the same constants, so a drawn lamp and its light have to
 * be changed together. The roadside comes from a generator seeded by location, kind and variant,
 * so equal arguments give equal scenery.
 */
#include "game/scenes/RoadPieceMeshes.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/render/MeshFactory.h"
#include "game/resources/LocationPaletteTable.h"
#include "game/resources/RoadBlockTable.h"
#include "game/scenes/ShapeBuilder.h"
#include "game/scenes/WorldMaterials.h"

namespace game {

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using S = RoadPieceMeshes;

constexpr float kGroundWidth = 160.0f;
constexpr float kSidewalk = 5.0f;
constexpr float kPostSpacing = 4.5f;
constexpr float kLampHeight = 8.5f;
constexpr float kTubeHeight = 8.0f;
// Fixed distances from the start of the piece, not scaled to its length, so a piece with lamps has
// to be longer than 70 to hold all three pairs.
constexpr float kLampZs[] = {10.0f, 40.0f, 70.0f};
// Lights are spaced wider than the drawn fixtures, so there are fewer of them. A tube of length 90
// has 4 lights along its middle and 6 fixtures on each side.
constexpr float kTunnelLightSpacing = 22.5f;
constexpr float kTunnelFixtureSpacing = 15.0f;
const Color kWhite = Color::White();
const Color kBillboard = Color::Hex(0xD8483A);

// A small generator of its own, so that a piece's roadside is the same in every run and draws
// from no stream the ride uses.
class Scatter {
public:
    // The product wraps around in 32 bits, which is well defined for unsigned values; the added 1
    // gives seed 0 a starting state of 1.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // Steps a linear congruential generator and scales its top 24 bits to the range from lo to hi.
    // The low 8 bits are dropped because they repeat soonest, and 24 bits fit a float exactly. A
    // halfway value of 8388608 gives 0.5, so Next(14, 24) returns 19.
    float Next(float lo, float hi) {
        state_ = state_ * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};

struct Piece {
    Location location;
    const LocationPalette& palette;
    float length;
    // From the centre line to the asphalt's edge.
    float edge;
    ShapeBuilder shapes;
};

// Decides what tunnels are cut through: rock in these two locations, concrete walls and a street
// slab in the others.
bool HasRockyHills(Location location) { return location == Location::Highway || location == Location::Snow; }

// The ground's top lies at y = 0. In the city it starts beyond the sidewalk: with an edge of 8,
// the sidewalk runs from 8 to 13 and the ground from 13 to 173. Tubes get none, as their walls
// stand right at the asphalt's edge.
void AddGround(Piece& p, bool tube) {
    if (tube) return;
    const bool city = p.location == Location::City;
    const float groundFrom = p.edge + (city ? kSidewalk : 0.0f);
    const Color groundTint = city ? p.palette.ground : kWhite;
    for (const float side : {-1.0f, 1.0f}) {
        p.shapes.Box({side * (groundFrom + kGroundWidth * 0.5f), -0.1f, p.length * 0.5f}, {kGroundWidth, 0.2f, p.length},
                     S::kGround, groundTint);
        if (city) {
            p.shapes.Box({side * (p.edge + kSidewalk * 0.5f), 0.12f, p.length * 0.5f}, {kSidewalk, 0.25f, p.length},
                         S::kConcrete, p.palette.concrete);
        }
    }
}

void AddBarriers(Piece& p) {
    if (p.location == Location::City) return;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (p.edge + 0.25f);
        p.shapes.Box({x, 0.75f, p.length * 0.5f}, {0.12f, 0.32f, p.length}, S::kBarrier, p.palette.barrier);
        // Starting half a spacing in keeps the posts even across joints when the length is a
        // multiple of 4.5. A length of 90 gives 20 posts, from 2.25 to 87.75, so the next piece's
        // first post is again 4.5 further on.
        for (float z = kPostSpacing * 0.5f; z < p.length; z += kPostSpacing) {
            p.shapes.Box({x, 0.4f, z}, {0.14f, 0.8f, 0.14f}, S::kBarrier, p.palette.barrier * 0.8f);
        }
        // A bank of snow from 0.6 to 3.0 beyond the edge, behind the rail and short of the pines,
        // which start at 5.
        if (p.location == Location::Snow) {
            p.shapes.Box({side * (p.edge + 1.8f), 0.25f, p.length * 0.5f}, {2.4f, 0.7f, p.length}, S::kGround, kWhite);
        }
    }
}

void AddTree(Piece& p, const Vector3& at, float scale) {
    p.shapes.Column(at, 0.3f * scale, 2.6f * scale, S::kTrunk, p.palette.trunk, 6);
    p.shapes.Ball({at.x, at.y + 4.0f * scale, at.z}, Vector3{4.4f, 4.0f, 4.4f} * scale, S::kFoliage, p.palette.foliage);
}

// The tiers overlap so that no gap shows between them: at scale 1 the first cone spans 1.0 to 3.8,
// the second starts at 2.7 and the third at 4.2, ending at 7.0. The trunk stops at 1.4, inside the
// lowest cone.
void AddPine(Piece& p, const Vector3& at, float scale) {
    p.shapes.Column(at, 0.3f * scale, 1.4f * scale, S::kTrunk, p.palette.trunk, 6);
    const float radii[] = {2.3f, 1.8f, 1.2f};
    const float bases[] = {1.0f, 2.7f, 4.2f};
    for (int i = 0; i < 3; ++i) {
        p.shapes.Cone({at.x, at.y + bases[i] * scale, at.z}, radii[i] * scale, 2.8f * scale, S::kFoliage,
                      p.palette.foliage, 7);
    }
}

void AddCactus(Piece& p, const Vector3& at, float scale) {
    p.shapes.Column(at, 0.45f * scale, 4.0f * scale, S::kFoliage, p.palette.foliage, 7);
    for (const float side : {-1.0f, 1.0f}) {
        // The foot of the upright arm. The box below reaches from 0.05 to 0.95 out at scale 1, so
        // it joins the stem to this point at 0.9.
        const Vector3 arm{at.x + side * 0.9f * scale, at.y + 1.6f * scale, at.z};
        p.shapes.Box({at.x + side * 0.5f * scale, arm.y, at.z}, Vector3{0.9f, 0.5f, 0.5f} * scale, S::kFoliage,
                     p.palette.foliage);
        p.shapes.Column(arm, 0.3f * scale, 1.5f * scale, S::kFoliage, p.palette.foliage, 6);
    }
}

void AddRoadside(Piece& p, RoadPieceKind kind, int variant) {
    // The factors keep neighbouring combinations on different seeds. Both sides draw from this one
    // sequence, so left and right differ, and an added or removed draw changes everything placed
    // after it.
    Scatter scatter(static_cast<std::uint32_t>(static_cast<int>(p.location) * 977 + static_cast<int>(kind) * 131 +
                                               variant * 7919));
    for (const float side : {-1.0f, 1.0f}) {
        if (p.location == Location::City) {
            // A street of blocks behind the sidewalk, with trees along the kerb.
            float z = 0.0f;
            while (z < p.length) {
                const float width = scatter.Next(14.0f, 24.0f);
                const float height = scatter.Next(12.0f, 42.0f);
                const float depth = 16.0f;
                // The last block is cut at the end of the piece. At length 90 with z = 80 and
                // width 20, w is 10 and the box spans 80.5 to 89.5; the 1 taken off leaves a gap
                // between neighbours.
                const float w = std::min(width, p.length - z);
                p.shapes.Box({side * (p.edge + kSidewalk + depth * 0.5f + 1.0f), height * 0.5f, z + w * 0.5f},
                             {depth, height, w - 1.0f}, S::kFacade, kWhite);
                // Stepping by the uncut width carries z to or past the end after a cut block,
                // which ends the loop.
                z += width;
            }
            // These trees use no random draws. At length 90 they stand at 8, 30.5, 53 and 75.5,
            // raised by 0.25 to the top of the sidewalk.
            for (float t = 8.0f; t < p.length; t += 22.5f) AddTree(p, {side * (p.edge + 1.2f), 0.25f, t}, 0.7f);
            continue;
        }
        const int count = p.location == Location::Desert ? 4 : 7;
        for (int i = 0; i < count; ++i) {
            // Braces evaluate left to right, so x is drawn before z. At 5 or more beyond the edge,
            // trunks and stems stay clear of the barrier.
            const Vector3 at{side * (p.edge + scatter.Next(5.0f, 40.0f)), 0.0f, scatter.Next(0.0f, p.length)};
            const float scale = scatter.Next(0.8f, 1.4f);
            switch (p.location) {
                case Location::Highway: AddTree(p, at, scale); break;
                case Location::Snow: AddPine(p, at, scale); break;
                case Location::Desert:
                    if (i % 2 == 0) {
                        AddCactus(p, at, scale);
                    } else {
                        const float s = scatter.Next(1.5f, 4.5f);
                        // The rock is sunk a little so that it does not hover: with s = 2 it spans
                        // from -0.1 to 1.5 in height.
                        p.shapes.Box({at.x, s * 0.35f, at.z}, {s * 1.4f, s * 0.8f, s}, S::kRock, p.palette.rock,
                                     Quaternion::Euler(0.0f, scatter.Next(0.0f, 90.0f), 0.0f));
                    }
                    break;
                // Not reached, since the city has already continued above; it completes the
                // switch.
                case Location::City: break;
            }
        }
    }
}

void AddLamps(Piece& p) {
    for (const float z : kLampZs) {
        for (const float side : {-1.0f, 1.0f}) {
            const float post = side * (p.edge + 0.6f);
            p.shapes.Column({post, 0.0f, z}, 0.12f, kLampHeight, S::kBarrier, p.palette.barrier, 6);
            p.shapes.Box({post - side * 1.1f, kLampHeight - 0.1f, z}, {2.2f, 0.15f, 0.15f}, S::kBarrier, p.palette.barrier);
            // The head hangs 2.0 inward from the post, which is 1.4 inside the edge. LampPositions
            // uses that same 1.4 and puts the light at 8.0, just under the head's lower face at
            // 8.15.
            p.shapes.Box({post - side * 2.0f, kLampHeight - 0.25f, z}, {0.9f, 0.2f, 0.5f}, S::kLamp, kWhite);
        }
    }
}

void AddGantry(Piece& p) {
    const float z = p.length * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        p.shapes.Column({side * (p.edge + 0.6f), 0.0f, z}, 0.25f, 8.0f, S::kBarrier, p.palette.barrier, 8);
        p.shapes.Box({side * p.edge * 0.45f, 7.0f, z - 0.45f}, {p.edge * 0.8f, 2.6f, 0.15f}, S::kSign, p.palette.sign);
        // The white plate is slightly larger and 0.05 further along than the panel, so a rider
        // coming from z = 0 sees it as a border.
        p.shapes.Box({side * p.edge * 0.45f, 7.0f, z - 0.4f}, {p.edge * 0.82f, 2.8f, 0.1f}, S::kSign, kWhite);
    }
    p.shapes.Box({0.0f, 8.6f, z}, {2.0f * p.edge + 1.6f, 0.6f, 0.6f}, S::kBarrier, p.palette.barrier);
}

// Heights are chosen to meet: the pillars rise from 0 to 7.1, the deck lies from 7.1 to 8.5 and
// the parapets stand on it up to 9.5, flush with its sides.
void AddOverpass(Piece& p) {
    const float z = p.length * 0.5f;
    const float span = 2.0f * p.edge + 40.0f;
    p.shapes.Box({0.0f, 7.8f, z}, {span, 1.4f, 12.0f}, S::kConcrete, p.palette.concrete);
    for (const float dz : {-5.85f, 5.85f}) {
        p.shapes.Box({0.0f, 9.0f, z + dz}, {span, 1.0f, 0.3f}, S::kConcrete, p.palette.concrete * 0.9f);
    }
    for (const float side : {-1.0f, 1.0f}) {
        p.shapes.Box({side * (p.edge + 1.6f), 3.55f, z}, {1.2f, 7.1f, 4.0f}, S::kConcrete, p.palette.concrete * 0.85f);
    }
}

void AddLandmark(Piece& p, int variant) {
    // Even variants put the landmark on the +x side, odd ones on the -x side.
    const float side = variant % 2 == 0 ? 1.0f : -1.0f;
    const float z = p.length * 0.5f;
    switch (p.location) {
        case Location::Highway:
            for (const float dz : {-4.5f, 4.5f}) {
                p.shapes.Column({side * (p.edge + 14.0f), 0.0f, z + dz}, 0.25f, 9.0f, S::kBarrier, p.palette.barrier, 6);
            }
            p.shapes.Box({side * (p.edge + 14.0f), 10.5f, z}, {0.3f, 5.0f, 13.0f}, S::kSign, kBillboard);
            // The stripe touches the board's face towards the road; multiplying by side keeps it
            // on that face whichever side the board stands on.
            p.shapes.Box({side * (p.edge + 13.8f), 10.5f, z}, {0.1f, 1.2f, 9.0f}, S::kSign, kWhite);
            break;
        case Location::Desert:
            p.shapes.Box({side * (p.edge + 55.0f), 9.0f, z}, {40.0f, 18.0f, 70.0f}, S::kRock, p.palette.rock);
            p.shapes.Box({side * (p.edge + 58.0f), 22.0f, z + 4.0f}, {28.0f, 8.0f, 44.0f}, S::kRock, p.palette.rock * 0.92f);
            break;
        case Location::City:
            // At 80 high it rises out of the street blocks, which end at 42, and it stands partly
            // within their row.
            p.shapes.Box({side * (p.edge + kSidewalk + 13.0f), 40.0f, z}, {22.0f, 80.0f, 22.0f}, S::kFacade, kWhite);
            break;
        case Location::Snow:
            p.shapes.Cone({side * (p.edge + 80.0f), 0.0f, z}, 48.0f, 62.0f, S::kRock, p.palette.rock, 9);
            // The cap starts at 40 and is 22 tall, so its tip meets the mountain's at 62.
            p.shapes.Cone({side * (p.edge + 80.0f), 40.0f, z}, 17.0f, 22.0f, S::kGround, kWhite, 9);
            break;
    }
}

// Walls rise in three steps of 3, 6 and 9 towards the tunnel. Each step is 1 wider and its centre
// 0.5 further out, so the inner face stays 1.0 beyond the edge: 2.5 - 1.5, 3.0 - 2.0 and 3.5 -
// 2.5.
void AddApproach(Piece& p) {
    const int wallSlot = HasRockyHills(p.location) ? S::kRock : S::kConcrete;
    const Color wall = HasRockyHills(p.location) ? p.palette.rock : p.palette.concrete;
    for (int i = 0; i < 3; ++i) {
        const float height = 3.0f + 3.0f * static_cast<float>(i);
        const float z = p.length * (static_cast<float>(i) + 0.5f) / 3.0f;
        for (const float side : {-1.0f, 1.0f}) {
            p.shapes.Box({side * (p.edge + 2.5f + 0.5f * static_cast<float>(i)), height * 0.5f, z},
                         {3.0f + static_cast<float>(i), height, p.length / 3.0f}, wallSlot, wall);
        }
    }
}

void AddTube(Piece& p, RoadPieceKind kind) {
    const float l = p.length;
    for (const float side : {-1.0f, 1.0f}) {
        p.shapes.Box({side * (p.edge + 0.5f), kTubeHeight * 0.5f, l * 0.5f}, {1.0f, kTubeHeight, l}, S::kConcrete,
                     p.palette.concrete);
        for (float z = kTunnelFixtureSpacing * 0.5f; z < l; z += kTunnelFixtureSpacing) {
            p.shapes.Box({side * (p.edge - 0.8f), kTubeHeight - 0.2f, z}, {0.5f, 0.15f, 1.6f}, S::kLamp, kWhite);
        }
    }
    p.shapes.Box({0.0f, kTubeHeight + 0.4f, l * 0.5f}, {2.0f * p.edge + 2.0f, 0.8f, l}, S::kConcrete,
                 p.palette.concrete * 0.8f);
    // Rocky locations get a mass of rock from 9 to 35 in height, the others a slab from 8.8 to 10.
    const bool rocky = HasRockyHills(p.location);
    // The hill above the tube, or the street over the underpass.
    p.shapes.Box({0.0f, kTubeHeight + (rocky ? 14.0f : 1.4f), l * 0.5f}, {2.0f * p.edge + (rocky ? 120.0f : 60.0f), rocky ? 26.0f : 1.2f, l},
                 rocky ? S::kRock : S::kConcrete, rocky ? p.palette.rock : p.palette.concrete);
    const bool portalAtStart = kind == RoadPieceKind::TunnelEntry;
    const bool portalAtEnd = kind == RoadPieceKind::TunnelExit;
    for (const bool atStart : {true, false}) {
        if ((atStart && !portalAtStart) || (!atStart && !portalAtEnd)) continue;
        // The portal is 2 thick, so a centre 1 in from the end keeps it within the piece. An
        // inside piece gets none, an entry or exit just one.
        const float z = atStart ? 1.0f : l - 1.0f;
        for (const float side : {-1.0f, 1.0f}) {
            p.shapes.Box({side * (p.edge + 1.0f + 30.0f), 9.0f, z}, {60.0f, 18.0f, 2.0f}, S::kConcrete, p.palette.concrete);
        }
        // Fills the space over the opening from the tube's height of 8 up to 18, level with the
        // side walls' top.
        p.shapes.Box({0.0f, kTubeHeight + 5.0f, z}, {2.0f * p.edge + 2.0f, 10.0f, 2.0f}, S::kConcrete, p.palette.concrete);
    }
}

}  // namespace

// The approach does not count as a tube: it is open to the sky and keeps its ground and barriers.
// RoadBuilder also uses this to light tubes at any hour.
bool RoadPieceMeshes::IsTube(RoadPieceKind kind) {
    return kind == RoadPieceKind::TunnelEntry || kind == RoadPieceKind::TunnelInside || kind == RoadPieceKind::TunnelExit;
}

std::shared_ptr<engine::Mesh> RoadPieceMeshes::Build(Location location, RoadPieceKind kind, int variant, float length) {
    Piece p{location, LocationPaletteTable::For(location), length, RoadBlockTable::HalfPavedWidth(location), {}};
    const bool tube = IsTube(kind);
    p.shapes.Add(*engine::MeshFactory::RoadStrip(2.0f * p.edge, length, 6, 12.0f), S::kRoad);
    AddGround(p, tube);
    if (!tube) AddBarriers(p);
    // The approach has no roadside because its own walls stand where the planting would begin.
    if (!tube && kind != RoadPieceKind::TunnelApproach) AddRoadside(p, kind, variant);
    switch (kind) {
        case RoadPieceKind::Straight: break;
        case RoadPieceKind::Lamps: AddLamps(p); break;
        case RoadPieceKind::Signs: AddGantry(p); break;
        case RoadPieceKind::Overpass: AddOverpass(p); break;
        case RoadPieceKind::Landmark: AddLandmark(p, variant); break;
        case RoadPieceKind::TunnelApproach: AddApproach(p); break;
        case RoadPieceKind::TunnelEntry:
        case RoadPieceKind::TunnelInside:
        case RoadPieceKind::TunnelExit: AddTube(p, kind); break;
    }
    return p.shapes.Build("road piece");
}

// Empty for kinds that are neither lamp pieces nor tubes. Tube lights start half a spacing in:
// 11.25, 33.75, 56.25 and 78.75 at length 90.
std::vector<Vector3> RoadPieceMeshes::LampPositions(Location location, RoadPieceKind kind, float length) {
    const float edge = RoadBlockTable::HalfPavedWidth(location);
    std::vector<Vector3> lamps;
    if (kind == RoadPieceKind::Lamps) {
        for (const float z : kLampZs) {
            for (const float side : {-1.0f, 1.0f}) lamps.push_back({side * (edge - 1.4f), kLampHeight - 0.5f, z});
        }
    } else if (IsTube(kind)) {
        for (float z = kTunnelLightSpacing * 0.5f; z < length; z += kTunnelLightSpacing) {
            lamps.push_back({0.0f, kTubeHeight - 0.6f, z});
        }
    }
    return lamps;
}

// The list has to follow the Slot enum entry by entry, as shapes refer to materials by index
// alone. Only the road entry depends on night.
std::vector<std::shared_ptr<engine::Material>> RoadPieceMeshes::Materials(const WorldMaterials& m, bool night) {
    return {night ? m.roadNight : m.roadDay, m.ground, m.barrier, m.concrete, m.foliage, m.trunk, m.rock, m.sign,
            m.lampGlow, m.facade};
}

}  // namespace game
