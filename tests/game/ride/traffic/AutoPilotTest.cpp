// The traffic driver: parking, close overtakes, following, lane changes, the bike's horn, the
// oncoming vehicles' horn and flashing, tunnel lights, shadows and signals.
#include "game/ride/traffic/AutoPilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/resources/RoadBlockTable.h"
#include "game/resources/TrafficTemplateTable.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/look/ClimateControl.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/traffic/ListTransporters.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/scenes/TrafficBuilder.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "tests/support/RideWorldFixture.h"

namespace game {
namespace {

// Seconds in one fixed step. Ride moves the bike by speed times this value before it steps the
// world, and the expected speeds are worked out with it, so it has to match the step StepOnce
// takes: at speed 50 the bike moves 1 unit a step.
constexpr float kStep = 0.02f;

class DriverTest : public testsupport::RideWorldFixture {
protected:
    void SetUp() override {
        RideWorldFixture::SetUp();
        // The sound controller and the spawner come first: the rules reach both as they wake.
        sound = MakeSound(true);
        bike = MakeBike(RoadBlockTable::OneWay().lanes[1], 1000.0f);
        bike->maxSpeed = 60.0f;
        bike->curSpeed = 50.0f;
        engine::Object* traffic = engine::Object::Create("Traffic");
        traffic->AddComponent<ListTransporters>();
        spawner = traffic->AddComponent<TransportCorporation>();
        // The spawner is disabled so that the pool holds just the vehicles a test adds through
        // Spawn; its road block, bike and active count are still there for the drivers.
        spawner->SetEnabled(false);
        spawner->roadBlock = RoadBlockTable::OneWay();
        spawner->playerBike = bike;
        for (auto& clip : spawner->hornClips) clip = engine::AudioClip::Make("horn", 2.0f);
        engine::Object* rulesObject = engine::Object::Create("Rules");
        // Adding the component to an inactive object lets it be disabled before it wakes.
        // Activation then runs its waking code, which reaches the sound controller and the
        // spawner, without its own steps.
        rulesObject->SetActive(false);
        rules = rulesObject->AddComponent<PlayManager>();
        rules->SetEnabled(false);
        rulesObject->SetActive(true);
    }

    // A vehicle of the table, parked in the pool, then spawned at bike z + rel.
    AutoPilot* Spawn(int lane, bool oncoming, float rel, bool laneChanger = false,
                     const char* path = WorldTexts::kTrafficSedan) {
        engine::Object* object = engine::Object::Create(path);
        object->SetActive(false);
        TrafficBuilder::BuildVehicle(*object, *TrafficTemplateTable::Find(path));
        object->SetActive(true);
        auto* driver = object->GetComponent<AutoPilot>();
        // The index is the slot the vehicle is about to take, so it has to be read before
        // push_back.
        driver->trafficIndex = static_cast<int>(spawner->trafficPool.size());
        driver->SetBike(bike);
        driver->Deactivate(false);
        spawner->trafficPool.push_back({object, &object->transform(), nullptr, driver});
        const RoadBlock& block = spawner->roadBlock;
        // The lane table follows the direction alone and ignores driveOnLeft, so a test that keeps
        // left has to move the vehicle sideways itself.
        const float x = oncoming ? block.oppositeLanes[lane] : block.lanes[lane];
        driver->ResetForSpawn(lane, oncoming, {x, 0.0f, bike->GetPositionZ() + rel}, laneChanger);
        return driver;
    }

    // With the current and the cruise speed equal, the driver has no reason to speed up or slow
    // down by itself, so distances in a test can be worked out by hand.
    static void Hold(AutoPilot& car, float speed) { car.curSpeed = car.cruiseSpeed = speed; }

    // Keeps the bike riding at its speed for a number of steps.
    void Ride(int steps) {
        // The bike is placed first and the world stepped after, so the drivers see it at its new
        // position. Speed 48 over 25 steps is 24 units; x stays as it was.
        for (int i = 0; i < steps; ++i) {
            PlaceBike(*bike, bike->GetPositionX(), bike->GetPositionZ() + bike->curSpeed * kStep);
            StepOnce();
        }
    }

    SoundController* MakeSound(bool muted) {
        engine::Object* object = engine::Object::Create("Sound");
        object->SetActive(false);
        auto* sound = object->AddComponent<SoundController>();
        sound->effectsMuted = muted;
        object->SetActive(true);
        return sound;
    }

