// The rider leans with steering and speed and keeps its hands on the grips and its feet on the
// pegs while it rides.
#include "game/ride/rider/BikerAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "game/ride/input/GameInput.h"
#include "tests/game/ride/rider/RiderRig.h"
#include "tests/support/EngineFixture.h"

namespace game {
namespace {

using engine::Engine;
using engine::Quaternion;
using engine::Vector3;
using testrig::RiderRig;

// Steers like a player: writes the input state's tilt every frame, after the input state's own
// update and before anything reads it.
class SteerScript : public engine::Component {
public:
    // Runs from -1 for full left to 1 for full right. A test may change it between frames, and the
    // next update passes it on.
    float tilt = 0.0f;
    int ExecutionOrder() const override { return -140; }

protected:
    void Update() override { GameInput::GetInstance()->tilt = tilt; }
};

class BikerAnimationTest : public testsupport::EngineFixture {
protected:
    // The script lives on an object of the current engine state, so it has to be created after a
    // reset, not before.
    SteerScript* Steer() { return engine::Object::Create("Steer")->AddComponent<SteerScript>(); }
};

// Checks two separate rules: the hips shift by 0.1 x speed share x tilt, while the spine's aim
// point follows the tilt alone, whatever the speed.
TEST_F(BikerAnimationTest, TheBodyLeansWithSteeringByAShareOfTheSpeed) {
    struct Case {
        const char* name;
        float maxSpeed;
        float speedShare;
        float tilt;
        // Where the lean targets settle: the hips' sideways shift and the spine's aim point.
        float hips;
        float aim;
    };
    // Half speed and half right give 0.1 x 0.5 x 0.5 = 0.025 for the hips and 0.5 for the aim. A
    // top speed of 0 leaves no share to work out, and the expected result is the same as standing
    // still.
    const std::vector<Case> cases = {
        {"standing still: no lean of the hips", 40.0f, 0.0f, 1.0f, 0.0f, 1.0f},
        {"full speed, full right", 40.0f, 1.0f, 1.0f, 0.1f, 1.0f},
        {"full speed, full left", 40.0f, 1.0f, -1.0f, -0.1f, -1.0f},
        {"half speed, half right", 40.0f, 0.5f, 0.5f, 0.025f, 0.5f},
        {"straight ahead", 40.0f, 1.0f, 0.0f, 0.0f, 0.0f},
        {"a bike that cannot move", 0.0f, 0.0f, 1.0f, 0.0f, 1.0f},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        RiderRig rig = testrig::BuildRiderRig();
        rig.controller->maxSpeed = tc.maxSpeed;
        // The bike component is switched off in the rig, so this speed stays as set for all frames
        // of the case.
        rig.controller->curSpeed = tc.maxSpeed * tc.speedShare;
        Steer()->tilt = tc.tilt;
        // Read before the first frame, since the lean moves this target. Its y and z are the
        // reference for the checks below.
        const Vector3 hipsBuilt = rig.lean->RootPositionTarget->localPosition();
        // The blend takes a share of 0.5 per second: after 40 s it is within a millionth.
        for (int i = 0; i < 400; ++i) Engine::Frame(0.1f);
        // The amount depends on speed only, so it reaches 0.05 at half speed whatever the tilt.
        // The tilt comes in when the target is placed.
        EXPECT_NEAR(rig.lean->rootLeanAmount, 0.1f * tc.speedShare, 1e-6f);
        const Vector3 root = rig.lean->RootPositionTarget->localPosition();
        EXPECT_NEAR(root.x, tc.hips, 1e-4f);
        EXPECT_FLOAT_EQ(root.y, hipsBuilt.y);
        EXPECT_FLOAT_EQ(root.z, hipsBuilt.z);
        const Vector3 aim = rig.lean->SplineTarget->localPosition();
        EXPECT_NEAR(aim.x, tc.aim, 1e-4f);
        EXPECT_NEAR(aim.y, 3.0f, 1e-4f);
        EXPECT_NEAR(aim.z, 3.0f, 1e-4f);
        // The body follows its targets: the hips slide and the head swings to the steered side.
        const engine::Transform& bike = rig.bike->transform();
        // Measured in the bike's own space, so the sideways shift can be compared with the target
        // wherever the bike stands.
        EXPECT_NEAR(bike.InverseTransformPoint(rig.Bone(RiderFigure::kHips).position()).x, tc.hips, 1e-3f);
        const float headX = bike.InverseTransformPoint(rig.Bone(RiderFigure::kHead).position()).x;
        // Only the side and a least distance are checked, because the head is moved through the
        // spine and has no target position of its own. This also holds at standstill, where the
        // aim still moves.
        if (tc.aim > 0.0f) EXPECT_GT(headX, 0.05f);
        if (tc.aim < 0.0f) EXPECT_LT(headX, -0.05f);
        if (tc.aim == 0.0f) EXPECT_NEAR(headX, 0.0f, 1e-3f);
    }
}

TEST_F(BikerAnimationTest, HandsAndFeetStayOnTheBikeThroughAScriptedRide) {
    RiderRig rig = testrig::BuildRiderRig();
    SteerScript* steer = Steer();
    rig.controller->maxSpeed = 40.0f;
    const IKPoints& points = rig.lean->IKSettings.IKPoints;
    // Pairs each end of the figure with its point on the bike. The points are references into the
    // rider's settings, so the loop reads their current places in each frame.
    const struct {
        int end;
        const engine::Ref<engine::Transform>& point;
    } holds[] = {
        {RiderFigure::kRightHand, points.rightHand},
        {RiderFigure::kLeftHand, points.leftHand},
        {RiderFigure::kRightFoot, points.rightFoot},
        {RiderFigure::kLeftFoot, points.leftFoot},
    };
    constexpr float kFrame = 1.0f / 60.0f;
    // The worst values of the whole ride are gathered and checked once at the end, instead of up
    // to 4800 separate checks for 1200 frames and four ends.
    float worst = 0.0f;
    float worstTurn = 0.0f;
    float widestLean = 0.0f;
    Vector3 at = Vector3::Zero();
    // Twenty seconds: speeding up from 8 to 40, weaving left and right, leaning the bike.
    for (int frame = 0; frame < 1200; ++frame) {
        const float t = static_cast<float>(frame) * kFrame;
        // Rises by 4 per second from 8, so it reaches 40 after eight seconds and stays there for
        // the other twelve.
        rig.controller->curSpeed = std::min(40.0f, 8.0f + t * 4.0f);
        // One full weave takes 2 pi / 1.3, about 4.8 seconds, so the ride holds roughly four of
        // them.
        steer->tilt = std::sin(t * 1.3f);
        at.z += rig.controller->curSpeed * kFrame;
        at.x += steer->tilt * 3.0f * kFrame;
        // The bike is moved before the frame runs, so the rider is posed against the place the
        // bike has in that same frame. It banks up to 25 degrees and turns up to 5.
        rig.bike->transform().SetPositionAndRotation(at, Quaternion::Euler(0.0f, steer->tilt * 5.0f, -steer->tilt * 25.0f));
        Engine::Frame(kFrame);
        for (const auto& hold : holds) {
            SCOPED_TRACE(hold.end);
            worst = std::max(worst, Vector3::Distance(rig.End(hold.end).position(), hold.point->position()));
            worstTurn = std::max(worstTurn, Quaternion::Angle(rig.End(hold.end).rotation(), hold.point->rotation()));
        }
        widestLean = std::max(widestLean, std::fabs(rig.lean->RootPositionTarget->localPosition().x));
    }
    EXPECT_LT(worst, 0.002f) << "a hand or foot left its point on the bike";
    EXPECT_LT(worstTurn, 0.5f);
    // Without this, a rider that never moved its hips would pass the hold checks easily. The
    // largest possible shift is 0.1 at full speed and full tilt.
    EXPECT_GT(widestLean, 0.02f) << "the rider did not lean";
}

TEST_F(BikerAnimationTest, ACopiedBikeAndRiderHoldsItsOwnGripsAndPegs) {
    RiderRig rig = testrig::BuildRiderRig();
    // Lets the original set itself up first, so the copy is made from a rider already in use.
    Engine::Frame(1.0f / 60.0f);
    // Placed well away and rolled by 20 degrees, so a hand still reaching for the original's grip
    // would miss its own by many units.
    engine::Object* copy = engine::Object::Instantiate(rig.bike, {5.0f, 0.0f, 30.0f}, Quaternion::Euler(0.0f, 0.0f, 20.0f));
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0f / 60.0f);
    auto* copiedRider = copy->GetComponentInChildren<BikerAnimation>();
    ASSERT_NE(copiedRider, nullptr);
    ASSERT_NE(copiedRider, rig.lean);
    const IKPoints& points = copiedRider->IKSettings.IKPoints;
    ASSERT_TRUE(points.rightHand && points.leftFoot);
    // References within the copied tree must point into the copy. If one still led to the
    // original, the copied rider would follow the wrong bike.
    EXPECT_TRUE(points.rightHand->IsChildOf(&copy->transform()));
    EXPECT_TRUE(copiedRider->hips->IsChildOf(&copiedRider->transform()));
    EXPECT_EQ(copiedRider->bike.Get(), copy->GetComponent<BikeController>());
    const engine::Transform* hand =
        RiderRig::FindBone(copiedRider->transform(), RiderFigure::Ends()[RiderFigure::kRightHand].name);
    EXPECT_LT(Vector3::Distance(hand->position(), points.rightHand->position()), 0.002f);
}

}  // namespace
}  // namespace game
