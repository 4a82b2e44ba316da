/*
 * Builds a pool of traffic vehicles and sends them onto the road ahead of the bike, up to a limit
 * on how many are active. Start needs the bike first, then a usable road block, then the limit and
 * the pool. Spawning waits until the warm-up is marked as done. After that the physics step makes
 * spawn attempts, at first on a timer and later continuously, and hands each chosen vehicle its
 * lane through ResetForSpawn. Driving vehicles query the same pool for free lanes and for the
 * vehicle ahead, and they change the active count themselves.
 */
#include "game/ride/traffic/TransportCorporation.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/common/RideLookup.h"
#include "game/ride/traffic/AutoPilot.h"
#include "game/ride/traffic/ListTransporters.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

engine::Random& TrafficRandom() { return engine::Random::Stream("traffic"); }

// Every 8th to 14th same-direction vehicle becomes a lane changer; the number is drawn again after
// each one.
int DrawLaneChangePeriod() { return TrafficRandom().RangeInclusive(8, 14); }

// Margin beyond a vehicle's front length within which its lane counts as taken.
constexpr float kLaneClearance = 30.0f;
// Where a vehicle waits to be shown during the warm-up: above the road, out of view.
const engine::Vector3 kWarmUpPosition{0.0f, 100.0f, 100.0f};
constexpr float kWarmUpWait = 0.0005f;
// Endless density: five a kilometre ridden.
constexpr float kEndlessDensityPerMetre = 5.0f / 1000.0f;

}  // namespace

int TransportCorporation::TrafficBudget(const RoadBlock& block, float bikeTopSpeedKmh, Mode mode, int relaxDensity,
                                        int careerMinTraffic) {
    // Starts from one vehicle per lane, with 3 standing in for the missing side of a one-way road.
    // Slower bikes get more: two lanes each way and a top speed of 180 give 4 + 2 = 6, while 320
    // gives 3.
    int budget = static_cast<int>(block.lanes.size()) +
                 (block.hasOppositeLanes ? static_cast<int>(block.oppositeLanes.size()) : 3);
    const float s = bikeTopSpeedKmh;
    if (s < 150.0f) {
        budget += 3;
    } else if (s < 200.0f) {
        budget += 2;
    } else if (s < 250.0f) {
        budget += 1;
    } else if (s > 299.0f) {
        budget -= 1;
    }
    // Relax and Career replace the sum above altogether. The division drops the remainder, so a
    // density of 60 gives 10 and one below 6 gives no traffic.
    if (mode == Mode::Relax) budget = relaxDensity / 6;
    if (mode == Mode::Career) budget = careerMinTraffic;
    return budget;
}

int TransportCorporation::EndlessLimit(float densityLevel) {
    if (densityLevel > 20.0f) return TrafficRandom().RangeInclusive(10, 13);
    if (densityLevel > 10.0f) return TrafficRandom().RangeInclusive(7, 9);
    if (densityLevel > 5.0f) return 6;
    return 4;
}

void TransportCorporation::Start() {
    // Comes first because each pooled vehicle is handed this bike. Without one the pool stays
    // empty and nothing is spawned.
    playerBike = FindPlayerBike();
    if (!playerBike) {
        engine::Log::Error(std::string(WorldTexts::kNoPlayerBikeError) + WorldTexts::kNoTrafficSuffix);
        return;
    }
    laneChangePeriod = DrawLaneChangePeriod();
    // Keeps a block that was already selected, and must come before the limit, which counts its
    // lanes.
    if (!roadBlock.IsUsable()) UseFirstUsableBlock();
    maxActiveVehicles = TrafficBudget(roadBlock, playerBike->maxSpeed * RideSettings::speedFactor, RideSettings::mode,
                                      RideSettings::trafficDensity, RideSettings::careerMinTraffic);
    BuildPool();
    // Starts the timer full, so the first spawn attempt does not wait out an interval.
    spawnTimer = spawnInterval;
    if (!RideSettings::trafficWarmedUp) StartRoutine(WarmUpTraffic());
}

void TransportCorporation::BuildPool() {
    ListTransporters* list = ListTransporters::GetInstance();
    const std::vector<std::string> paths = list->trafficTemplatesHighGfx;
    if (paths.empty()) {
        engine::Log::Error(WorldTexts::kNoTrafficTemplatesError);
        return;
    }
    for (const std::string& path : paths) AddPooledVehicle(path);
    // The free-vehicle search looks at all but one vehicle: a pool of one would never spawn.
    if (trafficPool.size() == 1) {
        engine::Log::Warning(WorldTexts::kSingleTrafficTemplateWarning);
        for (const std::string& path : paths) {
            // Stops at the first success, which brings the pool to two, the least that
            // GetFreeVehicle accepts.
            if (AddPooledVehicle(path)) break;
        }
    }
}

