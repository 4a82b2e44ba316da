// The traffic spawner: its budget, its lane questions, the pool it builds and how it paces and
// places each spawn.
#include "game/ride/traffic/TransportCorporation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RoadBlockTable.h"
#include "game/resources/TrafficTemplateTable.h"
#include "game/ride/traffic/AutoPilot.h"
#include "game/ride/traffic/ListTransporters.h"
#include "game/scenes/TrafficBuilder.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/RideWorldFixture.h"

namespace game {
namespace {

using testsupport::ErrorLog;

// Three lanes 4 apart, not two-way, and so with an empty list of opposite lanes.
RoadBlock OneWayThreeLanes() { return {"Three", {-4.0f, 0.0f, 4.0f}, 4.0f, false, {}}; }

TEST(TrafficBudgetTest, LanesAndTheBikesTopSpeedSetTheLimitOutsideRelaxAndCareer) {
    struct Case {
        const char* name;
        RoadBlock block;
        float topSpeedKmh;
        Mode mode;
        int relaxDensity;
        int careerMin;
        int expected;
    };
    const RoadBlock two = RoadBlockTable::TwoWay();
    // On three one-way lanes the limit falls from 9 to 8 at 150 km/h, to 7 at 200 and to 6 at 250;
    // it is still 6 at 299 and 5 at 299.5. Career raises 8 to its minimum of 9, while Time Trial
    // ignores the same minimum. Relax gives 5 for both 30 and 35 percent.
    const std::vector<Case> cases = {
        {"one-way 3 lanes at 180", OneWayThreeLanes(), 180.0f, Mode::TimeTrial, 30, 9, 8},
        {"the same bike in Career", OneWayThreeLanes(), 180.0f, Mode::Career, 30, 9, 9},
        {"two-way 2 + 2 at 180", two, 180.0f, Mode::TimeTrial, 30, 9, 6},
        {"just under 150", OneWayThreeLanes(), 149.9f, Mode::Endless, 30, 0, 9},
        {"exactly 150", OneWayThreeLanes(), 150.0f, Mode::Endless, 30, 0, 8},
        {"exactly 200", OneWayThreeLanes(), 200.0f, Mode::Endless, 30, 0, 7},
        {"exactly 250", OneWayThreeLanes(), 250.0f, Mode::Endless, 30, 0, 6},
        {"exactly 299", OneWayThreeLanes(), 299.0f, Mode::Endless, 30, 0, 6},
        {"299.5", OneWayThreeLanes(), 299.5f, Mode::Endless, 30, 0, 5},
        {"Relax at 30 percent", OneWayThreeLanes(), 180.0f, Mode::Relax, 30, 9, 5},
        {"Relax at 35 percent", OneWayThreeLanes(), 180.0f, Mode::Relax, 35, 9, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TransportCorporation::TrafficBudget(c.block, c.topSpeedKmh, c.mode, c.relaxDensity, c.careerMin),
                  c.expected)
            << c.name;
    }
}

TEST(TrafficBudgetTest, EndlessLimitRisesWithTheDensityLevel) {
    struct Case {
        float level;
        int lowest;
        int highest;
    };
    // Each limit belongs to the lower band: level 5 still gives 4 and 5.1 gives 6. From 10.1 on
    // the result is drawn from a range, 7 to 9 and then 10 to 13.
    for (const Case c : {Case{0.0f, 4, 4}, Case{5.0f, 4, 4}, Case{5.1f, 6, 6}, Case{10.0f, 6, 6}, Case{10.1f, 7, 9},
                         Case{20.0f, 7, 9}, Case{20.1f, 10, 13}}) {
        std::set<int> seen;
        // Two hundred draws make it all but certain that both ends of a range turn up; the set is
        // ordered, so its first and last entries are the lowest and highest limit seen.
        for (int i = 0; i < 200; ++i) seen.insert(TransportCorporation::EndlessLimit(c.level));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.level;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.level;
    }
}

// A spawner that never starts, with a pool of hand-placed vehicles.
class SpawnerTest : public testsupport::RideWorldFixture {
protected:
    void SetUp() override {
        RideWorldFixture::SetUp();
        engine::Object* holder = engine::Object::Create("Traffic");
        list = holder->AddComponent<ListTransporters>();
        spawner = holder->AddComponent<TransportCorporation>();
        // Found by the drivers, but never started: the tests place the pool themselves.
        spawner->SetEnabled(false);
    }

