// The follow camera: the view widening with speed, the braking shift, looking aside, the switch
// between first and third person, and the hand-over to the ragdoll at a crash.
#include "game/ride/cameras/FollowCamera.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/state/StaticsAndConstants.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using testsupport::BikeRig;

// Rides a full rig and reads back what the follow camera did to the view's width, position,
// angles, parent and saved mode. SetUp chooses manual throttle before the rig is built, and RideAt
// writes the speed again before each frame, so the camera works from a known speed. Eased values
// get enough frames to settle before they are checked, while a view switch, a crash and a reset
// are checked straight after the call. Rows of a table share one rig, so each starts from the
// camera state the previous row left.
class FollowCameraTest : public testsupport::BikeFixture {
protected:
    void SetUp() override {
        BikeFixture::SetUp();
        ControlSettings::throttleMode = ThrottleMode::Manual;  // the speed stays where a test puts it
        rig = testsupport::BuildBikeRig();
        BikeRig::Step();
    }
    // Rides `frames` frames at this speed (set again before each frame).
    void RideAt(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            rig.bike->curSpeed = speed;
            BikeRig::Step();
        }
    }
    // Signed yaw: an Euler angle of 315 reads as -45, so left is negative and right positive.
    float CameraYaw() const { return engine::Mathf::DeltaAngle(0.0f, rig.camera->transform().eulerAngles().y); }

    BikeRig rig;
};

struct FovCase {
    float speed;
    float fov;
};

// 60 + 0.0333 per speed unit, up to 70.
const FovCase kFovs[] = {{8.0f, 60.2664f}, {40.0f, 61.332f}, {150.0f, 64.995f}, {301.0f, 70.0f}, {500.0f, 70.0f}};

TEST_F(FollowCameraTest, TheViewWidensWithSpeedAndTheCameraDrawsBackWithIt) {
    for (const FovCase& c : kFovs) {
        SCOPED_TRACE(c.speed);
        // One frame is enough because the width follows the speed directly. The drag of 0.02
        // changes it by about 0.0007 degrees, inside the tolerance of 0.002.
        rig.bike->curSpeed = c.speed;
        BikeRig::Step();
        // One frame of drag (0.02) since the speed was set.
        EXPECT_NEAR(rig.camera->fieldOfView, c.fov, 2e-3f);
        // Read after the step, in the same frame as the camera, because the anchor travels with
        // the bike.
        const float anchorZ = rig.follow->tpCamera->position().z;
        // The widening adds a 120th of each degree above 60 to the camera's z: at the cap of 70
        // that is 10 / 120, about 0.083.
        EXPECT_NEAR(rig.camera->transform().position().z - anchorZ,
                    rig.follow->forwardShift + (rig.camera->fieldOfView - 60.0f) / 120.0f, 1e-4f);
    }
}

struct BrakeCase {
    float kmh;
    float shift;
};

// The shift is 0.001 per km/h, capped at 0.15: 100 km/h gives 0.1, while 200 would give 0.2 and is
// held at 0.15.
const BrakeCase kBrakes[] = {{50.0f, 0.05f}, {100.0f, 0.1f}, {200.0f, 0.15f}, {300.0f, 0.15f}};

TEST_F(FollowCameraTest, BrakingShiftsTheCameraForwardWithSpeedUpToACap) {
    for (const BrakeCase& c : kBrakes) {
        SCOPED_TRACE(c.kmh);
        rig.input().PressBrakeControl();
        // The table is in km/h and curSpeed in the game's own units, hence the division. Writing
        // the speed before each frame keeps the braking from lowering it while the shift settles.
        RideAt(c.kmh / RideSettings::speedFactor, 90);
        EXPECT_NEAR(rig.follow->forwardShift, c.shift, 0.004f);
        rig.input().ReleaseBrakeControl();
        // The long release also brings the shift back near zero, so the next row does not start
        // from this one's.
        RideAt(20.0f, 600);
        EXPECT_NEAR(rig.follow->forwardShift, 0.0f, 0.01f) << "and eases back after";
    }
}

TEST_F(FollowCameraTest, TheLookButtonsTurnTheViewAsideAndBack) {
    rig.follow->LookLeft();
    RideAt(20.0f, 120);
    EXPECT_NEAR(rig.follow->lookYaw, -45.0f, 0.05f);
    EXPECT_NEAR(CameraYaw(), -45.0f, 0.1f);
    EXPECT_NEAR(rig.follow->sideOffset, -45.0f * 0.004f, 0.01f) << "and leans out to that side";
    // Called while still looking left, so the view has to swing the whole 90 degrees without
    // LookCenter in between.
    rig.follow->LookRight();
    RideAt(20.0f, 120);
    EXPECT_NEAR(CameraYaw(), 45.0f, 0.1f);
    rig.follow->LookCenter();
    RideAt(20.0f, 120);
    EXPECT_NEAR(CameraYaw(), 0.0f, 0.1f);
}

// The third-person view rolls against the roll its anchor rests at, whenever that changes.
const float kRestingRolls[] = {0.0f, 12.0f, -20.0f, 12.0f, 0.0f};