// A failure adds nothing to the pool, so the index of each vehicle still equals its slot.
bool TransportCorporation::AddPooledVehicle(const std::string& templatePath) {
    engine::Object* object = engine::Templates::IsRegistered(templatePath)
                                 ? engine::Object::Instantiate(templatePath)
                                 : nullptr;
    AutoPilot* driver = object ? object->GetComponent<AutoPilot>() : nullptr;
    if (!driver) {
        engine::Log::Error(std::string(WorldTexts::kTrafficTemplateFailedError) + templatePath);
        if (object) engine::Object::Destroy(object);
        return false;
    }
    TrafficVehicle vehicle;
    vehicle.vehicleObject = object;
    vehicle.vehicleTransform = &object->transform();
    vehicle.vehicleCollider = object->GetComponent<engine::Collider>();
    vehicle.autoPilot = driver;
    driver->isOnOppositeLane = false;
    driver->laneId = 0;
    driver->occupyingLaneId = -1;
    // Taken before push_back, so it is the slot the vehicle is about to get. FindVehicleAhead uses
    // it to look up the asking vehicle and to leave it out.
    driver->trafficIndex = static_cast<int>(trafficPool.size());
    driver->SetBike(playerBike.Get());
    driver->Deactivate(false);
    trafficPool.push_back(vehicle);
    return true;
}

engine::Routine TransportCorporation::WarmUpTraffic() {
    for (std::size_t i = 0; i < trafficPool.size(); ++i) {
        engine::Object* object = trafficPool[i].vehicleObject.Get();
        if (!object) continue;
        object->transform().SetLocalPosition(kWarmUpPosition);
        object->SetActive(true);
        // Gives up control while the vehicle is switched on; without the wait it would be shown
        // and parked again in one go.
        co_await engine::WaitForSeconds{kWarmUpWait};
        if (AutoPilot* driver = trafficPool[i].autoPilot.Get()) driver->Deactivate(false);
    }
    // Opens the gate in FixedUpdate. It lives in the ride settings, so Start skips the warm-up if
    // it is already set.
    RideSettings::trafficWarmedUp = true;
}

void TransportCorporation::FixedUpdate() {
    if (RideSettings::raceState == RaceState::Finished || !RideSettings::trafficWarmedUp) return;
    UpdateDensity();
    if (continuousSpawn) {
        SpawnVehicle();
        return;
    }
    spawnTimer += engine::Time::deltaTime;
    if (spawnTimer > spawnInterval) {
        SpawnVehicle();
        spawnTimer = 0.0f;
        // The interval shrinks after each timed attempt, even one that found no place: 0.5 goes to
        // 0.3, 0.1 and then below zero. From then on an attempt is made at each physics step and
        // the active limit alone holds traffic back.
        spawnInterval -= 0.2f;
    }
    if (spawnInterval <= 0.0f) continuousSpawn = true;
}

void TransportCorporation::UpdateDensity() {
    if (RideSettings::mode != Mode::Endless) return;
    if (BikeController* bike = playerBike.Get()) {
        // At z = 2000 the level is 10. A negative position counts as zero, and without a bike the
        // last level stays.
        endlessDensityLevel = std::max(0.0f, bike->GetPositionZ()) * kEndlessDensityPerMetre;
    }
    // Drawn again at each physics step, so above level 10 the limit varies within its range and
    // the active count can climb to the upper end.
    maxActiveVehicles = EndlessLimit(endlessDensityLevel);
}

// Copies the block, so the list stays unchanged. A block that has the name but is not usable is
// passed over, and if none fits the first usable one is taken.
void TransportCorporation::SelectRoadBlock(std::string_view name) {
    for (const RoadBlock& block : ListTransporters::GetInstance()->trafficSegmentTypes) {
        if (block.segmentName == name && block.IsUsable()) {
            roadBlock = block;
            return;
        }
    }
    engine::Log::Error(std::string(WorldTexts::kUnknownRoadBlockError) + std::string(name));
    UseFirstUsableBlock();
}

void TransportCorporation::UseFirstUsableBlock() {
    for (const RoadBlock& block : ListTransporters::GetInstance()->trafficSegmentTypes) {
        if (block.IsUsable()) {
            roadBlock = block;
            return;
        }
    }
    engine::Log::Error(WorldTexts::kNoUsableRoadBlockError);
}

bool TransportCorporation::IsLaneFree(int lane, bool opposite, float z) const {
    for (const TrafficVehicle& vehicle : trafficPool) {
        const AutoPilot* other = vehicle.autoPilot.Get();
        if (!other || !other->isActive || other->isOnOppositeLane != opposite) continue;
        // A vehicle changing lanes takes up both the lane it leaves and the one it enters.
        if (other->laneId != lane && other->occupyingLaneId != lane) continue;
        // A vehicle with a front length of 5 blocks 35 units either way: one at 500 makes the lane
        // taken for z between 465 and 535.
        const float reach = other->frontLength + kLaneClearance;
        const float otherZ = other->GetLocalZ();
        if (otherZ > z - reach && otherZ < z + reach) return false;
    }
    return true;
}

