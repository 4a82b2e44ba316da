// The same scene, built the same way and stepped the same number of times, ends in the same
// state to the bit: rides can be replayed and tests do not flicker.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "support/PhysicsScenes.h"

namespace {

constexpr float kStep = 0.02f;

void Append(std::vector<std::uint32_t>& out, float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    out.push_back(bits);
}

void Append(std::vector<std::uint32_t>& out, const engine::Transform& t) {
    const engine::Vector3 p = t.position();
    const engine::Quaternion q = t.rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) Append(out, v);
}

// The ride scene stepped 500 times: traffic and bike moving by transform, the rider thrown off at
// step 100 into the traffic's lanes. Returns the bits of every pose at every 50th step.
std::vector<std::uint32_t> RunRide() {
    testsupport::ResetEngineState();
    testsupport::RideScene scene = testsupport::BuildRideScene();
    std::vector<std::uint32_t> poses;
    for (int i = 1; i <= 500; ++i) {
        const float t = kStep * static_cast<float>(i);
        testsupport::MoveTraffic(scene, t);
        if (i < 100) scene.bike.object->transform().SetPosition({1.5f, 0, 12.0f * t});
        if (i == 100) {
            scene.bike.rider.SetKinematic(false);
            const engine::Vector3 at = scene.bike.rider.root->transform().position();
            for (engine::Rigidbody* rb : scene.bike.rider.bones)
                rb->AddExplosionForce(30.0f, at + engine::Vector3{1.0f, -0.1f, -2.0f}, 4.0f, 0.0f,
                                      engine::ForceMode::Impulse);
        }
        engine::HeadlessDriver::Step(kStep);
        if (i % 50 == 0) {
            for (const engine::Rigidbody* rb : scene.bike.rider.bones) Append(poses, rb->transform());
            for (const engine::Rigidbody* rb : scene.bike.rider.bones) {
                const engine::Vector3 v = rb->velocity();
                for (float c : {v.x, v.y, v.z}) Append(poses, c);
            }
        }
    }
    return poses;
}

class DeterminismTest : public testsupport::EngineFixture {};

TEST_F(DeterminismTest, TheSameSceneSteppedTwiceGivesBitIdenticalPoses) {
    const std::vector<std::uint32_t> first = RunRide();
    const std::vector<std::uint32_t> second = RunRide();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first, second);
    // The rider did move between the samples (the comparison is not of a frozen scene).
    const std::size_t perSample = first.size() / 10;
    EXPECT_NE(std::vector<std::uint32_t>(first.begin() + 2 * perSample, first.begin() + 3 * perSample),
              std::vector<std::uint32_t>(first.begin() + 3 * perSample, first.begin() + 4 * perSample));
}

}  // namespace
