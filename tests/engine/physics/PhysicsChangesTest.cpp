// The physics world is told of changes and looks only at what changed: a step of a busy scene in
// which nothing was changed examines no collider and no body and makes no pass over them all,
// however the bodies move; each kind of change costs a look at what it touched, and only a change
// of the physics structure makes a pass over everything.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "support/PhysicsScenes.h"

namespace {

using engine::Physics;
using engine::PhysicsStepStats;

constexpr float kStep = 0.02f;

class PhysicsChangesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = testsupport::BuildRideScene();
        hud = engine::Object::Create("Hud");  // no physics on it
        for (int i = 0; i < 3; ++i) Step();  // everything taken in and settled
    }
    void Step() {
        ++steps;
        testsupport::MoveTraffic(scene, kStep * static_cast<float>(steps));
        Physics::Simulate(kStep);
    }
    testsupport::RideScene scene;
    engine::Object* hud = nullptr;
    int steps = 0;
};

TEST_F(PhysicsChangesTest, AStepLooksOnlyAtWhatChanged) {
    struct Row {
        const char* what;
        std::function<void(testsupport::RideScene&, engine::Object& hud)> change;
        int structurePasses;
        int collidersExamined;
        int bodiesExamined;
    };
    const Row rows[] = {
        {"nothing but the traffic moving", [](auto&, auto&) {}, 0, 0, 0},
        {"an object without physics switched off and on, renamed and re-tagged",
         [](auto&, engine::Object& hud) {
             hud.SetActive(false);
             hud.SetActive(true);
             hud.SetTag("Respawn");
         },
         0, 0, 0},
        {"a car's box resized",
         [](testsupport::RideScene& s, auto&) { s.traffic[7]->GetComponent<engine::BoxCollider>()->SetSize({2, 2, 5}); },
         0, 1, 0},
        {"a car's box set to the size it has",
         [](testsupport::RideScene& s, auto&) { s.traffic[7]->GetComponent<engine::BoxCollider>()->SetSize({2, 2, 5}); },
         0, 0, 0},
        {"a checkpoint's layer changed", [](testsupport::RideScene& s, auto&) { s.triggers[2]->SetLayer(4); }, 0, 1, 0},
        {"a checkpoint's transform scaled",
         [](testsupport::RideScene& s, auto&) { s.triggers[3]->transform().SetLocalScale({2, 1, 1}); }, 0, 1, 0},
        {"a car made heavier",
         [](testsupport::RideScene& s, auto&) { s.traffic[3]->GetComponent<engine::Rigidbody>()->SetMass(2000.0f); },
         0, 0, 1},
        {"the bike made dynamic: its box and the trigger standing on it are looked at again",
         [](testsupport::RideScene& s, auto&) { s.bike.object->GetComponent<engine::Rigidbody>()->SetKinematic(false); },
         0, 2, 1},
        {"a car switched off", [](testsupport::RideScene& s, auto&) { s.traffic[5]->SetActive(false); }, 1, 0, 0},
        {"a checkpoint put under the bike",
         [](testsupport::RideScene& s, auto&) {
             s.triggers[1]->transform().SetParent(&s.bike.object->transform());
         },
         1, 0, 0},
        {"a car marked to be destroyed", [](testsupport::RideScene& s, auto&) { engine::Object::Destroy(s.traffic[9]); },
         1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change(scene, *hud);
        Step();
        const PhysicsStepStats stats = Physics::lastStepStats();
        EXPECT_EQ(stats.structurePasses, row.structurePasses);
        // A pass over everything looks at every collider and body; otherwise only at the changed.
        if (row.structurePasses == 0) {
            EXPECT_EQ(stats.collidersExamined, row.collidersExamined);
            EXPECT_EQ(stats.bodiesExamined, row.bodiesExamined);
        } else {
            EXPECT_GT(stats.collidersExamined, 60);
        }
        // The traffic moved: its poses were taken, and nothing else's.
        EXPECT_GE(stats.posesExamined, 60);
        Step();
        EXPECT_EQ(Physics::lastStepStats().collidersExamined, 0) << "the step after";
        EXPECT_EQ(Physics::lastStepStats().structurePasses, 0) << "the step after";
    }
}

TEST_F(PhysicsChangesTest, AStepWithNothingMovingTakesNoPose) {
    Physics::Simulate(kStep);
    const PhysicsStepStats stats = Physics::lastStepStats();
    EXPECT_EQ(stats.structurePasses, 0);
    EXPECT_EQ(stats.collidersExamined, 0);
    EXPECT_EQ(stats.bodiesExamined, 0);
    EXPECT_EQ(stats.posesExamined, 0);
}

}  // namespace
