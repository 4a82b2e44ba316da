// The crash camera's follower: it closes an eighth of the way to its target each frame and looks
// along the world's axes.
#include "game/ride/cameras/CrashAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

// Steps a follower component and compares its position and rotation with hand-worked values, once
// with a target and once without. The target and offset are assigned before the first frame, since
// that frame already moves the camera.
class CrashAnimationTest : public testsupport::BikeFixture {};

TEST_F(CrashAnimationTest, ItClosesOnTheTargetByAnEighthEachFrame) {
    engine::Object* hips = engine::Object::Create("Hips");
    hips->transform().SetPosition({0.0f, 1.0f, 100.0f});
    engine::Object* cam = engine::Object::Create("CrashCamera");
    cam->transform().SetEulerAngles({10.0f, 30.0f, 0.0f});
    auto* follower = cam->AddComponent<CrashAnimation>();
    follower->target = &hips->transform();
    follower->offset = {0.0f, 3.0f, -6.0f};
    testsupport::BikeRig::Step();
    // From the origin toward (0, 4, 94).
    EXPECT_NEAR(cam->transform().position().y, 4.0f * 0.125f, 1e-4f);
    // The goal is (0, 1, 100) plus (0, 3, -6), so one frame covers 94 / 8 = 11.75 in z and 0.5 in
    // y.
    EXPECT_NEAR(cam->transform().position().z, 94.0f * 0.125f, 1e-3f);
    EXPECT_NEAR(engine::Quaternion::Angle(cam->transform().rotation(), engine::Quaternion::Identity()), 0.0f, 1e-3f);
    // Each frame leaves 7/8 of the gap; after 81 frames about 0.002 of the 94 remains, within the
    // tolerance.
    testsupport::BikeRig::Step(80);
    EXPECT_NEAR(cam->transform().position().z, 94.0f, 1e-2f);
}

TEST_F(CrashAnimationTest, WithoutATargetItStaysPut) {
    engine::Object* cam = engine::Object::Create("CrashCamera");
    cam->transform().SetPosition({5.0f, 5.0f, 5.0f});
    cam->transform().SetEulerAngles({10.0f, 30.0f, 0.0f});
    cam->AddComponent<CrashAnimation>();
    testsupport::BikeRig::Step(5);
    EXPECT_FLOAT_EQ(cam->transform().position().x, 5.0f);
    // The starting tilt survives, so without a target the turn to the world's axes is skipped as
    // well as the move.
    EXPECT_GT(engine::Quaternion::Angle(cam->transform().rotation(), engine::Quaternion::Identity()), 5.0f);
}

}  // namespace
}  // namespace game
