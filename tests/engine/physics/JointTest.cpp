// Joint limits: a kicked bar on a hinge or a cone-twist joint stops at the angles it was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

using engine::HeadlessDriver;
using engine::Object;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

constexpr float kStep = 0.02f;

class JointTest : public testsupport::EngineFixture {
protected:
    // A bar 1 long hanging from a fixed point at its top (the object's origin), no gravity.
    Rigidbody* Bar(const Vector3& at) {
        Object* o = Object::Create("Bar");
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({0.1f, 1.0f, 0.1f});
        box->SetCenter({0, -0.5f, 0});
        auto* rb = o->AddComponent<Rigidbody>();
        rb->SetAngularDrag(0.0f);
        return rb;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Physics::SetGravity({0, 0, 0});
    }
};

// Angle of a rotation about z alone, in degrees.
float AngleAboutZ(const Quaternion& q) { return 2.0f * std::atan2(q.z, q.w) * engine::Mathf::Rad2Deg; }

TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxisAndStopsAtItsLimits) {
    struct Case {
        float spin;  // rad/s about the hinge axis
        float expectedStop;
    };
    for (const Case& tc : std::vector<Case>{{+4.0f, 60.0f}, {-4.0f, -30.0f}}) {
        SCOPED_TRACE(tc.spin);
        testsupport::ResetEngineState();
        engine::Physics::SetGravity({0, 0, 0});
        Rigidbody* bar = Bar({0, 5, 0});
        auto* hinge = bar->gameObject()->AddComponent<engine::HingeJoint>();
        hinge->SetAxis({0, 0, 1});
        hinge->SetUseLimits(true);
        hinge->SetMinAngle(-30.0f);
        hinge->SetMaxAngle(60.0f);
        HeadlessDriver::Step(kStep);
        ASSERT_TRUE(hinge->isConnected());
        bar->SetAngularVelocity({1.0f, 0.5f, tc.spin});  // the off-axis part is taken out
        float extreme = 0.0f;
        for (int i = 0; i < 100; ++i) {
            HeadlessDriver::Step(kStep);
            const Quaternion q = bar->transform().rotation();
            const float a = AngleAboutZ(q);
            if (std::fabs(a) > std::fabs(extreme)) extreme = a;
            EXPECT_LT(std::fabs(q.x) + std::fabs(q.y), 0.01f);
            EXPECT_LT(Vector3::Distance(bar->transform().position(), {0, 5, 0}), 0.01f);
        }
        EXPECT_NEAR(extreme, tc.expectedStop, 3.0f);
    }
}

TEST_F(JointTest, AConeTwistJointKeepsSwingAndTwistWithinTheirLimits) {
    struct Case {
        const char* name;
        Vector3 spin;
        float limit;  // degrees the bar may turn from its rest pose
    };
    // Twist about the bar (y), swing 1 about z, swing 2 about x. Kicked gently: a limit is found
    // at the start of a step, so a fast turn may overshoot by one step of travel.
    const std::vector<Case> cases = {
        {"swing about the swing axis", {0, 0, 2}, 20.0f},
        {"swing about the third axis", {2, 0, 0}, 45.0f},
        {"twist", {0, 2, 0}, 10.0f},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        engine::Physics::SetGravity({0, 0, 0});
        Rigidbody* bar = Bar({0, 5, 0});
        auto* cone = bar->gameObject()->AddComponent<engine::ConeTwistJoint>();
        cone->SetAxis({0, -1, 0});
        cone->SetSwingAxis({0, 0, 1});
        cone->SetSwingLimit1(20.0f);
        cone->SetSwingLimit2(45.0f);
        cone->SetTwistLimit(10.0f);
        HeadlessDriver::Step(kStep);
        bar->SetAngularVelocity(tc.spin);
        float widest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            HeadlessDriver::Step(kStep);
            widest = std::max(widest, Quaternion::Angle(Quaternion::Identity(), bar->transform().rotation()));
        }
        EXPECT_NEAR(widest, tc.limit, 3.0f);
    }
}

TEST_F(JointTest, AJointToAnotherBodyHoldsThemTogetherAndTheyDoNotCollide) {
    engine::Physics::SetGravity({0, -9.81f, 0});
    Rigidbody* upper = Bar({0, 5, 0});
    upper->SetKinematic(true);
    Rigidbody* lower = Bar({0, 4.2f, 0});  // overlaps the upper bar by 0.2
    auto* hinge = lower->gameObject()->AddComponent<engine::HingeJoint>();
    hinge->SetConnectedBody(upper);
    hinge->SetAxis({1, 0, 0});
    HeadlessDriver::Step(kStep);
    lower->SetAngularVelocity({3, 0, 0});
    for (int i = 0; i < 200; ++i) {
        HeadlessDriver::Step(kStep);
        ASSERT_LT(Vector3::Distance(lower->transform().position(), {0, 4.2f, 0}), 0.01f);
    }
    // Swinging freely about x, it never stopped against the overlap.
    EXPECT_GT(lower->angularVelocity().SqrMagnitude(), 0.01f);
    // Switching the joint off lets it fall.
    hinge->SetEnabled(false);
    HeadlessDriver::RunFrames(20, kStep);
    EXPECT_FALSE(hinge->isConnected());
    EXPECT_LT(lower->transform().position().y, 3.5f);
}

}  // namespace
