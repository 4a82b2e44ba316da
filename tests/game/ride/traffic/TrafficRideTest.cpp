// The traffic of whole rides: the location's road and traffic as the scene builds them, with a
// scripted rider weaving, speeding up and slowing down, and hooting now and then, checked at
// every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/resources/RideTexts.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/traffic/AutoPilot.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/scenes/RoadBuilder.h"
#include "game/scenes/TrafficBuilder.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "tests/support/RideWorldFixture.h"

namespace game {
namespace {

// One ride of the suite. The name becomes part of the test's name, so it has to be unique and free
// of spaces and punctuation.
struct RideCase {
    const char* name;
    Location location;
    TrafficDirection direction;
    bool keepLeft;
};

class TrafficRideTest : public testsupport::RideWorldFixture, public ::testing::WithParamInterface<RideCase> {};

// What a vehicle did in its current run.
struct VehicleRun {
    bool active = false;
    bool overtakeCounted = false;
    bool wasInPath = false;
    bool hootSeen = false;
    // The horn's play count is not reset here for a new run, so its value at the spawn is kept to
    // tell whether the horn sounded in this one.
    int hornPlaysAtSpawn = 0;
};

// Both lengths are measured from the centre, so two boxes meet when the distance on both axes is
// below the sum of the halves. The 1e-3 lets vehicles touch: with half widths of 1 and 1, centres
// 1.9995 apart are not an overlap.
bool Overlap(const AutoPilot& a, const AutoPilot& b) {
    const float dx = std::fabs(a.GetLocalX() - b.GetLocalX());
    const float dz = std::fabs(a.GetLocalZ() - b.GetLocalZ());
    return dx < a.halfWidth + b.halfWidth - 1e-3f && dz < a.frontLength + b.frontLength - 1e-3f;
}

TEST_P(TrafficRideTest, TrafficKeepsItsBudgetLanesAndDistanceAndTalksToTheBike) {
    const RideCase& ride = GetParam();
    RideSettings::mode = Mode::TimeTrial;
    RideSettings::location = ride.location;
    RideSettings::trafficDirection = ride.direction;
    GameSettings::driveOnLeft = ride.keepLeft;
    // A fixed seed keeps the random spawns the same from run to run, so a failure can be repeated.
    engine::Random::SetGlobalSeed(20240611);

    engine::Object* soundObject = engine::Object::Create("Sound");
    soundObject->SetActive(false);
    soundObject->AddComponent<SoundController>()->effectsMuted = false;
    soundObject->SetActive(true);
    BikeController* bike = MakeBike();
    bike->maxSpeed = 60.0f;
    RoadBuilder::Build(ride.location);
    TransportCorporation* spawner = TrafficBuilder::Build(ride.location);
    // The rules wake last, as in a ride scene where every object exists first: they choose the
    // road block of the location and direction. Their own scoring steps are left out.
    engine::Object* rulesObject = engine::Object::Create("Rules");
    rulesObject->SetActive(false);
    auto* rules = rulesObject->AddComponent<PlayManager>();
    rules->SetEnabled(false);
    rulesObject->SetActive(true);
    const bool twoWay = ride.direction == TrafficDirection::TwoWay;
    // The first step builds the pool. The object count and the pool size are read after it, and
    // the ride is checked against both at the end.
    StepOnce();
    const RoadBlock block = spawner->roadBlock;
    ASSERT_TRUE(block.IsUsable());
    const std::size_t objects = engine::SceneManager::GetActiveScene().objects().size();
    const std::size_t poolSize = spawner->trafficPool.size();
    ASSERT_GT(poolSize, 1u);

    // The rider's lanes: every lane of the road, oncoming ones included.
    std::vector<float> riderLanes = block.lanes;
    riderLanes.insert(riderLanes.end(), block.oppositeLanes.begin(), block.oppositeLanes.end());
    engine::Random& script = engine::Random::Stream("test rider");
    float x = riderLanes.front();
    float targetX = x;
    float z = 0.0f;

    std::vector<VehicleRun> runs(poolSize);
    std::map<int, int> spawnsOf;
    int overtakes = 0;
    int hoots = 0;
    const int steps = 15000;  // five minutes
    for (int step = 0; step < steps; ++step) {
        const float t = static_cast<float>(step) * engine::Time::fixedDeltaTime;
        // The speed swings between 29 and 55 in about 57 seconds, 72.5 to 137.5 km/h, so the rider
        // spends time on both sides of the 100 km/h that an overtake needs.
        bike->curSpeed = 42.0f + 13.0f * std::sin(t * 0.11f);
        if (step % 200 == 0) targetX = riderLanes[script.RangeInclusive(0, static_cast<int>(riderLanes.size()) - 1)];
        // At most 0.12 a step, 6 units a second: a move of 4 units takes 34 steps, so the rider
        // also spends time between lanes.
        x += std::clamp(targetX - x, -0.12f, 0.12f);
        z += bike->curSpeed * engine::Time::fixedDeltaTime;
        bike->isHorning = (step % 500) < 50;
        // Keeping left on a two-way road swaps the two tables. The bike's lane number is its
        // nearest lane in its own direction, even while it rides among oncoming traffic.
        const std::vector<float>& ownLanes = (GameSettings::driveOnLeft && twoWay) ? block.oppositeLanes : block.lanes;
        int nearest = 0;
        for (int i = 0; i < static_cast<int>(ownLanes.size()); ++i) {
            if (std::fabs(ownLanes[i] - x) < std::fabs(ownLanes[nearest] - x)) nearest = i;
        }
        bike->laneId = nearest;
        PlaceBike(*bike, x, z);
        const int overtakesBefore = rules->overtakeCount;
        StepOnce();

        int active = 0;
        int newlyCounted = 0;
        for (std::size_t i = 0; i < poolSize; ++i) {
            const AutoPilot& car = *spawner->trafficPool[i].autoPilot;
            VehicleRun& run = runs[i];
            if (!car.isActive) {
                run.active = false;
                continue;
            }
            ++active;
            if (!run.active) {
                // A new run: in a lane of its direction, ahead of the bike, with that lane clear.
                run = VehicleRun{true, false, false, false, car.hornSound->playCount()};
                ++spawnsOf[static_cast<int>(i)];
                const bool mirrored = GameSettings::driveOnLeft && twoWay;
                // The two flags cancel out: an oncoming vehicle on a road that keeps left gives
                // true and true, which picks block.lanes, and a vehicle going the bike's way there
                // picks oppositeLanes.
                const std::vector<float>& lanes = (car.isOnOppositeLane != mirrored) ? block.oppositeLanes : block.lanes;
                ASSERT_LT(car.laneId, static_cast<int>(lanes.size()));
                EXPECT_NEAR(car.GetLocalX(), lanes[car.laneId], 1e-4f);
                // The vehicle may already have moved in the step that spawned it, so 2 units of
                // play are allowed.
                EXPECT_NEAR(car.GetLocalZ(), z + spawner->spawnDistance, 2.0f);
                for (std::size_t j = 0; j < poolSize; ++j) {
                    const AutoPilot& other = *spawner->trafficPool[j].autoPilot;
                    // A lane is taken by the vehicles in it and by those moving into it. The
                    // spawner asks for 30 plus the front length; checking for 30 leaves room for
                    // the first step's movement.
                    if (j == i || !other.isActive || other.isOnOppositeLane != car.isOnOppositeLane) continue;
                    if (other.laneId != car.laneId && other.occupyingLaneId != car.laneId) continue;
                    EXPECT_GE(std::fabs(other.GetLocalZ() - car.GetLocalZ()), 30.0f) << "spawned into a taken lane";
                }
            }
            if (car.overtakeCounted && !run.overtakeCounted) ++newlyCounted;
            EXPECT_FALSE(run.overtakeCounted && !car.overtakeCounted) << "an overtake flag cleared within a run";
            run.overtakeCounted = car.overtakeCounted;

            for (std::size_t j = i + 1; j < poolSize; ++j) {
                const AutoPilot& other = *spawner->trafficPool[j].autoPilot;
                if (other.isActive) {
                    ASSERT_FALSE(Overlap(car, other)) << "two vehicles in one place at step " << step;
                }
            }

            if (car.isOnOppositeLane) {
                // The rays reach the bike's body when it is within 1.5 + 2 sideways and twice the
                // ray distance ahead.
                const float ahead = car.GetLocalZ() - z;
                const float reach = 2.0f * car.raycastDistance;
                // This box lies inside the rays' reach and demands a reaction; the larger one
                // below lies outside it, and a flash beyond that is an error. Sideways the rays
                // end at 3.5, so 3.3 must flash, 3.7 must not, and what lies between is left open.
                const bool inPath = std::fabs(car.GetLocalX() - x) < 3.3f && ahead > 0.0f && ahead < reach - 1.0f;
                if (inPath) {
                    EXPECT_TRUE(car.isFlashingHeadlights) << "no flash at a bike in its path";
                    EXPECT_GT(car.hornSound->playCount(), run.hornPlaysAtSpawn) << "no horn at a bike in its path";
                    if (!run.hootSeen) ++hoots;
                    run.hootSeen = true;
                    run.wasInPath = true;
                }
                const bool nearPath = std::fabs(car.GetLocalX() - x) < 3.7f && ahead > -1.5f && ahead < reach + 1.5f;
                if (car.isFlashingHeadlights && !run.wasInPath) {
                    EXPECT_TRUE(nearPath) << "flashed at nothing ";
                }
                // Once the bike has been near, a later flash may still be running, so the check
                // above is off for the rest of the run.
                if (nearPath) run.wasInPath = true;
            }
        }
        ASSERT_EQ(active, spawner->activeTrafficVehicleCount);
        ASSERT_LE(active, spawner->maxActiveVehicles);
        // The rules' counter must grow by the number of flags that went up in this step, which
        // catches a flag without a report as well as a double report.
        ASSERT_EQ(rules->overtakeCount - overtakesBefore, newlyCounted) << "an overtake reported twice";
        overtakes += newlyCounted;
    }
    int spawns = 0;
    int mostSpawns = 0;
    for (const auto& [index, count] : spawnsOf) {
        spawns += count;
        mostSpawns = std::max(mostSpawns, count);
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().objects().size(), objects) << "the ride made or lost objects";
    // More spawns than vehicles means that at least one was used twice; the next check asks for
    // one used three times.
    EXPECT_GT(spawns, static_cast<int>(poolSize)) << "parked vehicles were not used again";
    EXPECT_GE(mostSpawns, 3);
    EXPECT_GT(overtakes, 0);
    if (twoWay) {
        EXPECT_GT(hoots, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rides, TrafficRideTest,
                         ::testing::Values(RideCase{"HighwayOneWay", Location::Highway, TrafficDirection::OneWay, false},
                                           RideCase{"CityTwoWay", Location::City, TrafficDirection::TwoWay, false},
                                           RideCase{"SnowTwoWayKeepingLeft", Location::Snow, TrafficDirection::TwoWay, true}),
                         [](const ::testing::TestParamInfo<RideCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
