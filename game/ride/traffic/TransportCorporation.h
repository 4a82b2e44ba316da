#pragma once
// The traffic of a ride: a pool of vehicles built once at the start, a limit on how many are
// active, and the pacing that activates parked vehicles ahead of the bike in a free lane. It also
// answers the drivers' lane questions: is a lane free at a z, and which vehicle is ahead.
//
// One per ride scene, reached through GetInstance.
// Works in: Start (budget, pool, warm-up), FixedUpdate.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/resources/GameTypes.h"
#include "game/resources/RoadBlock.h"
#include "game/ride/common/RideExecutionOrder.h"
#include "game/state/CreateSingleton.h"

namespace game {

class AutoPilot;
class BikeController;

// One pooled traffic vehicle.
struct TrafficVehicle {
    engine::Ref<engine::Object> vehicleObject;
    engine::Ref<engine::Transform> vehicleTransform;
    engine::Ref<engine::Collider> vehicleCollider;
    engine::Ref<AutoPilot> autoPilot;
};

// The answer of FindVehicleAhead; no vehicle ahead reads as 999999, 999999, not blocked.
struct VehicleAhead {
    float gap = 999999.0f;
    // The curSpeed of the vehicle ahead.
    float speed = 999999.0f;
    // The vehicle ahead overlaps the asking vehicle's front.
    bool blocked = false;
};

class TransportCorporation : public CreateSingleton<TransportCorporation> {
public:
    TransportCorporation() = default;
    // The pool and its vehicles belong to one ride; a copy would share them.
    TransportCorporation(const TransportCorporation&) = delete;

    int ExecutionOrder() const override { return RideExecutionOrder::kTransportCorporation; }

    // Once set, one spawn is attempted every physics step.
    bool continuousSpawn = false;
    // Seconds between timed attempts; 0.2 less after each.
    float spawnInterval = 3.0f;
    // A vehicle spawns this far ahead of the bike.
    float spawnDistance = 250.0f;
    // The lane layout in use (read by the bike, the rules and the drivers).
    RoadBlock roadBlock;
    // In template order.
    std::vector<TrafficVehicle> trafficPool;
    int activeTrafficVehicleCount = 0;
    // No spawn while activeTrafficVehicleCount is at least this.
    int maxActiveVehicles = 0;
    // Seconds since the last timed attempt.
    float spawnTimer = 0.0f;
    // Every this many same-direction spawns one vehicle is told to change lanes (drawn 8..14).
    int laneChangePeriod = 0;
    int laneChangeCounter = 0;
    engine::Ref<BikeController> playerBike;
    // Density value of the endless mode.
    float endlessDensityLevel = 0.0f;
    // Given to every horn.
    float dopplerLevel = 0.0f;
    // Horn sounds by VehicleKind: Car, Bus, Truck.
    std::array<std::shared_ptr<engine::AudioClip>, 3> hornClips;

    // The first usable block of the scene's list with this name becomes roadBlock. A name that
    // names no usable block (none, or one without lanes) is an error: the scene's first usable
    // block is taken instead, so that nobody reads an empty block.
    void SelectRoadBlock(std::string_view name);
    // False when an active vehicle of that direction holds or enters the lane near z.
    bool IsLaneFree(int lane, bool opposite, float z) const;
    // z is the asking vehicle's front; secondLane < 0 means none.
    VehicleAhead FindVehicleAhead(int ownIndex, int lane, int secondLane, float z) const;
    // A parked vehicle of the pool, or null.
    TrafficVehicle* GetFreeVehicle();
    // One spawn attempt.
    void SpawnVehicle();

    // The active-vehicle limit of a ride outside Endless: the road's lanes, adjusted by the
    // bike's top speed (km/h), or the mode's own figure in Relax and Career.
    static int TrafficBudget(const RoadBlock& block, float bikeTopSpeedKmh, Mode mode, int relaxDensity,
                             int careerMinTraffic);
    // The Endless limit for a density level.
    static int EndlessLimit(float densityLevel);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void UpdateDensity();
    engine::Routine WarmUpTraffic();
    void BuildPool();
    // Appends a parked vehicle built from the template; false when none could be built.
    bool AddPooledVehicle(const std::string& templatePath);
    void UseFirstUsableBlock();
};

}  // namespace game