VehicleAhead TransportCorporation::FindVehicleAhead(int ownIndex, int lane, int secondLane, float z) const {
    const bool ownDirection = (ownIndex >= 0 && ownIndex < static_cast<int>(trafficPool.size()) &&
                               trafficPool[ownIndex].autoPilot)
                                  ? trafficPool[ownIndex].autoPilot->isOnOppositeLane
                                  : false;
    VehicleAhead nearest;
    bool found = false;
    for (const TrafficVehicle& vehicle : trafficPool) {
        const AutoPilot* other = vehicle.autoPilot.Get();
        if (!other || !other->isActive || other->trafficIndex == ownIndex) continue;
        if (other->isOnOppositeLane != ownDirection) continue;
        const bool inLane = other->laneId == lane || other->occupyingLaneId == lane;
        // The test for -1 is needed because vehicles that are not changing lanes also hold -1 in
        // occupyingLaneId and would all match.
        const bool inSecond = secondLane >= 0 && (other->laneId == secondLane || other->occupyingLaneId == secondLane);
        if (!inLane && !inSecond) continue;
        const engine::Transform* placed = vehicle.vehicleTransform.Get();
        const float otherZ = placed ? placed->position().z : other->GetLocalZ();
        const float rear = otherZ - other->frontLength;
        const float front = otherZ + other->frontLength;
        // An overlap ends the search at once: with z at 100, a vehicle centred at 103 with a front
        // length of 5 spans 98 to 108 and blocks.
        if (rear < z && z < front) return {0.0f, other->curSpeed, true};
        if (rear >= z || front == z) {
            const float gap = rear - z;
            // Keeps the smallest gap; found lets the first candidate in whatever the default gap
            // is.
            if (!found || gap < nearest.gap) {
                nearest = {gap, other->curSpeed, false};
                found = true;
            }
        }
    }
    return nearest;
}

TrafficVehicle* TransportCorporation::GetFreeVehicle() {
    const int count = static_cast<int>(trafficPool.size());
    if (count < 2) return nullptr;
    const int start = TrafficRandom().RangeInclusive(0, count - 1);
    // All but one vehicle are examined: the pool is always larger than the busiest road needs.
    for (int i = 0; i < count - 1; ++i) {
        // Starts at a random slot and wraps round: with five vehicles and a start of 3 it looks at
        // 3, 4, 0 and 1. The returned pointer leads into the pool and holds only until the pool
        // grows.
        TrafficVehicle& vehicle = trafficPool[(start + i) % count];
        if (vehicle.autoPilot && !vehicle.autoPilot->isActive) return &vehicle;
    }
    return nullptr;
}

void TransportCorporation::SpawnVehicle() {
    if (activeTrafficVehicleCount >= maxActiveVehicles) return;
    TrafficVehicle* vehicle = GetFreeVehicle();
    BikeController* bike = playerBike.Get();
    if (!vehicle || !bike) return;

    bool oncoming = false;
    if (roadBlock.hasOppositeLanes) {
        int same = 0;
        int opposite = 0;
        for (const TrafficVehicle& v : trafficPool) {
            if (!v.autoPilot || !v.autoPilot->isActive) continue;
            ++(v.autoPilot->isOnOppositeLane ? opposite : same);
        }
        // Oncoming is forced when fewer than a quarter of the active vehicles are: 1 against 4
        // forces it, 1 against 3 leaves it to an even draw.
        oncoming = 3 * opposite < same || TrafficRandom().Value() < 0.5f;
    }
    // Keeping left, the two lists swap roles on a two-way road.
    const bool swapped = GameSettings::driveOnLeft && roadBlock.hasOppositeLanes;
    const std::vector<float>& lanes = (oncoming != swapped) ? roadBlock.oppositeLanes : roadBlock.lanes;
    const int count = static_cast<int>(lanes.size());
    if (count == 0) return;

    const float z = bike->GetPositionZ() + spawnDistance;
    // Begins at a random lane and tries each one once, so the lowest index is not favoured.
    const int first = TrafficRandom().RangeInclusive(0, count - 1);
    int lane = -1;
    for (int i = 0; i < count; ++i) {
        const int candidate = (first + i) % count;
        if (IsLaneFree(candidate, oncoming, z)) {
            lane = candidate;
            break;
        }
    }
    if (lane < 0) return;

    bool laneChanger = false;
    // Oncoming vehicles never change lanes, so they are not counted. The check comes after a lane
    // was found, so failed attempts do not use up a turn.
    if (!oncoming && ++laneChangeCounter >= laneChangePeriod) {
        laneChanger = true;
        laneChangeCounter = 0;
        laneChangePeriod = DrawLaneChangePeriod();
    }
    // The lane index and its x come from the same list, which the vehicle relies on later when it
    // picks a neighbouring lane. This call also raises the active count.
    vehicle->autoPilot->ResetForSpawn(lane, oncoming, {lanes[lane], 0.0f, z}, laneChanger);
}

}  // namespace game
