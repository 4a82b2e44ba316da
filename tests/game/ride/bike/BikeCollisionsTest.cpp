// The bike's trigger volume meeting traffic: glancing hits from each side and from behind, the
// crash, the respawn and its blink, and the hand-over to the ragdoll.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/GameSettings.h"
#include "game/state/PlayerProgress.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using testsupport::BikeRig;
using testsupport::BuildBikeRig;

constexpr float kKmh = RideSettings::trafficSpeedFactor;  // units per second for 1 km/h of traffic
constexpr float kCarSpeed = 60.0f * kKmh;
constexpr float kCarZ = 60.0f;

class BikeCollisionsTest : public testsupport::BikeFixture {
protected:
    void SetUp() override {
        BikeFixture::SetUp();
        rig = BuildBikeRig();
        GameUI::GetInstance()->followCamera = rig.follow;
        BikeRig::Step();
    }
    // Puts the bike at (x, z); the next frame starts there.
    void Place(float x, float z) {
        rig.bike->PlaceAt({x, 0.0f, z});
    }
    float fl() const { return rig.bike->frontLength; }
    float hw() const { return rig.bike->halfWidth; }

    BikeRig rig;
};

struct HitCase {
    const char* name;
    // Bike offset from the car and how much faster it rides (km/h).
    float dx, dz, fasterBy;
    bool carOnOppositeLane;
    bool crashes;
    bool carDeactivated;
    HitSide side;
    // The bike's speed after the hit, below the car's (km/h).
    float slowerBy;
};

// The car's half width is 0.9 and its front length 2.2; the bike's (commuter) 0.42 and 1.0.
const HitCase kHits[] = {
    {"rear-ending it 50 km/h faster", 0.0f, -2.9f, 50.0f, false, false, false, HitSide::Back, 13.0f},
    {"rear-ending it 60 km/h faster", 0.0f, -2.9f, 60.0f, false, true, false, HitSide::Back, 0.0f},
    {"touching its left side, front ahead", -1.1f, 1.5f, 10.0f, false, false, false, HitSide::Left, 4.0f},
    {"touching its right side, front ahead", 1.1f, 1.5f, 10.0f, false, false, false, HitSide::Right, 4.0f},
    {"touching its left side, behind its front", -1.1f, -1.0f, 10.0f, false, false, false, HitSide::Left, 13.0f},
    {"touching its right side, behind its front", 1.1f, -1.0f, 0.0f, false, false, false, HitSide::Right, 13.0f},
    {"an oncoming car, even slower", 0.0f, -2.9f, -30.0f, true, true, false, HitSide::Back, 0.0f},
    {"already past its front", 0.0f, 2.5f, 10.0f, false, false, true, HitSide::Back, 0.0f},
};

TEST_F(BikeCollisionsTest, ATouchOfTrafficSlowsAndPushesTheBikeOrCrashesIt) {
    for (const HitCase& c : kHits) {
        SCOPED_TRACE(c.name);
        testsupport::ResetEngineAndGameState();
        SetUp();
        const float bikeSpeed = kCarSpeed + c.fasterBy * kKmh;
        Place(c.dx, kCarZ + c.dz);
        rig.bike->curSpeed = bikeSpeed;
        AutoPilot* car = BikeRig::AddVehicle(0.0f, kCarZ, kCarSpeed, c.carOnOppositeLane);
        BikeRig::Step(3);

        EXPECT_EQ(rig.bike->isCrashed, c.crashes);
        EXPECT_EQ(PlayerProgress::crashCount, c.crashes ? 1 : 0);
        EXPECT_EQ(!car->isActive, c.carDeactivated);
        if (c.crashes || c.carDeactivated) {
            EXPECT_FALSE(car->hasBeenHit);
            EXPECT_FALSE(rig.bike->steeringBlocked());
            continue;
        }
        EXPECT_TRUE(car->hasBeenHit);
        EXPECT_TRUE(rig.bike->steeringBlocked());
        EXPECT_EQ(rig.bike->lastHitSide(), c.side);
        // Set to the car's speed less the loss; a few frames of drag since.
        EXPECT_NEAR(rig.bike->GetDisplaySpeed(), (60.0f - c.slowerBy) * RideSettings::speedFactor * kKmh, 0.5f);
        const engine::Vector3 p = rig.bike->GetPosition();
        switch (c.side) {
            case HitSide::Back:
                // Set 0.1 behind the car, with the frames since ridden at the bike's speed.
                EXPECT_NEAR(p.z - car->transform().position().z, -2.2f - fl() - 0.1f, 1.0f);
                EXPECT_LT(p.z + fl(), car->transform().position().z - 2.2f + 1.0f);
                EXPECT_FLOAT_EQ(p.x, c.dx);
                break;
            case HitSide::Left: EXPECT_NEAR(p.x, -0.9f - hw() - 0.1f, 0.05f) << "pushed clear, and kept there"; break;
            case HitSide::Right: EXPECT_NEAR(p.x, 0.9f + hw() + 0.1f, 0.05f) << "pushed clear, and kept there"; break;
        }
    }
}

