// The rider of the figure table on the real bike: at a crash the ragdoll takes over, is thrown,
// cries on its hard landings and carries the camera; a respawn puts the animated rider back on
// the grips and pegs; a stall leaves it animated and silent; the bike's own trigger volume never
// hears the rider.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/resources/BikeRideTexts.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/rider/BikerAnimation.h"
#include "game/ride/rider/CharacterBone.h"
#include "game/scenes/RiderBuilder.h"
#include "game/state/RideSettings.h"
#include "tests/game/ride/bike/BikeFixture.h"
#include "tests/game/ride/bike/BikeRig.h"
#include "tests/game/ride/rider/RiderRig.h"
#include "support/CollisionRecorder.h"

namespace game {
namespace {

using engine::Vector3;
using testsupport::BikeRig;

class RiderOnTheBikeTest : public testsupport::BikeFixture {
protected:
    // The bike of the riding tests with the figure's rider on it, on a long road with a surface.
    BikeRig Build() {
        BikeRig rig = testsupport::BuildBikeRig({.withRider = false});
        rig.rider = RiderBuilder::Build(*rig.bike->gameObject());
        rig.bike->ragdoll = rig.rider;
        rig.hips = rig.rider->ragdollHips.Get();
        engine::Object* road = engine::Object::Create("Road");
        road->AddComponent<engine::BoxCollider>()->SetSize({30.0f, 1.0f, 4000.0f});
        road->transform().SetPosition({0.0f, -0.5f, 1500.0f});
        return rig;
    }