    // Makes a bare driver without a template and sets its fields by hand. It does not touch
    // activeTrafficVehicleCount, so a test that spawns has to set the count for the active
    // vehicles itself. x is 0 whatever the lane, since the lane questions go by laneId.
    AutoPilot* AddVehicle(int lane, bool opposite, float z, float frontLength = 5.0f, bool active = true) {
        engine::Object* object = engine::Object::Create("Vehicle");
        auto* driver = object->AddComponent<AutoPilot>();
        TrafficVehicle vehicle;
        vehicle.vehicleObject = object;
        vehicle.vehicleTransform = &object->transform();
        vehicle.autoPilot = driver;
        driver->trafficIndex = static_cast<int>(spawner->trafficPool.size());
        driver->laneId = lane;
        driver->isOnOppositeLane = opposite;
        driver->frontLength = frontLength;
        driver->isActive = active;
        object->transform().SetPosition({0.0f, 0.0f, z});
        spawner->trafficPool.push_back(vehicle);
        return driver;
    }

    ListTransporters* list = nullptr;
    TransportCorporation* spawner = nullptr;
};

TEST_F(SpawnerTest, LaneIsTakenStrictlyWithinFrontLengthPlusThirty) {
    AutoPilot* car = AddVehicle(1, false, 100.0f, 5.0f);
    struct Case {
        const char* name;
        int lane;
        bool opposite;
        float z;
        bool free;
    };
    // The car at 100 with a front length of 5 takes the road from 65 to 135, and the edges
    // themselves are free: 135 - 100 = 35 is not less than 5 + 30.
    const std::vector<Case> cases = {
        {"same lane, same z", 1, false, 100.0f, false},
        {"35 ahead of it: exactly at the edge", 1, false, 135.0f, true},
        {"35 behind it", 1, false, 65.0f, true},
        {"just inside", 1, false, 134.9f, false},
        {"another lane", 0, false, 100.0f, true},
        {"the other direction", 1, true, 100.0f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(spawner->IsLaneFree(c.lane, c.opposite, c.z), c.free) << c.name;

    car->occupyingLaneId = 2;
    EXPECT_FALSE(spawner->IsLaneFree(2, false, 100.0f)) << "the lane it moves into is taken too";
    car->isActive = false;
    EXPECT_TRUE(spawner->IsLaneFree(1, false, 100.0f)) << "a parked vehicle takes no lane";
}

TEST_F(SpawnerTest, VehicleAheadIsTheNearestRearOrAnOverlapAtOnce) {
    AddVehicle(0, false, 0.0f);            // 0: the asking vehicle, front at 5
    AutoPilot* near = AddVehicle(0, false, 30.0f);   // rear at 25
    AutoPilot* far = AddVehicle(0, false, 80.0f);    // rear at 75
    AutoPilot* other = AddVehicle(1, false, 20.0f);  // rear at 15, another lane
    AddVehicle(0, true, 12.0f);                      // oncoming: never ahead
    AddVehicle(0, false, -30.0f);                    // wholly behind
    near->curSpeed = 11.0f;
    far->curSpeed = 13.0f;
    other->curSpeed = 7.0f;

    // The arguments are the asking vehicle, its lane, the lane it is moving into (-1 for none) and
    // the z of its front. The nearest rear in lane 0 is 30 - 5 = 25, and 25 - 5 gives the gap of
    // 20.
    VehicleAhead ahead = spawner->FindVehicleAhead(0, 0, -1, 5.0f);
    EXPECT_FLOAT_EQ(ahead.gap, 20.0f);
    EXPECT_FLOAT_EQ(ahead.speed, 11.0f);
    EXPECT_FALSE(ahead.blocked);

    ahead = spawner->FindVehicleAhead(0, 0, 1, 5.0f);
    EXPECT_FLOAT_EQ(ahead.gap, 10.0f) << "the lane it moves into counts too";
    EXPECT_FLOAT_EQ(ahead.speed, 7.0f);

    // A front at 27 lies between the near vehicle's rear at 25 and its front at 35. The gap is
    // then given as 0, not as -2.
    ahead = spawner->FindVehicleAhead(0, 0, -1, 27.0f);
    EXPECT_TRUE(ahead.blocked) << "its front inside the vehicle ahead";
    EXPECT_FLOAT_EQ(ahead.gap, 0.0f);
    EXPECT_FLOAT_EQ(ahead.speed, 11.0f);

    // Lane 2 is empty. Nothing ahead is told by a very large gap and speed, so a caller can
    // compare them like real ones.
    ahead = spawner->FindVehicleAhead(0, 2, -1, 5.0f);
    EXPECT_FLOAT_EQ(ahead.gap, 999999.0f);
    EXPECT_FLOAT_EQ(ahead.speed, 999999.0f);
    EXPECT_FALSE(ahead.blocked);
}

TEST_F(SpawnerTest, FreeVehicleSearchLooksAtAllButOneVehicle) {
    AddVehicle(0, false, 0.0f, 5.0f, false);
    EXPECT_EQ(spawner->GetFreeVehicle(), nullptr) << "a pool of one has nothing to look at";

    AddVehicle(0, false, 0.0f, 5.0f, true);
    AddVehicle(0, false, 0.0f, 5.0f, true);
    // One parked vehicle among three: found unless it is the one left out.
    int found = 0;
    // The one left out changes from call to call. With an equal chance for each of the three,
    // about 40 of the 60 calls would find the parked vehicle, so both none and all would be wrong.
    for (int i = 0; i < 60; ++i) {
        if (TrafficVehicle* v = spawner->GetFreeVehicle()) {
            EXPECT_FALSE(v->autoPilot->isActive);
            ++found;
        }
    }
    EXPECT_GT(found, 0);
    EXPECT_LT(found, 60);
}

TEST_F(SpawnerTest, RoadBlockByNameFallsBackToTheFirstUsableBlockWithAnError) {
    // Broken has no lanes and HalfTwoWay is marked two-way without opposite lanes, so neither is
    // usable. Broken stands first in the list, which shows that the fallback goes to the first
    // usable block, not to the first one.
    list->trafficSegmentTypes = {{"Broken", {}, 4.0f, false, {}},
                                 RoadBlockTable::OneWay(),
                                 {"HalfTwoWay", {2.0f}, 4.0f, true, {}},
                                 RoadBlockTable::TwoWay()};
    struct Case {
        const char* name;
        const char* expected;
        bool error;
    };
    for (const Case c : {Case{RideTexts::kRoadBlockTwoWay, RideTexts::kRoadBlockTwoWay, false},
                         Case{RideTexts::kRoadBlockOneWay, RideTexts::kRoadBlockOneWay, false},
                         Case{"Nowhere", RideTexts::kRoadBlockOneWay, true},
                         Case{"Broken", RideTexts::kRoadBlockOneWay, true},
                         Case{"HalfTwoWay", RideTexts::kRoadBlockOneWay, true}}) {
        spawner->roadBlock = RoadBlock{};
        ErrorLog errors;
        spawner->SelectRoadBlock(c.name);
        EXPECT_EQ(spawner->roadBlock.segmentName, c.expected) << c.name;
        EXPECT_TRUE(spawner->roadBlock.IsUsable()) << c.name;
        EXPECT_EQ(!errors.texts().empty(), c.error) << c.name;
    }
}

TEST_F(SpawnerTest, SpawnTakesOnlyAFreeLaneAndWaitsWhenNoneIs) {
    BikeController* bike = MakeBike(0.0f, 1000.0f);
    spawner->playerBike = bike;
    spawner->roadBlock = {"Two", {-2.0f, 2.0f}, 4.0f, false, {}};
    spawner->maxActiveVehicles = 10;
    spawner->laneChangePeriod = 100;
    for (int i = 0; i < 6; ++i) AddVehicle(0, false, 0.0f, 5.0f, false);
    AddVehicle(0, false, 1250.0f);  // lane 0 taken at the spawn point
    spawner->activeTrafficVehicleCount = 1;
    // A single attempt may draw the taken lane or find no parked vehicle, so it gets up to 20 and
    // stops at the first success.
    for (int i = 0; i < 20; ++i) {
        spawner->SpawnVehicle();
        const int count = spawner->activeTrafficVehicleCount;
        if (count == 2) break;
    }
    ASSERT_EQ(spawner->activeTrafficVehicleCount, 2);
    int inLaneOne = 0;
    for (const TrafficVehicle& v : spawner->trafficPool) {
        // The bike is at 1000 and the spawn point 250 ahead. No step runs, so the vehicles still
        // stand at exactly 1250 and can be compared without a tolerance.
        if (!v.autoPilot->isActive || v.autoPilot->GetLocalZ() != 1250.0f) continue;
        if (v.autoPilot->laneId == 1) {
            ++inLaneOne;
            EXPECT_FLOAT_EQ(v.autoPilot->GetLocalX(), 2.0f);
        }
    }
    EXPECT_EQ(inLaneOne, 1);
    // Both lanes taken: every attempt leaves the vehicles parked.
    for (int i = 0; i < 20; ++i) spawner->SpawnVehicle();
    EXPECT_EQ(spawner->activeTrafficVehicleCount, 2);
}

TEST_F(SpawnerTest, TwoWayRoadSendsTheNextVehicleOncomingWhenFewAreOncoming) {
    BikeController* bike = MakeBike();
    spawner->playerBike = bike;
    spawner->roadBlock = RoadBlockTable::TwoWay();
    spawner->maxActiveVehicles = 100;
    spawner->laneChangePeriod = 100;
    // Four with the bike and one oncoming, far from the spawn point.
    for (int i = 0; i < 4; ++i) AddVehicle(i % 2, false, -1000.0f - 100.0f * i);
    // Four against one: the next spawn should go to the oncoming side. All five stand far behind
    // the spawn point, so none of them takes a lane there.
    AddVehicle(0, true, -2000.0f);
    spawner->activeTrafficVehicleCount = 5;
    AutoPilot* parked = AddVehicle(0, false, 0.0f, 5.0f, false);
    AddVehicle(0, false, 0.0f, 5.0f, true);  // the one the free-vehicle search may leave out
    for (int i = 0; i < 30 && !parked->isActive; ++i) spawner->SpawnVehicle();
    ASSERT_TRUE(parked->isActive);
    EXPECT_TRUE(parked->isOnOppositeLane);
    EXPECT_FLOAT_EQ(parked->GetLocalX(), RoadBlockTable::TwoWay().oppositeLanes[parked->laneId]);
}

TEST_F(SpawnerTest, KeepingLeftSwapsTheLanesOfTheTwoDirections) {
    GameSettings::driveOnLeft = true;
    BikeController* bike = MakeBike();
    spawner->playerBike = bike;
    spawner->roadBlock = RoadBlockTable::TwoWay();
    spawner->maxActiveVehicles = 100;
    spawner->laneChangePeriod = 100;
    for (int i = 0; i < 30; ++i) AddVehicle(0, false, 0.0f, 5.0f, false);
    // No step runs between the attempts, so the vehicles would all land at the same z, and a lane
    // is taken once it has one. The road has 2 + 2 lanes, so at most four of the 30 get out, and
    // the check at the end asks for two or more.
    for (int i = 0; i < 30; ++i) spawner->SpawnVehicle();
    int checked = 0;
    for (const TrafficVehicle& v : spawner->trafficPool) {
        if (!v.autoPilot->isActive) continue;
        const RoadBlock& b = spawner->roadBlock;
        const float expectedX = v.autoPilot->isOnOppositeLane ? b.lanes[v.autoPilot->laneId] : b.oppositeLanes[v.autoPilot->laneId];
        EXPECT_FLOAT_EQ(v.autoPilot->GetLocalX(), expectedX);
        ++checked;
    }
    EXPECT_GT(checked, 1);
}

// --- the pool and the pacing, from the scene's templates --------------------------------------------

class SpawnerStartTest : public testsupport::RideWorldFixture {
protected:
    TransportCorporation* BuildTraffic(std::vector<std::string> templates, float bikeTopSpeed = 60.0f) {
        bike = MakeBike();
        bike->maxSpeed = bikeTopSpeed;
        TrafficBuilder::RegisterTemplates();
        engine::Object* holder = engine::Object::Create("Traffic");
        // The holder stays inactive while the templates and road blocks are filled in, so the
        // spawner wakes with its lists in place. The road block is chosen before the first step,
        // the one that builds the pool.
        holder->SetActive(false);
        auto* list = holder->AddComponent<ListTransporters>();
        list->trafficTemplatesHighGfx = std::move(templates);
        list->trafficSegmentTypes = RoadBlockTable::ForLocation(Location::Highway);
        auto* spawner = holder->AddComponent<TransportCorporation>();
        holder->SetActive(true);
        // As the ride rules do while the scene wakes.
        spawner->SelectRoadBlock(RideTexts::kRoadBlockOneWay);
        return spawner;
    }

    static int ActiveCount(const TransportCorporation& spawner) {
        int active = 0;
        for (const TrafficVehicle& v : spawner.trafficPool) active += v.autoPilot->isActive ? 1 : 0;
        return active;
    }

    BikeController* bike = nullptr;
};

TEST_F(SpawnerStartTest, NoTemplatesIsAnErrorAndARideWithoutTraffic) {
    ErrorLog errors;
    TransportCorporation* spawner = BuildTraffic({});
    // Forty seconds of steps: the missing templates must neither stop the ride nor leave the
    // warm-up unfinished.
    for (int i = 0; i < 2000; ++i) StepOnce();
    EXPECT_FALSE(errors.texts().empty());
    EXPECT_TRUE(spawner->trafficPool.empty());
    EXPECT_EQ(spawner->activeTrafficVehicleCount, 0);
    EXPECT_TRUE(RideSettings::trafficWarmedUp);
}

TEST_F(SpawnerStartTest, TemplatesThatCannotBeBuiltLeaveNoBrokenVehicles) {
    ErrorLog errors;
    TransportCorporation* spawner = BuildTraffic({"Traffic/NoSuchVehicle", "Traffic/NoneEither"});
    for (int i = 0; i < 500; ++i) StepOnce();
    EXPECT_EQ(errors.texts().size(), 2u);
    EXPECT_TRUE(spawner->trafficPool.empty());
}

TEST_F(SpawnerStartTest, ASingleTemplateStillMakesAPoolThatSpawns) {
    TransportCorporation* spawner = BuildTraffic({TrafficTemplateTable::Rows()[0].templatePath});
    StepOnce();
    // One template gives two vehicles, because the search for a parked one leaves one out and a
    // pool of one would not spawn.
    ASSERT_EQ(spawner->trafficPool.size(), 2u);
    const bool spawned = engine::HeadlessDriver::RunUntil([&] { return spawner->activeTrafficVehicleCount > 0; }, 400,
                                                          engine::Time::fixedDeltaTime);
    EXPECT_TRUE(spawned);
}

TEST_F(SpawnerStartTest, WarmUpShowsEveryVehicleOnceOutOfViewBeforeAnySpawn) {
    TransportCorporation* spawner = BuildTraffic(TrafficTemplateTable::PoolPaths());
    StepOnce();
    const std::size_t poolSize = spawner->trafficPool.size();
    ASSERT_EQ(poolSize, TrafficTemplateTable::PoolPaths().size());
    std::set<const engine::Object*> shown;
    // The time limit ends the loop if the warm-up does not finish; the flag is then checked after
    // it. Vehicles shown here are active objects at a height of 99 or more, while their drivers
    // are still inactive.
    while (!RideSettings::trafficWarmedUp && engine::Time::time < 5.0f) {
        for (const TrafficVehicle& v : spawner->trafficPool) {
            if (!v.vehicleObject->activeSelf()) continue;
            shown.insert(v.vehicleObject.Get());
            EXPECT_GE(v.vehicleTransform->position().y, 99.0f) << "shown in view during the warm-up";
            EXPECT_FALSE(v.autoPilot->isActive);
        }
        EXPECT_EQ(spawner->activeTrafficVehicleCount, 0);
        StepOnce();
    }
    EXPECT_TRUE(RideSettings::trafficWarmedUp);
    EXPECT_EQ(shown.size(), poolSize);

    // A second ride of the same run does not warm up again.
    testsupport::ResetEngineState();
    // The flag is set after the reset and before the traffic is built, so that the spawner finds
    // it set when it starts. The pointers from the first ride are not used past this point.
    RideSettings::trafficWarmedUp = true;
    TransportCorporation* again = BuildTraffic(TrafficTemplateTable::PoolPaths());
    for (int i = 0; i < 5; ++i) {
        StepOnce();
        for (const TrafficVehicle& v : again->trafficPool) {
            if (v.vehicleObject->activeSelf()) {
                EXPECT_TRUE(v.autoPilot->isActive) << "shown without a spawn";
            }
        }
    }
}

TEST_F(SpawnerStartTest, AttemptsComeFasterUntilOneIsMadeEveryStep) {
    RideSettings::trafficWarmedUp = true;
    TransportCorporation* spawner = BuildTraffic(TrafficTemplateTable::PoolPaths());
    StepOnce();
    const float start = engine::Time::fixedTime;
    ASSERT_TRUE(engine::HeadlessDriver::RunUntil([&] { return spawner->continuousSpawn; }, 5000,
                                                 engine::Time::fixedDeltaTime));
    // The first attempt at the first step, then fourteen more 2.8 s down to 0.2 s apart, each
    // waiting for the step after its interval.
    const float elapsed = engine::Time::fixedTime - start;
    // The intervals add up to 2.8 + 2.6 + ... + 0.2 = 21.0 seconds. Waiting for the next step adds
    // up to 0.02 to each of the 14, at most 0.28, which gives 21.28 and stays under the limit of
    // 21.4.
    EXPECT_GT(elapsed, 21.0f);
    EXPECT_LT(elapsed, 21.4f);
    // The interval goes on shrinking past zero, and by then an attempt is made in each step.
    EXPECT_LT(spawner->spawnInterval, 0.0f);
}

}  // namespace
}  // namespace game