TEST_F(BikeCollisionsTest, AfterASideHitTheBikeCannotLeanIntoTheCarForHalfASecond) {
    Place(-1.1f, kCarZ + 1.5f);
    rig.bike->curSpeed = kCarSpeed;
    rig.input().PressRightControl();
    // Its driver switched off, the car stays where it was touched: one driving on alongside
    // would be met again once the block ends.
    BikeRig::AddVehicle(0.0f, kCarZ, kCarSpeed)->SetEnabled(false);
    BikeRig::Step(2);
    ASSERT_EQ(rig.bike->lastHitSide(), HitSide::Left);
    for (int i = 0; i < 25; ++i) {
        BikeRig::Step();
        EXPECT_LE(rig.bike->leanAngle(), 0.0f) << "frame " << i;
    }
    BikeRig::StepSeconds(0.3f);
    EXPECT_FALSE(rig.bike->steeringBlocked());
    EXPECT_GT(rig.bike->leanAngle(), 1.0f) << "free to lean right again";
}

TEST_F(BikeCollisionsTest, AHitThatLeavesTheBikeBelowThreeKmhRespawnsItWithoutEndingTheRide) {
    Place(0.0f, kCarZ - 2.9f);
    rig.bike->curSpeed = 4.0f * kKmh;
    BikeRig::AddVehicle(0.0f, kCarZ, 10.0f * kKmh);
    BikeRig::Step(3);
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    EXPECT_FALSE(rig.bike->isCrashed);
    EXPECT_FLOAT_EQ(rig.bike->GetPositionX(), 1.48092f);
    EXPECT_EQ(RideSettings::startPhase, StartPhase::Blinking);
}

TEST_F(BikeCollisionsTest, ACrashEndsTheRideHandsTheCameraToTheRagdollAndCountsOnce) {
    // The ride rules are in the scene before the bike takes its first frame.
    testsupport::ResetEngineAndGameState();
    BikeFixture::SetUp();
    PlayManager* rules = engine::Object::Create("Rules")->AddComponent<PlayManager>();
    rig = BuildBikeRig();
    GameUI::GetInstance()->followCamera = rig.follow;
    BikeRig::Step();

    Place(0.0f, kCarZ - 2.9f);
    rig.bike->curSpeed = kCarSpeed + 70.0f * kKmh;
    BikeRig::AddVehicle(0.0f, kCarZ, kCarSpeed);
    BikeRig::Step(3);
    ASSERT_TRUE(rig.bike->isCrashed);
    EXPECT_EQ(RideSettings::raceState, RaceState::Finished);
    EXPECT_NEAR(rules->speedOnCrash, 130.0f, 0.5f);
    EXPECT_TRUE(GameSettings::brakeNeverUsed) << "a crash in a ride without braking";
    EXPECT_FALSE(rig.fpRender->activeSelf()) << "the first-person renders go";
    EXPECT_TRUE(rig.follow->crashed);
    EXPECT_EQ(rig.camera->transform().parent(), rig.hips) << "the camera rides with the ragdoll";
    EXPECT_FALSE(rig.rider->isAnimated);

    rig.bike->Crash();
    EXPECT_EQ(PlayerProgress::crashCount, 1) << "a crash after the finish does nothing";

    // The revive puts everything back.
    rig.bike->Respawn(true);
    EXPECT_FALSE(rig.bike->isCrashed);
    EXPECT_FALSE(rig.follow->crashed);
    EXPECT_EQ(rig.camera->transform().parent(), nullptr);
    EXPECT_TRUE(rig.rider->isAnimated);
    EXPECT_TRUE(rig.fpRender->activeSelf());
}

