// Rigid bodies: forces in each mode, explosions, gravity and drag, the kinematic switch,
// teleports, sleeping, and values that are not numbers.
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"
#include "support/PhysicsScenes.h"

namespace {

using engine::ForceMode;
using engine::HeadlessDriver;
using engine::Object;
using engine::Physics;
using engine::Rigidbody;
using engine::Vector3;
using testsupport::BodyType;
using testsupport::MakeBox;

constexpr float kStep = 0.02f;

class RigidbodyTest : public testsupport::EngineFixture {
protected:
    // MakeBox attaches the Rigidbody, so type must be a kind that has one: BodyType::None would
    // leave no body to set the mass on.
    Rigidbody* Body(const Vector3& at, float mass, BodyType type = BodyType::Dynamic) {
        Object* o = MakeBox("Body", at, {1, 1, 1}, type);
        Rigidbody* rb = o->GetComponent<Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
};

TEST_F(RigidbodyTest, EachForceModeChangesVelocityAsItSays) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed;  // after one step of a push of 10 along x
    };
    // For a push of 10 on mass 2: Force gives 10 / 2 * 0.02 = 0.1, Acceleration leaves out the
    // mass and gives 0.2, Impulse leaves out the time and gives 5, VelocityChange leaves out both
    // and gives 10.
    const std::vector<Case> cases = {
        {ForceMode::Force, 2.0f, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 2.0f, 10.0f * kStep},
        {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 2.0f, 10.0f},
        {ForceMode::Impulse, 0.0f, 10.0f / 1e-4f},  // a mass of 0 counts as the smallest mass
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(static_cast<int>(tc.mode));
        testsupport::ResetEngineState();
        Physics::SetGravity({0, 0, 0});
        Rigidbody* rb = Body({0, 0, 0}, tc.mass);
        HeadlessDriver::Step(kStep);
        rb->AddForce({10, 0, 0}, tc.mode);
        HeadlessDriver::Step(kStep);
        // The margin is relative because the expected speeds run from 0.1 to 100000.
        EXPECT_NEAR(rb->velocity().x, tc.expectedSpeed, 1e-4f * tc.expectedSpeed);
        // Forces are used up by the step.
        HeadlessDriver::Step(kStep);
        EXPECT_NEAR(rb->velocity().x, tc.expectedSpeed, 1e-4f * tc.expectedSpeed);
    }
}

TEST_F(RigidbodyTest, AnExplosionPushesAwayFromItsCentreFallingOffWithDistance) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        Vector3 at;
        // The push fades linearly, as 1 - distance / radius: at 1 of 4 it is 0.75, at 3 it is
        // 0.25, and at 5, beyond the radius, nothing. Distance counts to the body's centre; taken
        // to the near face of the box at x = 1 it would be 0.5, giving 8.75 instead of 7.5.
        float expectedSpeed;
    };
    // Impulse 10 on 1 kg, radius 4, centre at the origin.
    const std::vector<Case> cases = {
        {{1, 0, 0}, 10.0f * 0.75f},
        {{0, 0, -3}, 10.0f * 0.25f},
        {{0, 2, 0}, 10.0f * 0.5f},
        {{5, 0, 0}, 0.0f},
    };
    std::vector<Rigidbody*> bodies;
    for (const Case& tc : cases) bodies.push_back(Body(tc.at, 1.0f));
    HeadlessDriver::Step(kStep);
    for (Rigidbody* rb : bodies) rb->AddExplosionForce(10.0f, {0, 0, 0}, 4.0f, 0.0f, ForceMode::Impulse);
    HeadlessDriver::Step(kStep);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 v = bodies[i]->velocity();
        EXPECT_NEAR(v.Magnitude(), cases[i].expectedSpeed, 1e-3f);
        if (cases[i].expectedSpeed > 0.0f) {
            EXPECT_GT(Vector3::Dot(v.Normalized(), cases[i].at.Normalized()), 0.9999f);
        }
    }
    // An upward modifier lowers the centre, so a body beside it is thrown up as well.
    Rigidbody* side = bodies[0];
    side->SetVelocity({});
    // Measured from the body's present centre, since the first blast has moved it by 7.5 * 0.02 =
    // 0.15 along x.
    side->AddExplosionForce(10.0f, side->worldCenterOfMass() - Vector3{1, 0, 0}, 4.0f, 1.0f, ForceMode::Impulse);
    HeadlessDriver::Step(kStep);
    EXPECT_GT(side->velocity().y, 1.0f);
    EXPECT_GT(side->velocity().x, 1.0f);
}