    SoundController* sound = nullptr;
    BikeController* bike = nullptr;
    TransportCorporation* spawner = nullptr;
    PlayManager* rules = nullptr;
};

TEST_F(DriverTest, ParksWhenFiftyBehindOrFourHundredFiftyAheadAndCountsItself) {
    struct Case {
        float rel;
        bool stays;
    };
    // The rows lie 0.1 to either side of both limits. The bike is not moved here and the car is
    // held at 0, so the distance stays what the row gives: -49.9 stays on the road and -50.1 is
    // parked.
    for (const Case c : {Case{-49.9f, true}, Case{-50.1f, false}, Case{449.9f, true}, Case{450.1f, false}}) {
        AutoPilot* car = Spawn(0, false, c.rel);
        Hold(*car, 0.0f);
        const int before = spawner->activeTrafficVehicleCount;
        StepOnce();
        EXPECT_EQ(car->isActive, c.stays) << c.rel;
        EXPECT_EQ(spawner->activeTrafficVehicleCount, before - (c.stays ? 0 : 1)) << c.rel;
        if (!c.stays) {
            EXPECT_FALSE(car->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(car->GetLocalZ(), -5000.0f);
        }
        // A car that has parked itself has already left the count, so it passes false here.
        car->Deactivate(car->isActive);
    }
}

TEST_F(DriverTest, CloseOvertakeCountsOnceAboveTheHighSpeedOutsideRelax) {
    struct Case {
        const char* name;
        float bikeSpeed;
        Mode mode;
        StartPhase phase;
        float sideways;
        int expected;
    };
    // The game takes speed 40 as 100 km/h, 2.5 km/h for each unit, and the limit is strict: 40.2
    // is 100.5 km/h and counts, 40 does not. The other rows stay well above it at 48 (120 km/h),
    // so what they refuse comes from the mode, the phase or the sideways distance.
    const std::vector<Case> cases = {
        {"fast and close", 40.2f, Mode::TimeTrial, StartPhase::Going, 0.0f, 1},
        {"exactly 100 km/h", 40.0f, Mode::TimeTrial, StartPhase::Going, 0.0f, 0},
        {"in Relax", 48.0f, Mode::Relax, StartPhase::Going, 0.0f, 0},
        {"while blinking after a respawn", 48.0f, Mode::Career, StartPhase::Blinking, 0.0f, 0},
        {"a lane away", 48.0f, Mode::Endless, StartPhase::Going, 4.4f, 0},
        {"beside it, within reach", 48.0f, Mode::Endless, StartPhase::Going, 2.0f, 1},
    };
    for (const Case& c : cases) {
        rules->overtakeCount = 0;
        RideSettings::mode = c.mode;
        RideSettings::startPhase = c.phase;
        bike->curSpeed = c.bikeSpeed;
        PlaceBike(*bike, RoadBlockTable::OneWay().lanes[1] + c.sideways, bike->GetPositionZ());
        AutoPilot* car = Spawn(1, false, 1.0f);
        Hold(*car, 10.0f);
        // In 25 steps, half a second, the bike at 40.2 rides 20.1 units and the car 5. The car
        // starts 1 ahead and ends about 14 behind, so the whole overtake lies inside the ride.
        Ride(25);  // the bike passes it and leaves it behind
        EXPECT_EQ(rules->overtakeCount, c.expected) << c.name;
        EXPECT_EQ(car->overtakeCounted, c.expected == 1) << c.name;
        car->Deactivate(true);
    }
}

TEST_F(DriverTest, OneOvertakePerRunAndAgainAfterTheNextSpawn) {
    bike->curSpeed = 48.0f;
    AutoPilot* car = Spawn(1, false, 1.0f);
    Hold(*car, 10.0f);
    // After 40 steps the bike has ridden 38.4 and the car 8, which leaves the car 29.4 behind,
    // still inside the 50 at which it would park.
    Ride(40);
    // The bike brakes hard and the car passes it, then the bike overtakes it again.
    bike->curSpeed = 0.0f;
    // Three seconds at speed 10 bring the car from 29.4 behind to 0.6 ahead of the standing bike.
    // The 60 steps that follow put it about 45 behind, again short of parking, so the second pass
    // belongs to the same run and adds nothing.
    for (int i = 0; i < 150; ++i) StepOnce();
    bike->curSpeed = 48.0f;
    Ride(60);
    EXPECT_EQ(rules->overtakeCount, 1);
    car->Deactivate(true);
    car->ResetForSpawn(1, false, {RoadBlockTable::OneWay().lanes[1], 0.0f, bike->GetPositionZ() + 1.0f}, false);
    Hold(*car, 10.0f);
    Ride(40);
    EXPECT_EQ(rules->overtakeCount, 2);
}

TEST_F(DriverTest, FollowingBrakesByTheGapAndMatchesAnOverlapAtOnce) {
    struct Case {
        const char* name;
        float gap;       // from the follower's front to the leader's rear
        float speed;     // the follower's speed before the step
        float expected;  // after one step; the leader holds 10
    };
    const float leader = 10.0f;
    // With a step of 0.02 the first row loses 0.975 x 60 x 0.02 = 1.17 and ends at 18.83. The
    // second and fourth stop at 10 - 1.2 = 8.8, one by the floor under the braking and one by a
    // direct match. The third gains 0.064 and ends at 12.064.
    const std::vector<Case> cases = {
        {"10 behind: factor 0.975", 10.0f, 20.0f, 20.0f - 0.975f * 60.0f * kStep},
        {"5 behind: full brake, not below the leader less 1.2", 5.0f, 9.5f, leader - 1.2f},
        {"45 behind: speeds up again", 45.0f, 12.0f, 12.0f + 0.2f * 16.0f * kStep},
        {"overlapping: the leader's speed less 1.2 at once", -1.0f, 25.0f, leader - 1.2f},
    };
    for (const Case& c : cases) {
        AutoPilot* lead = Spawn(0, false, 200.0f);
        Hold(*lead, leader);
        const float leadRear = lead->GetLocalZ() - lead->frontLength;
        AutoPilot* follower = Spawn(0, false, 0.0f);
        follower->cruiseSpeed = 20.0f;
        follower->curSpeed = c.speed;
        engine::Vector3 p = follower->transform().localPosition();
        // The centre goes back by the gap and by the follower's own length to its front. With a
        // gap of -1 the front lies 1 unit inside the leader.
        p.z = leadRear - c.gap - follower->frontLength;
        follower->transform().SetLocalPosition(p);
        StepOnce();
        EXPECT_NEAR(follower->curSpeed, c.expected, 1e-3f) << c.name;
        lead->Deactivate(true);
        follower->Deactivate(true);
    }
}

TEST_F(DriverTest, HitVehicleBrakesWithItsHazardLights) {
    AutoPilot* car = Spawn(0, false, 100.0f);
    Hold(*car, 20.0f);
    car->hasBeenHit = true;
    for (int i = 0; i < 10; ++i) StepOnce();
    EXPECT_TRUE(car->leftSignalOn);
    EXPECT_TRUE(car->rightSignalOn);
    // Each step: 12 a second less for the hit, 0.2 x 16 a second more from the ramp.
    EXPECT_NEAR(car->curSpeed, 20.0f - 10 * (30.0f * 0.4f - 0.2f * 16.0f) * kStep, 1e-3f);
}

TEST_F(DriverTest, TheBikesHornMovesACarOverButNotATruckOrAnOncomingVehicle) {
    spawner->roadBlock = RoadBlockTable::TwoWay();
    PlaceBike(*bike, RoadBlockTable::TwoWay().lanes[0], 1000.0f);
    bike->laneId = 0;
    bike->isHorning = true;
    struct Case {
        const char* name;
        const char* path;
        int lane;
        bool oncoming;
        float rel;
        bool movesOver;
    };
    // Each refused row breaks one condition of the first: the distance, the lane, the kind of
    // vehicle or the direction. 45 ahead is heard and 55 is not, so the reach ends between them.
    const std::vector<Case> cases = {
        {"a car 30 ahead in the bike's lane", WorldTexts::kTrafficSedan, 0, false, 30.0f, true},
        {"a van 45 ahead", WorldTexts::kTrafficVan, 0, false, 45.0f, true},
        {"a car 55 ahead", WorldTexts::kTrafficSedan, 0, false, 55.0f, false},
        {"a car in the next lane", WorldTexts::kTrafficSedan, 1, false, 30.0f, false},
        {"a truck", WorldTexts::kTrafficBoxTruck, 0, false, 30.0f, false},
        {"an oncoming car", WorldTexts::kTrafficSedan, 0, true, 30.0f, false},
    };
    for (const Case& c : cases) {
        AutoPilot* car = Spawn(c.lane, c.oncoming, c.rel, false, c.path);
        Hold(*car, 0.0f);
        StepOnce();
        const bool started = car->driveState == TrafficCarState::ChangingLane;
        EXPECT_EQ(started, c.movesOver) << c.name;
        if (c.movesOver) {
            EXPECT_EQ(car->occupyingLaneId, 1) << c.name;
            EXPECT_TRUE(car->rightSignalOn) << c.name;
        }
        car->Deactivate(true);
    }
}

TEST_F(DriverTest, LaneChangeEndsExactlyInTheNewLaneWithTheSignalOfItsSide) {
    struct Case {
        const char* name;
        bool keepLeft;
        int lane;
        int expectedLane;
        bool rightSignal;
    };
    const std::vector<Case> cases = {
        {"from the first lane", false, 0, 1, true},
        {"from the last lane", false, 3, 2, false},
        {"keeping left on a two-way road", true, 0, 1, false},
    };
    for (const Case& c : cases) {
        GameSettings::driveOnLeft = c.keepLeft;
        spawner->roadBlock = c.keepLeft ? RoadBlockTable::TwoWay() : RoadBlockTable::OneWay();
        // On a two-way road that keeps left, traffic going the bike's way uses the oppositeLanes
        // table. Lane 1 then lies to the left of lane 0, which is why the third row expects the
        // left signal for the same lane numbers as the first.
        const std::vector<float>& lanes = c.keepLeft ? spawner->roadBlock.oppositeLanes : spawner->roadBlock.lanes;
        AutoPilot* car = Spawn(c.lane, false, 50.0f, true);
        // Spawn put the car at an x from the lanes table; this moves it to the table in force
        // while z stays.
        car->transform().SetLocalPosition({lanes[c.lane], 0.0f, car->GetLocalZ()});
        // The bike rides at the car's speed, so the car stays 50 ahead through all 1000 steps, 300
        // units of road. At a different speed it could reach a parking limit before the change is
        // done.
        bike->curSpeed = 15.0f;
        Hold(*car, 15.0f);
        StepOnce();
        ASSERT_EQ(car->driveState, TrafficCarState::ChangingLane) << c.name;
        EXPECT_EQ(car->rightSignalOn, c.rightSignal) << c.name;
        EXPECT_EQ(car->leftSignalOn, !c.rightSignal) << c.name;
        Ride(1000);
        EXPECT_EQ(car->driveState, TrafficCarState::GoingForward) << c.name;
        EXPECT_EQ(car->laneId, c.expectedLane) << c.name;
        EXPECT_EQ(car->occupyingLaneId, -1) << c.name;
        EXPECT_FLOAT_EQ(car->GetLocalX(), lanes[c.expectedLane]) << c.name;
        EXPECT_FALSE(car->leftSignalOn || car->rightSignalOn) << c.name;
        car->Deactivate(true);
    }
}

TEST_F(DriverTest, OncomingVehicleHootsAndFlashesAtABikeInItsPath) {
    sound->effectsMuted = false;
    spawner->roadBlock = RoadBlockTable::TwoWay();
    const float oncomingLane = RoadBlockTable::TwoWay().oppositeLanes[0];
    struct Case {
        const char* name;
        float bikeX;
        float rel;
        bool crashed;
        bool seesBike;
        bool hoots;
    };
    const std::vector<Case> cases = {
        {"head on, 15 ahead", oncomingLane, 15.0f, false, true, true},
        {"off its centre, within a side ray", oncomingLane + 2.5f, 15.0f, false, true, true},
        {"head on, 30 ahead: out of reach", oncomingLane, 30.0f, false, false, false},
        {"in the next lane", RoadBlockTable::TwoWay().oppositeLanes[1], 15.0f, false, false, false},
        {"in its path, crashed: flashes but keeps the horn quiet", oncomingLane, 15.0f, true, true, false},
    };
    for (const Case& c : cases) {
        PlaceBike(*bike, c.bikeX, bike->GetPositionZ());
        bike->isCrashed = c.crashed;
        AutoPilot* car = Spawn(0, true, c.rel);
        Hold(*car, 0.0f);
        engine::AudioSource* horn = car->hornSound.Get();
        ASSERT_NE(horn, nullptr);
        int headlightChanges = 0;
        bool shown = car->leftHeadLight->activeSelf();
        for (int i = 0; i < 30; ++i) {
            StepOnce();
            if (car->leftHeadLight->activeSelf() != shown) ++headlightChanges;
            shown = car->leftHeadLight->activeSelf();
        }
        EXPECT_EQ(horn->isPlaying(), c.hoots) << c.name;
        EXPECT_EQ(car->isFlashingHeadlights, c.seesBike) << c.name;
        // One change could be the lights simply going on or off; flashing needs at least two.
        EXPECT_EQ(headlightChanges > 1, c.seesBike) << c.name;
        horn->Stop();
        car->Deactivate(true);
    }
    // Muted effects keep the horn silent; the headlights still flash.
    sound->effectsMuted = true;
    bike->isCrashed = false;
    PlaceBike(*bike, oncomingLane, bike->GetPositionZ());
    AutoPilot* car = Spawn(0, true, 15.0f);
    Hold(*car, 0.0f);
    StepOnce();
    EXPECT_FALSE(car->hornSound->isPlaying());
    EXPECT_TRUE(car->isFlashingHeadlights);
}

TEST_F(DriverTest, LightsAreOnAtNightAndInTunnelsByDay) {
    engine::Object* roadObject = engine::Object::Create("Road");
    auto* road = roadObject->AddComponent<PathOrganizer>();
    road->SetEnabled(false);
    // The tunnel covers z 1100 to 1300. With the bike at 1000, a car 50 ahead stands at 1050 in
    // the open and one 200 ahead at 1200, the tunnel's centre.
    road->hasTunnelAhead = true;
    road->tunnelCenterZ = 1200.0f;
    road->tunnelHalfLength = 100.0f;
    struct Case {
        TimeOfDay time;
        float rel;
        bool lit;
    };
    for (const Case c : {Case{TimeOfDay::Noon, 50.0f, false}, Case{TimeOfDay::Noon, 200.0f, true},
                         Case{TimeOfDay::Night, 50.0f, true}, Case{TimeOfDay::Evening, 200.0f, true}}) {
        RideSettings::timeOfDay = c.time;
        AutoPilot* car = Spawn(0, false, c.rel);
        Hold(*car, 0.0f);
        StepOnce();
        EXPECT_EQ(car->leftHeadLight->activeSelf(), c.lit) << c.rel;
        EXPECT_EQ(car->rightStopLight->activeSelf(), c.lit) << c.rel;
        car->Deactivate(true);
    }
}

TEST_F(DriverTest, ShadowFallsAwayFromTheSun) {
    engine::Object* lookObject = engine::Object::Create("Look");
    auto* look = lookObject->AddComponent<ClimateControl>();
    look->SetEnabled(false);
    struct Case {
        SunSide sun;
        bool oncoming;
        bool shadowOnLeft;
    };
    for (const Case c : {Case{SunSide::Right, false, true}, Case{SunSide::Left, false, false},
                         Case{SunSide::Middle, false, false}, Case{SunSide::Right, true, true},
                         Case{SunSide::Left, true, false}}) {
        // No step runs in this test, so the sun side has to be set before Spawn, which places the
        // shadow.
        look->appliedClimate.sunOrientation = c.sun;
        spawner->roadBlock = RoadBlockTable::TwoWay();
        AutoPilot* car = Spawn(0, c.oncoming, 100.0f);
        // The world position is compared because a turned vehicle would turn its local left side
        // with it. The car has no parent, so its local x is a world x as well.
        const engine::Vector3 world = car->shadow->transform().position();
        EXPECT_EQ(world.x < car->GetLocalX(), c.shadowOnLeft) << static_cast<int>(c.sun) << " " << c.oncoming;
        EXPECT_FLOAT_EQ(car->shadow->transform().localScale().z, 1.0f);
        car->Deactivate(true);
    }
}

TEST_F(DriverTest, OnlyTheWishedSignalBlinks) {
    AutoPilot* car = Spawn(1, false, 100.0f);
    Hold(*car, 0.0f);
    car->leftSignalOn = true;
    int leftShown = 0;
    int leftHidden = 0;
    // Two hundred steps are 4 seconds. More than 40 steps, 0.8 seconds, both lit and dark rule out
    // a light that merely stays on or off.
    for (int i = 0; i < 200; ++i) {
        StepOnce();
        ++(car->leftSignal->activeSelf() ? leftShown : leftHidden);
        EXPECT_FALSE(car->rightSignal->activeSelf());
    }
    EXPECT_GT(leftShown, 40);
    EXPECT_GT(leftHidden, 40);
}

}  // namespace
}  // namespace game
