// The spinning component: its angles grow by the same step every physics step, past the turns
// where angles read back from a rotation would flip, and it follows a turn made by something else.
#include "game/ride/effects/Rotation.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "tests/support/RideWorldFixture.h"

namespace game {
namespace {

class RotationTest : public testsupport::RideWorldFixture {};

TEST_F(RotationTest, SpinsByItsStepEveryPhysicsStepWhateverTheAxis) {
    struct Case {
        const char* name;
        engine::Vector3 step;
    };
    for (const Case& c : {Case{"about x, past straight up", {3.0f, 0.0f, 0.0f}}, Case{"about y", {0.0f, -4.0f, 0.0f}},
                          Case{"about z", {0.0f, 0.0f, 5.0f}}}) {
        engine::Object* object = engine::Object::Create("Spinner");
        auto* spin = object->AddComponent<Rotation>();
        spin->rotation = c.step;
        for (int i = 1; i <= 50; ++i) {
            StepOnce();
            const engine::Quaternion expected = engine::Quaternion::Euler(c.step * static_cast<float>(i));
            ASSERT_LT(engine::Quaternion::Angle(object->transform().rotation(), expected), 0.05f) << c.name << " step " << i;
        }
        engine::Object::Destroy(object);
    }
}

TEST_F(RotationTest, FollowsATurnMadeBySomethingElse) {
    engine::Object* object = engine::Object::Create("Spinner");
    object->AddComponent<Rotation>()->rotation = {0.0f, 2.0f, 0.0f};
    StepOnce();
    object->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    StepOnce();
    EXPECT_LT(engine::Quaternion::Angle(object->transform().rotation(), engine::Quaternion::Euler(0.0f, 92.0f, 0.0f)),
              0.05f);
}

}  // namespace
}  // namespace game
