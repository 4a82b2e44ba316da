#pragma once
// The endless road: keeps four road pieces in a row ahead of and under the bike and, each time
// the bike passes a threshold, moves the next piece of the current group to the front. It tracks
// the tunnel zone of a group with a tunnel (inside, in its shadow, the reverb zone) and answers
// whether a z lies inside the tunnel.
//
// One per ride scene, reached through GetInstance.
// Works in: Awake (pieces hidden, first threshold), Start (first group placed), FixedUpdate.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/resources/RideTypes.h"
#include "game/ride/road/RoadGroup.h"
#include "game/state/CreateSingleton.h"

namespace game {

class BikeController;

class PathOrganizer : public CreateSingleton<PathOrganizer> {
public:
    // --- road data (scene values) ---
    // Length of every piece along z.
    float roadLength = 90.0f;
    // y of every placed piece.
    float terrainOffsetY = 0.0f;
    // From the placed starting piece to the tunnel's centre.
    float tunnelDistanceToStartingRoad = 0.0f;
    float tunnelHalfLength = 0.0f;
    // Length of the shadow zone before the entry and before the exit.
    float tunnelShadowLength = 0.0f;
    std::vector<RoadGroup> roadGroups;
    engine::Vector3 parkingPosition{5000.0f, 5000.0f, -5000.0f};

    // --- the row of pieces ---
    // Oldest first.
    std::vector<engine::Ref<engine::Object>> activeRoadParts;
    // Bike z at which the next piece is appended; half a piece on creation.
    float recycleThreshold = 0.0f;
    int currentGroupIndex = 0;
    // Run of the inner pieces within the group, from 1.
    int currentLoop = 1;
    int innerPartIndex = 3;
    RoadGroupStage groupStage = RoadGroupStage::Inner;

    // --- tunnel ---
    bool isMotorInTunnel = false;
    bool isMotorInTunnelShadow = false;
    // A tunnel zone is being tracked.
    bool hasTunnelAhead = false;
    float tunnelCenterZ = 0.0f;

    engine::Ref<BikeController> bike;

    // False when no tunnel is tracked.
    bool IsInTunnelZone(float z) const;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    // Moves the next piece of the group sequence to z (showing it) and advances the sequence;
    // null when the groups hold no piece at all.
    engine::Object* AppendNextPiece(float z);
    engine::Object* TakeNextPiece(float z);
    void PlacePiece(engine::Object& piece, float z);
    void TrackTunnel(float z);
    static void SetReverbZone(bool on);
    // Index of the group the ride starts with: never a tunnel group while there is another.
    int ChooseFirstGroup() const;
    void CheckRoadData() const;
};

}  // namespace game
