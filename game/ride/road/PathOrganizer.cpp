#include "game/ride/road/PathOrganizer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/common/RideLookup.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"

namespace game {

namespace {

// Pieces in the row ahead of and under the bike.
constexpr int kRowLength = 4;
// A piece laid again within this many pieces would leave the row (or the piece just behind the
// bike) with a hole.
constexpr int kPiecesInView = kRowLength + 2;

engine::Random& RoadRandom() { return engine::Random::Stream("road"); }

void Hide(const engine::Ref<engine::Object>& piece) {
    if (engine::Object* p = piece.Get()) p->SetActive(false);
}

}  // namespace

bool PathOrganizer::IsInTunnelZone(float z) const {
    if (!hasTunnelAhead) return false;
    return z > tunnelCenterZ - tunnelHalfLength && z < tunnelCenterZ + tunnelHalfLength;
}

void PathOrganizer::Awake() {
    isMotorInTunnel = false;
    isMotorInTunnelShadow = false;
    hasTunnelAhead = false;
    recycleThreshold = roadLength * 0.5f;
    for (const RoadGroup& group : roadGroups) {
        Hide(group.startingRoadPart);
        Hide(group.endingRoadPart);
        for (const auto& piece : group.innerRoadParts) Hide(piece);
    }
    CheckRoadData();
}

void PathOrganizer::Start() {
    bike = FindPlayerBike();
    if (!bike) engine::Log::Error(WorldTexts::kNoPlayerBikeError);
    SetReverbZone(false);
    if (roadGroups.empty()) {
        engine::Log::Error(WorldTexts::kNoRoadGroupsError);
        return;
    }
    currentGroupIndex = ChooseFirstGroup();
    // The first group's starting piece and the three pieces after it, from the group's first
    // inner piece: with four or more inner pieces that is inner 0..2, and inner 3 comes next.
    groupStage = RoadGroupStage::Starting;
    currentLoop = 1;
    innerPartIndex = 0;
    activeRoadParts.clear();
    for (int i = 0; i < kRowLength; ++i) {
        engine::Object* piece = AppendNextPiece(static_cast<float>(i) * roadLength);
        if (!piece) break;
        activeRoadParts.emplace_back(piece);
    }
}

int PathOrganizer::ChooseFirstGroup() const {
    const int count = static_cast<int>(roadGroups.size());
    const int drawn = RoadRandom().RangeInclusive(0, count - 1);
    for (int i = 0; i < count; ++i) {
        const int index = (drawn + i) % count;
        if (!roadGroups[index].hasTunnel) return index;
    }
    engine::Log::Error(WorldTexts::kEveryGroupHasTunnelError);
    return drawn;
}

void PathOrganizer::FixedUpdate() {
    BikeController* rider = bike.Get();
    if (!rider || roadGroups.empty()) return;
    const float z = rider->GetPositionZ();
    if (RideSettings::raceState != RaceState::Finished && hasTunnelAhead) TrackTunnel(z);
    if (z <= recycleThreshold) return;

    engine::Object* appended = AppendNextPiece(recycleThreshold + 3.5f * roadLength);
    if (!appended) return;
    activeRoadParts.emplace_back(appended);
    if (static_cast<int>(activeRoadParts.size()) > kRowLength) {
        engine::Object* oldest = activeRoadParts.front().Get();
        activeRoadParts.erase(activeRoadParts.begin());
        // Only a bike far past the row parks the piece; otherwise it stays visible behind the bike
        // until it is laid again.
        const bool stillInRow = std::find(activeRoadParts.begin(), activeRoadParts.end(), oldest) != activeRoadParts.end();
        if (oldest && !stillInRow && z > 2.0f * recycleThreshold) {
            oldest->transform().SetPosition(parkingPosition);
            oldest->SetActive(false);
        }
    }
    recycleThreshold += roadLength;
}

void PathOrganizer::TrackTunnel(float z) {
    if (isMotorInTunnel) {
        const float exit = tunnelCenterZ + tunnelHalfLength;
        if (z > exit) {
            // A step that jumps from the tunnel's dark part straight past its exit must not
            // leave the bike in the shadow.
            isMotorInTunnel = false;
            isMotorInTunnelShadow = false;
            hasTunnelAhead = false;
            SetReverbZone(false);
        } else if (z > exit - tunnelShadowLength) {
            isMotorInTunnelShadow = false;
        }
    } else {
        const float entry = tunnelCenterZ - tunnelHalfLength;
        if (z > entry) {
            isMotorInTunnel = true;
            // A step that jumps over the whole shadow zone still darkens the tunnel.
            isMotorInTunnelShadow = true;
            SetReverbZone(true);
        } else if (z > entry - tunnelShadowLength) {
            isMotorInTunnelShadow = true;
        }
    }
}

engine::Object* PathOrganizer::AppendNextPiece(float z) {
    // Every piece of every group, once per loop, and each group's three stage changes: more
    // steps than that without a piece means the groups hold none.
    int steps = 3;
    for (const RoadGroup& group : roadGroups) {
        steps += 3 + static_cast<int>(group.innerRoadParts.size()) * std::max(group.loopCount, 1);
    }
    for (int i = 0; i < steps; ++i) {
        if (engine::Object* piece = TakeNextPiece(z)) {
            PlacePiece(*piece, z);
            return piece;
        }
    }
    engine::Log::Error(WorldTexts::kNoRoadPiecesError);
    return nullptr;
}

engine::Object* PathOrganizer::TakeNextPiece(float z) {
    if (currentGroupIndex < 0 || currentGroupIndex >= static_cast<int>(roadGroups.size())) currentGroupIndex = 0;
    const RoadGroup& group = roadGroups[currentGroupIndex];
    switch (groupStage) {
        case RoadGroupStage::Starting:
            innerPartIndex = 0;
            groupStage = RoadGroupStage::Inner;
            if (group.hasTunnel && !hasTunnelAhead) {
                hasTunnelAhead = true;
                tunnelCenterZ = z + tunnelDistanceToStartingRoad;
                isMotorInTunnel = false;
            }
            return group.startingRoadPart.Get();
        case RoadGroupStage::Inner: {
            const int count = static_cast<int>(group.innerRoadParts.size());
            // An index past the list (a group shorter than the row it starts) ends the run.
            engine::Object* piece =
                (innerPartIndex >= 0 && innerPartIndex < count) ? group.innerRoadParts[innerPartIndex].Get() : nullptr;
            if (innerPartIndex >= 0 && innerPartIndex < count - 1) {
                ++innerPartIndex;
            } else {
                innerPartIndex = 0;
                if (currentLoop < group.loopCount) {
                    ++currentLoop;
                } else {
                    groupStage = RoadGroupStage::Ending;
                    currentLoop = 1;
                }
            }
            return piece;
        }
        case RoadGroupStage::Ending:
            groupStage = RoadGroupStage::Starting;
            currentGroupIndex = (currentGroupIndex + 1) % static_cast<int>(roadGroups.size());
            currentLoop = 1;
            innerPartIndex = 0;
            return group.endingRoadPart.Get();
    }
    return nullptr;
}

void PathOrganizer::PlacePiece(engine::Object& piece, float z) {
    piece.transform().SetPosition({0.0f, terrainOffsetY, z});
    piece.SetActive(true);
}

void PathOrganizer::SetReverbZone(bool on) {
    SoundController* sound = ExistingInstance<SoundController>();
    if (!sound) return;
    if (engine::Object* zone = sound->reverbZone.Get()) zone->SetActive(on);
}

void PathOrganizer::CheckRoadData() const {
    // The pieces in the order they are laid over one round of every group.
    struct Laid {
        const engine::Object* piece;
        const RoadGroup* group;
    };
    std::vector<Laid> order;
    for (const RoadGroup& group : roadGroups) {
        order.push_back({group.startingRoadPart.Get(), &group});
        for (int loop = 0; loop < std::max(group.loopCount, 1); ++loop) {
            for (const auto& piece : group.innerRoadParts) order.push_back({piece.Get(), &group});
        }
        order.push_back({group.endingRoadPart.Get(), &group});
    }
    std::erase_if(order, [](const Laid& laid) { return laid.piece == nullptr; });
    const int count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i) {
        for (int ahead = 1; ahead < kPiecesInView; ++ahead) {
            if (order[(i + ahead) % count].piece == order[i].piece) {
                engine::Log::Error(std::string(WorldTexts::kPieceBackInViewError) + order[i].group->groupName);
                return;
            }
        }
    }
}

}  // namespace game