TEST_F(BikeCollisionsTest, DuringTheRespawnBlinkTrafficPassesThroughAndTheRiderFlickers) {
    auto* head = rig.rider->gameObject()->AddComponent<engine::AudioSource>();
    head->clip = engine::AudioClip::Make("head", 30.0f);
    head->Play();
    rig.rider->headAudio = head;
    rig.bike->isCrashed = true;
    rig.bike->Respawn(false);
    EXPECT_EQ(RideSettings::startPhase, StartPhase::Blinking);
    EXPECT_FALSE(head->isPlaying());
    EXPECT_FLOAT_EQ(head->volume(), 0.0f);

    AutoPilot* car = BikeRig::AddVehicle(rig.bike->GetPositionX(), rig.bike->GetPositionZ() + 2.0f, 0.0f);
    int shown = 0, hidden = 0;
    for (int i = 0; i < 100; ++i) {  // 1.67 s
        BikeRig::Step();
        (rig.tpRender->activeSelf() ? shown : hidden) += 1;
    }
    EXPECT_FALSE(car->hasBeenHit) << "no hit during the blink";
    EXPECT_FALSE(rig.bike->isCrashed);
    EXPECT_GT(shown, 20);
    EXPECT_GT(hidden, 20);
    EXPECT_EQ(RideSettings::startPhase, StartPhase::Blinking);
    // Fifteen steps of 0.12 s, each ending on the first frame past it: 2 s at 60 frames a second.
    BikeRig::StepSeconds(0.4f);
    EXPECT_EQ(RideSettings::startPhase, StartPhase::Going) << "the blink is over";
    EXPECT_TRUE(rig.tpRender->activeSelf());
    EXPECT_FLOAT_EQ(head->volume(), 0.0f);
    BikeRig::StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(head->volume(), 1.0f) << "the rider's voice comes back a second later";
}

struct RespawnCase {
    const char* name;
    bool keepRidingState;
    bool driveOnLeft;
    float x;
};

const RespawnCase kRespawns[] = {
    {"an automatic revive", false, false, 1.48092f},
    {"a paid revive keeps the ride going", true, false, 1.48092f},
    {"traffic keeping left", false, true, -1.48092f},
};

TEST_F(BikeCollisionsTest, ARespawnPutsACrashedBikeBackInItsLane) {
    for (const RespawnCase& c : kRespawns) {
        SCOPED_TRACE(c.name);
        GameSettings::driveOnLeft = c.driveOnLeft;
        Place(-5.0f, 100.0f);
        rig.bike->ShiftToGear(4);
        rig.bike->curSpeed = 30.0f;
        rig.bike->isCrashed = true;
        rig.bike->wheelieState = WheelieState::Wheeling;
        rig.bike->curWheelieValue = 20.0f;
        rig.bike->Respawn(c.keepRidingState);
        EXPECT_FLOAT_EQ(rig.bike->GetPositionX(), c.x);
        EXPECT_FLOAT_EQ(rig.bike->GetPositionZ(), 100.0f);
        EXPECT_EQ(rig.bike->wheelieState, WheelieState::Charging);
        EXPECT_FLOAT_EQ(rig.bike->curWheelieValue, 0.0f);
        EXPECT_EQ(rig.bike->drivetrain.gearIndex(), c.keepRidingState ? 4 : 2);
        EXPECT_FLOAT_EQ(rig.bike->curSpeed, c.keepRidingState ? 30.0f : rig.bike->minSpeed());
        BikeRig::Step();
        EXPECT_NEAR(rig.bike->GetPositionX(), c.x, 0.2f) << "and it stays there";
        BikeRig::StepSeconds(2.0f);
    }
}

// A respawn that keeps nothing of the ride leaves the bike as a new one starts (first gear, the
// engine idling with no torque, the floor speed), however it was riding.
TEST_F(BikeCollisionsTest, ARespawnWithoutTheRidingStateStartsTheBikeAsNew) {
    rig.bike->ShiftToGear(4);
    rig.bike->curSpeed = 30.0f;
    BikeRig::StepSeconds(0.5f);
    const BikeDrivetrain& drivetrain = rig.bike->drivetrain;
    ASSERT_GT(drivetrain.engineRpm(), drivetrain.MinEngineRPM + 1000.0f);
    ASSERT_NE(drivetrain.engineTorque(), 0.0f);
    rig.bike->Respawn(false);
    EXPECT_EQ(drivetrain.gearIndex(), 2);
    EXPECT_EQ(rig.bike->GetDisplayGear(), 1);
    EXPECT_FLOAT_EQ(drivetrain.engineRpm(), drivetrain.MinEngineRPM);
    EXPECT_FLOAT_EQ(drivetrain.engineTorque(), 0.0f);
    EXPECT_FLOAT_EQ(rig.bike->curSpeed, rig.bike->minSpeed());
    EXPECT_FLOAT_EQ(rig.bike->GetDisplaySpeed(), 20.0f);
}

TEST_F(BikeCollisionsTest, ARespawnInTheRainStartsTheRainAgainOnHighQuality) {
    auto* rain = rig.bike->gameObject()->AddComponent<engine::AudioSource>();
    rain->clip = engine::AudioClip::Make("rain", 30.0f);
    SoundController::GetInstance()->rainSource = rain;
    RideSettings::isRaining = true;
    GameSettings::qualityLevel = QualityLevel::Medium;
    rig.bike->Respawn(false);
    EXPECT_FALSE(rain->isPlaying());
    GameSettings::qualityLevel = QualityLevel::High;
    rig.bike->Respawn(false);
    EXPECT_TRUE(rain->isPlaying());
}

}  // namespace
}  // namespace game
