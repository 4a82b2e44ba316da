// The rider's ragdoll thrown from a moving bike: it must come to rest on the ground within a few
// seconds, stay there, hold together, and never gain energy on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "support/PhysicsScenes.h"

namespace {

using engine::ForceMode;
using engine::HeadlessDriver;
using engine::Rigidbody;
using engine::Vector3;

constexpr float kStep = 0.02f;

// Kinetic (linear and rotational) plus potential energy of the bones.
float Energy(const std::vector<Rigidbody*>& bones) {
    float e = 0.0f;
    for (const Rigidbody* rb : bones) {
        const Vector3 w = engine::Quaternion::Inverse(rb->inertiaTensorWorldRotation()) * rb->angularVelocity();
        const Vector3 inertia = rb->inertiaTensor();
        e += 0.5f * rb->mass() * rb->velocity().SqrMagnitude();
        e += 0.5f * (inertia.x * w.x * w.x + inertia.y * w.y * w.y + inertia.z * w.z * w.z);
        e += rb->mass() * 9.81f * rb->worldCenterOfMass().y;
    }
    return e;
}

class RagdollTest : public testsupport::EngineFixture {};

TEST_F(RagdollTest, ThrownFromAMovingBikeItSettlesWithoutDriftOrGainingEnergy) {
    struct Case {
        const char* name;
        float bikeSpeed;
        float force;
        ForceMode mode;
    };
    const std::vector<Case> cases = {
        {"slow bike, the crash push", 8.0f, 100.0f, ForceMode::Force},
        {"fast bike, the crash push", 25.0f, 100.0f, ForceMode::Force},
        {"slow bike, a hard blast", 8.0f, 40.0f, ForceMode::Impulse},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        testsupport::MakeGround(500.0f);
        testsupport::Bike bike = testsupport::BuildBike({0, 0, 0});
        const std::vector<Rigidbody*>& bones = bike.rider.bones;
        std::vector<Vector3> bindLocal;
        for (const Rigidbody* rb : bones) bindLocal.push_back(rb->transform().localPosition());

        // Riding: the bike moves by its transform, the rider animated on it.
        for (int i = 1; i <= 30; ++i) {
            bike.object->transform().SetPosition({0, 0, tc.bikeSpeed * kStep * static_cast<float>(i)});
            HeadlessDriver::Step(kStep);
        }
        for (const engine::Joint* j : bike.rider.joints) ASSERT_TRUE(j->isConnected());
        // The crash: the bike stops, the rider turns physical and is thrown from below behind.
        const Vector3 crashPoint = bike.rider.root->transform().position();
        bike.rider.SetKinematic(false);
        for (Rigidbody* rb : bones) rb->AddExplosionForce(tc.force, crashPoint + Vector3{0, -0.1f, -2.0f}, 4.0f, 0.0f, tc.mode);
        HeadlessDriver::Step(kStep);
        const float startEnergy = Energy(bones);
        EXPECT_GT(bones[0]->velocity().z, 0.5f * tc.bikeSpeed);  // it carries the bike's speed

        float highest = startEnergy;
        std::vector<Vector3> settled;
        for (int i = 1; i <= 350; ++i) {
            HeadlessDriver::Step(kStep);
            highest = std::max(highest, Energy(bones));
            if (i == 250) {  // five seconds after the crash
                for (const Rigidbody* rb : bones) {
                    EXPECT_LT(rb->velocity().Magnitude(), 0.05f) << rb->gameObject()->name();
                    settled.push_back(rb->transform().position());
                }
            }
        }
        EXPECT_LE(highest, startEnergy + 0.01f * std::abs(startEnergy) + 1.0f);
        for (std::size_t i = 0; i < bones.size(); ++i) {
            SCOPED_TRACE(bones[i]->gameObject()->name());
            // No drift over the last two seconds.
            EXPECT_LT(Vector3::Distance(bones[i]->transform().position(), settled[i]), 0.01f);
            // Above the ground, ahead of where it fell.
            EXPECT_GT(bones[i]->worldCenterOfMass().y, 0.0f);
            EXPECT_GT(bones[i]->transform().position().z, crashPoint.z);
            // Held together: each bone is still where its joint puts it on its parent.
            if (i > 0) {
                const Vector3 local = bones[i]->transform().localPosition();
                const Vector3 parentScale = bones[i]->transform().parent()->localScale();
                EXPECT_LT(Vector3::Distance(Vector3::Scale(local, parentScale), bindLocal[i]), 0.03f);
            }
        }
    }
}

}  // namespace