TEST_F(FollowCameraTest, TheThirdPersonViewRollsAgainstItsAnchorsRestingRoll) {
    ASSERT_TRUE(rig.follow->IsThirdPerson());
    for (const float roll : kRestingRolls) {
        SCOPED_TRACE(roll);
        rig.follow->anchorRelativeRotation = engine::Quaternion::Euler(0.0f, 0.0f, roll);
        RideAt(20.0f, 300);
        const float cameraRoll = engine::Mathf::DeltaAngle(0.0f, rig.camera->transform().eulerAngles().z);
        EXPECT_NEAR(cameraRoll, -roll, 0.1f);
    }
}

TEST_F(FollowCameraTest, SwitchingTheViewSwapsAnchorsPartsAndTheRiderAtOnce) {
    ASSERT_TRUE(rig.follow->IsThirdPerson()) << "third person by default";
    EXPECT_TRUE(rig.tpPart->activeSelf());
    EXPECT_FALSE(rig.fpPart->activeSelf());
    EXPECT_TRUE(rig.rider->gameObject()->activeSelf());

    // No frame runs before the checks below, so the saved mode, the bike's parts and the rider
    // must all change inside this call.
    rig.follow->SetViewMode(StaticsAndConstants::kViewFirstPerson);
    EXPECT_EQ(StaticsAndConstants::LoadViewMode(), StaticsAndConstants::kViewFirstPerson);
    EXPECT_FALSE(rig.follow->IsThirdPerson());
    EXPECT_FALSE(rig.tpPart->activeSelf());
    EXPECT_TRUE(rig.fpPart->activeSelf());
    EXPECT_FALSE(rig.rider->gameObject()->activeSelf()) << "no rider seen from his own eyes";
    // The camera's own position is checked only after it has had frames to reach the first-person
    // anchor. The anchor is read after the ride, as it moves with the bike.
    RideAt(20.0f, 60);
    const engine::Vector3 eye = rig.follow->fpCamera->position();
    EXPECT_NEAR(rig.camera->transform().position().x, eye.x, 0.05f);
    EXPECT_NEAR(rig.camera->transform().position().y, eye.y, 0.05f);

    rig.follow->SetViewMode(StaticsAndConstants::kViewThirdPerson);
    EXPECT_TRUE(rig.follow->IsThirdPerson());
    EXPECT_TRUE(rig.tpPart->activeSelf());
    EXPECT_TRUE(rig.rider->gameObject()->activeSelf());
}

TEST_F(FollowCameraTest, WithoutBothAnchorsTheViewCannotBeSwitched) {
    rig.follow->fpCamera = nullptr;
    rig.follow->SetViewMode(StaticsAndConstants::kViewFirstPerson);
    // The refused switch must leave the saved mode alone too, or the stored choice and the view on
    // screen would disagree.
    EXPECT_EQ(StaticsAndConstants::LoadViewMode(), StaticsAndConstants::kViewThirdPerson);
    EXPECT_TRUE(rig.follow->IsThirdPerson());
}

TEST_F(FollowCameraTest, AtACrashTheCameraRidesWithTheRagdollUntilTheReset) {
    engine::Object* crashCam = engine::Object::Create("CrashCamera");
    // Starts inactive, so finding it active after the crash shows that the crash switched it on.
    crashCam->SetActive(false);
    rig.follow->animCamera = crashCam;
    RideAt(30.0f, 10);

    rig.bike->Crash();
    EXPECT_TRUE(rig.follow->crashed);
    // Crashing the bike is enough to hand the camera over: it becomes a child of the hips with no
    // frame in between.
    EXPECT_EQ(rig.camera->transform().parent(), rig.hips);
    EXPECT_FLOAT_EQ(rig.camera->transform().localPosition().y, 0.0f);
    EXPECT_FALSE(rig.camera->enabled()) << "the crash camera takes over";
    EXPECT_TRUE(crashCam->activeSelf());

    // The ragdoll tumbles away; the camera goes with it and no follow step pulls it back.
    const engine::Vector3 before = rig.camera->transform().position();
    rig.hips->SetPosition(rig.hips->position() + engine::Vector3{3.0f, 1.0f, 5.0f});
    BikeRig::Step(10);
    // Exactly the hips' displacement, after ten frames: a follow step in any of them would have
    // drawn the camera back toward its anchor.
    EXPECT_NEAR(rig.camera->transform().position().x, before.x + 3.0f, 1e-3f);
    EXPECT_NEAR(rig.camera->transform().position().z, before.z + 5.0f, 1e-3f);

    rig.follow->Reset();
    EXPECT_FALSE(rig.follow->crashed);
    EXPECT_EQ(rig.camera->transform().parent(), nullptr);
    // The reset unparents the camera and puts it right on the third-person anchor, with no easing
    // and no frame needed.
    EXPECT_NEAR(engine::Vector3::Distance(rig.camera->transform().position(), rig.follow->tpCamera->position()), 0.0f, 1e-4f);
    EXPECT_TRUE(rig.camera->enabled());
    EXPECT_FALSE(crashCam->activeSelf());
}

TEST_F(FollowCameraTest, TheListenerFollowsTheCameraWhileTheRideRuns) {
    RideAt(30.0f, 30);
    const engine::Transform& listener = SoundController::GetInstance()->transform();
    // Local positions are compared, since the listener takes over the camera's local position.
    EXPECT_NEAR(engine::Vector3::Distance(listener.localPosition(), rig.camera->transform().localPosition()), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game