TEST_F(RigidbodyTest, GravityAndDragShapeTheFall) {
    struct Case {
        bool useGravity;
        float drag;
    };
    for (const Case& tc : std::vector<Case>{{true, 0.0f}, {false, 0.0f}, {true, 0.5f}, {true, 5.0f}}) {
        SCOPED_TRACE(tc.drag);
        testsupport::ResetEngineState();
        Rigidbody* rb = Body({0, 100, 0}, 3.0f);
        rb->SetUseGravity(tc.useGravity);
        rb->SetDrag(tc.drag);
        HeadlessDriver::RunFrames(50, kStep);  // one second
        // Repeats the stepwise rule and not the continuous formula, because the two differ at this
        // step length. With drag 5 the speed is divided by 1.1 each step and levels off near 2.16,
        // where the loss equals the 0.1962 that gravity adds.
        float v = 0.0f;
        // Each step: drag on the velocity so far, then gravity.
        for (int i = 0; i < 50; ++i) v = v / (1.0f + tc.drag * kStep) + (tc.useGravity ? -9.81f * kStep : 0.0f);
        // The absolute part is the margin that remains when gravity is off and v is 0.
        EXPECT_NEAR(rb->velocity().y, v, 2e-3f * std::fabs(v) + 1e-5f);
        if (!tc.useGravity) {
            EXPECT_FLOAT_EQ(rb->transform().position().y, 100.0f);
        }
    }
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndKeepsItsSpeedWhenReleased) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = Body({0, 0, 0}, 1.0f, BodyType::Kinematic);
    rb->AddForce({1000, 0, 0}, ForceMode::Impulse);  // forces do not move a kinematic body
    for (int i = 1; i <= 10; ++i) {
        rb->transform().SetPosition({0, 0, 0.16f * static_cast<float>(i)});  // 8 m/s
        HeadlessDriver::Step(kStep);
        EXPECT_FLOAT_EQ(rb->transform().position().z, 0.16f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(rb->transform().position().x, 0.0f);
    }
    // No SetVelocity was called: the speed comes from the moves of the transform, 0.16 per 0.02 s.
    // The impulse of 1000 would have shown up as motion along x.
    EXPECT_NEAR(rb->velocity().z, 8.0f, 1e-3f);
    rb->SetKinematic(false);
    HeadlessDriver::RunFrames(25, kStep);
    EXPECT_NEAR(rb->velocity().z, 8.0f, 1e-3f);
    // Ten steps brought it to 1.6, then 25 steps are half a second at 8 m/s: 5.6 in all.
    EXPECT_NEAR(rb->transform().position().z, 1.6f + 8.0f * 0.5f, 0.01f);
}

TEST_F(RigidbodyTest, SettingTheTransformOfADynamicBodyMovesIt) {
    Rigidbody* rb = Body({0, 50, 0}, 1.0f);
    HeadlessDriver::RunFrames(10, kStep);
    const Vector3 falling = rb->velocity();
    rb->transform().SetPosition({7, 80, 0});
    HeadlessDriver::Step(kStep);
    EXPECT_NEAR(rb->transform().position().x, 7.0f, 1e-4f);
    // The velocity survives the move, and the step updates it before the position: after ten steps
    // falling.y is about -1.96, gravity makes it -2.16, and the body ends near 79.957.
    EXPECT_NEAR(rb->transform().position().y, 80.0f + (falling.y - 9.81f * kStep) * kStep, 1e-3f);
}

TEST_F(RigidbodyTest, ABodyAtRestSleepsAndAForceWakesIt) {
    testsupport::MakeGround();
    Rigidbody* rb = Body({0, 0.5f, 0}, 1.0f);
    HeadlessDriver::RunFrames(200, kStep);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.02f);
    // This gives 1 kg a speed of 300 m/s: one step lifts the body about 6 units, far past the 0.6
    // checked below.
    rb->AddForce({0, 300, 0}, ForceMode::Impulse);
    HeadlessDriver::Step(kStep);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_GT(rb->transform().position().y, 0.6f);
    // Put to sleep by hand, it stays where it is even in the air.
    rb->Sleep();
    const float y = rb->transform().position().y;
    HeadlessDriver::RunFrames(10, kStep);
    EXPECT_FLOAT_EQ(rb->transform().position().y, y);
    rb->WakeUp();
    HeadlessDriver::RunFrames(10, kStep);
    // Falling from here also shows that Sleep dropped the upward speed: at nearly 300 m/s the body
    // would have risen after waking.
    EXPECT_LT(rb->transform().position().y, y);
}

TEST_F(RigidbodyTest, ValuesThatAreNotNumbersAreRefusedAndTheWorldStaysSound) {
    int warnings = 0;
    engine::Log::echoToStderr = false;
    engine::Log::Subscribe([&](const std::string&, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) ++warnings;
    });
    Rigidbody* rb = Body({0, 10, 0}, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rb->AddForce({nan, 0, 0}, ForceMode::Impulse);
    rb->AddTorque({0, std::numeric_limits<float>::infinity(), 0});
    rb->SetVelocity({0, nan, 0});
    rb->AddExplosionForce(nan, {0, 0, 0}, 5.0f);
    // One warning for each of the four calls above, infinity included. The count is taken before
    // SetMass, so the mass is judged only by its effect on the motion.
    EXPECT_EQ(warnings, 4);
    rb->SetMass(nan);
    HeadlessDriver::RunFrames(10, kStep);
    const Vector3 p = rb->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // A world that merely froze would stay finite too, so the body must also have fallen.
    EXPECT_LT(p.y, 10.0f);
}

TEST_F(RigidbodyTest, AnInactiveBodyKeepsItsMotionForWhenItReturns) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = Body({0, 0, 0}, 1.0f);
    rb->SetVelocity({3, 0, 0});
    HeadlessDriver::RunFrames(10, kStep);
    rb->gameObject()->SetActive(false);
    HeadlessDriver::RunFrames(10, kStep);
    // Read after ten inactive frames: still 3 * 0.2 = 0.6, so the body did not move while away.
    const float x = rb->transform().position().x;
    EXPECT_NEAR(x, 0.6f, 1e-3f);
    rb->gameObject()->SetActive(true);
    HeadlessDriver::RunFrames(10, kStep);
    // No velocity is set again; the further 0.6 comes from the one kept while inactive.
    EXPECT_NEAR(rb->transform().position().x, x + 0.6f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
}

}  // namespace