    static float WorstHold(const AnimationToRagdoll& rider, const IKPoints& points) {
        const struct {
            int end;
            const engine::Transform* point;
        } holds[] = {
            {RiderFigure::kRightHand, points.rightHand.Get()},
            {RiderFigure::kLeftHand, points.leftHand.Get()},
            {RiderFigure::kRightFoot, points.rightFoot.Get()},
            {RiderFigure::kLeftFoot, points.leftFoot.Get()},
        };
        float worst = 0.0f;
        for (const auto& h : holds) {
            const engine::Transform* end = testrig::RiderRig::FindBone(
                const_cast<engine::Transform&>(rider.transform()), RiderFigure::Ends()[static_cast<std::size_t>(h.end)].name);
            worst = std::max(worst, Vector3::Distance(end->position(), h.point->position()));
        }
        return worst;
    }
};

TEST_F(RiderOnTheBikeTest, HandsAndFeetStayOnTheBikeAndTheBodyLeansThroughAWeavingRide) {
    BikeRig rig = Build();
    const auto* lean = rig.rider->gameObject()->GetComponent<BikerAnimation>();
    const IKPoints& points = lean->IKSettings.IKPoints;
    BikeRig::StepSeconds(2.0f);
    float worst = 0.0f, right = 0.0f, left = 0.0f;
    // Right for a second and a half, then left, three times over, on the on-screen arrows.
    for (int turn = 0; turn < 6; ++turn) {
        const bool toRight = turn % 2 == 0;
        if (toRight) rig.input().PressRightControl(); else rig.input().PressLeftControl();
        for (int i = 0; i < 90; ++i) {
            BikeRig::Step();
            worst = std::max(worst, WorstHold(*rig.rider, points));
            const float x = lean->RootPositionTarget->localPosition().x;
            right = std::max(right, x);
            left = std::min(left, x);
        }
        if (toRight) rig.input().ReleaseRightControl(); else rig.input().ReleaseLeftControl();
    }
    EXPECT_FALSE(rig.bike->isCrashed);
    EXPECT_LT(worst, 0.002f) << "a hand or foot left its point on the bike";
    EXPECT_GT(right, 0.01f) << "no lean to the right";
    EXPECT_LT(left, -0.01f) << "no lean to the left";
}

TEST_F(RiderOnTheBikeTest, ACrashThrowsTheRagdollWhichCarriesTheCameraAndCriesOnHardLandings) {
    BikeRig rig = Build();
    BikeRig::StepSeconds(8.0f);
    ASSERT_GT(rig.bike->GetDisplaySpeed(), 50.0f);
    ASSERT_TRUE(rig.rider->isAnimated);
    const float speedAtCrash = rig.bike->curSpeed;

    testrig::CryLog cries(*rig.rider);
    rig.bike->Crash();
    EXPECT_FALSE(rig.rider->isAnimated);
    for (const auto& bone : rig.rider->bones) EXPECT_FALSE(bone->isKinematic());
    engine::Transform& camera = rig.wobble->transform();
    ASSERT_EQ(camera.parent(), rig.hips) << "the camera rides with the ragdoll";

    BikeRig::Step();
    const float throwSpeed = rig.rider->bones.front()->velocity().z;
    EXPECT_GT(throwSpeed, speedAtCrash * 0.8f) << "the rider flies on with the bike's speed and the throw";
    const float bikeZ = rig.bike->GetPositionZ();
    const Vector3 offset = camera.position() - rig.hips->position();
    for (int i = 0; i < 240; ++i) {
        BikeRig::Step();
        cries.Poll();
        // The camera's offset turns with the hips but keeps its length.
        EXPECT_NEAR((camera.position() - rig.hips->position()).Magnitude(), offset.Magnitude(), 1e-3f);
    }
    EXPECT_GT(rig.hips->position().z, bikeZ + 10.0f) << "thrown well ahead of the bike";
    EXPECT_LT(rig.hips->position().y, 0.6f) << "down on the road";
    ASSERT_FALSE(cries.times.empty()) << "no cry on hitting the road";
    for (std::size_t i = 1; i < cries.times.size(); ++i) EXPECT_GE(cries.times[i] - cries.times[i - 1], 0.5f - 1e-3f);
}

TEST_F(RiderOnTheBikeTest, ARespawnPutsTheAnimatedRiderBackOnTheBike) {
    BikeRig rig = Build();
    BikeRig::StepSeconds(3.0f);
    const IKPoints& points = rig.rider->gameObject()->GetComponent<BikerAnimation>()->IKSettings.IKPoints;
    EXPECT_LT(WorstHold(*rig.rider, points), 0.002f);
    rig.bike->Crash();
    BikeRig::StepSeconds(3.0f);
    EXPECT_GT(WorstHold(*rig.rider, points), 0.5f) << "the ragdoll left the bike";

    // A revive: the ride runs again from where the bike stands.
    RideSettings::raceState = RaceState::Running;
    rig.bike->Respawn(true);
    EXPECT_TRUE(rig.rider->isAnimated);
    EXPECT_NE(rig.wobble->transform().parent(), rig.hips) << "the camera is off the ragdoll";
    for (const auto& bone : rig.rider->bones) EXPECT_TRUE(bone->isKinematic());
    BikeRig::Step();
    EXPECT_LT(WorstHold(*rig.rider, points), 0.002f);
    BikeRig::StepSeconds(3.0f);
    EXPECT_LT(WorstHold(*rig.rider, points), 0.002f) << "riding on, hands and feet stay on the bike";
}

// The rider sits inside both of the bike's volumes (its trigger and its body box): a ragdoll let
// loose there is reported to neither, and falls off the bike rather than being shot out of the box.
TEST_F(RiderOnTheBikeTest, TheRiderSittingInsideTheBikesVolumesIsNeverReportedToThem) {
    BikeRig rig = Build();
    engine::Transform* volume = rig.bike->transform().Find(BikeRideTexts::kTriggerVolumeName);
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(rig.bike->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
    testsupport::Journal journal;
    volume->gameObject()->AddComponent<testsupport::CollisionRecorder>(journal, "Volume");
    rig.bike->gameObject()->AddComponent<testsupport::CollisionRecorder>(journal, "Body");
    BikeRig::StepSeconds(1.0f);
    rig.bike->Crash();  // the ragdoll falls out of them
    BikeRig::StepSeconds(2.0f);
    for (const auto& bone : rig.rider->bones) {
        SCOPED_TRACE(bone->gameObject()->name());
        const std::string name = bone->gameObject()->name();
        EXPECT_EQ(journal.Count("Volume.TriggerEnter(" + name + ")"), 0);
        EXPECT_EQ(journal.Count("Volume.TriggerExit(" + name + ")"), 0);
        EXPECT_EQ(journal.Count("Body.CollisionEnter(" + name + ")"), 0);
    }
}

TEST_F(RiderOnTheBikeTest, AStallRespawnLeavesTheRiderAnimatedAndSilentOnBoneContacts) {
    BikeRig rig = Build();
    BikeRig::StepSeconds(1.0f);
    // A hit that leaves the bike crawling: the stall rule respawns it in place.
    rig.bike->curSpeed = 0.5f;
    BikeRig::Step();
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    EXPECT_TRUE(rig.rider->isAnimated);

    testrig::CryLog cries(*rig.rider);
    engine::Object* other = engine::Object::Create("Car");
    other->transform().SetPosition({100.0f, 0.0f, 0.0f});
    engine::Collision hard;
    hard.collider = other->AddComponent<engine::BoxCollider>();
    hard.relativeVelocity = {0.0f, 0.0f, -20.0f};
    for (const auto& bone : rig.rider->bones) bone->gameObject()->GetComponent<CharacterBone>()->OnCollisionEnter(hard);
    BikeRig::StepSeconds(1.0f);
    cries.Poll();
    EXPECT_TRUE(cries.times.empty());
}

}  // namespace
}  // namespace game
