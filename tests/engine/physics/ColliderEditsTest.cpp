// The physics world keeps what it built and looks again only where it is told of a change: by a
// collider's setters, its object's layer, a transform it watches going stale, or the structure
// moving. Every edit made after the world took a collider in (to its volume, its settings, its
// object's layer, a transform above it or the collider's place in the scene) must show in the
// world at the next sync, whether the collider stands alone, sits on its body's object or on a
// child of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

class ColliderEditsTest : public testsupport::EngineFixture {};

struct Scene {
    engine::Object* stand;   // holds the ground
    engine::Object* ground;  // static box, ten metres square, top at y = 0.5, around x = 0
    engine::BoxCollider* groundBox;
    engine::Rigidbody* ball;   // hangs over the ground at x = 3 until the world steps
    engine::Rigidbody* brick;  // lies on the ground at x = -3
    engine::Object* body;  // kinematic body at x = 20: a box on it and one on its arm at z = 2
    engine::BoxCollider* bodyBox;
    engine::Object* arm;
    engine::BoxCollider* armBox;
    engine::CapsuleCollider* capsule;  // upright at x = 40, top at y = 1
    engine::SphereCollider* sphere;    // at x = 60, top at y = 0.5
};

Scene Build() {
    Scene s{};
    s.stand = engine::Object::Create("Stand");
    s.ground = engine::Object::Create("Ground");
    s.ground->transform().SetParent(&s.stand->transform(), false);
    s.groundBox = s.ground->AddComponent<engine::BoxCollider>();
    s.groundBox->SetSize({10.0f, 1.0f, 10.0f});
    engine::Object* ball = engine::Object::Create("Ball");
    ball->transform().SetPosition({3.0f, 2.0f, 0.0f});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    ball->GetComponent<engine::SphereCollider>()->SetBounciness(1.0f);
    s.ball = ball->AddComponent<engine::Rigidbody>();
    engine::Object* brick = engine::Object::Create("Brick");
    brick->transform().SetPosition({-3.0f, 0.75f, 0.0f});
    brick->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    s.brick = brick->AddComponent<engine::Rigidbody>();
    s.body = engine::Object::Create("Body");
    s.body->transform().SetPosition({20.0f, 0.0f, 0.0f});
    s.body->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    s.bodyBox = s.body->AddComponent<engine::BoxCollider>();
    s.arm = engine::Object::Create("Arm");
    s.arm->transform().SetParent(&s.body->transform(), false);
    s.arm->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    s.armBox = s.arm->AddComponent<engine::BoxCollider>();
    engine::Object* pole = engine::Object::Create("Pole");
    pole->transform().SetPosition({40.0f, 0.0f, 0.0f});
    s.capsule = pole->AddComponent<engine::CapsuleCollider>();
    engine::Object* globe = engine::Object::Create("Globe");
    globe->transform().SetPosition({60.0f, 0.0f, 0.0f});
    s.sphere = globe->AddComponent<engine::SphereCollider>();
    return s;
}

constexpr float kMiss = -100.0f;

// Where a ray straight down at (x, z) first meets something, or kMiss.
float Top(float x, float z, std::int32_t mask = engine::Physics::AllLayers,
          engine::TriggerQuery triggers = engine::TriggerQuery::Collide) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({x, 50.0f, z}, {0.0f, -1.0f, 0.0f}, hit, 100.0f, mask, triggers)) return kMiss;
    return hit.point.y;
}

std::function<float(const Scene&)> TopAt(float x, float z) {
    return [=](const Scene&) { return Top(x, z); };
}
// The same, for what is not a trigger.
std::function<float(const Scene&)> SolidTopAt(float x, float z) {
    return [=](const Scene&) { return Top(x, z, engine::Physics::AllLayers, engine::TriggerQuery::Ignore); };
}

constexpr float kStep = 0.02f;

// How high the ball gets again after it bounced off the ground (it and the ground share their
// bounciness).
float Rebound(const Scene& s) {
    float lowest = 100.0f, highest = kMiss;
    for (int i = 0; i < 100; ++i) {
        engine::Physics::Simulate(kStep);
        const float y = s.ball->transform().position().y;
        lowest = std::min(lowest, y);
        if (y > lowest) highest = std::max(highest, y);
    }
    return highest;
}

// How fast the brick still slides after half a second, thrown along the ground at 5 m/s (it
// and the ground share their friction).
float Slide(const Scene& s) {
    s.brick->SetVelocity({5.0f, 0.0f, 0.0f});
    for (int i = 0; i < 25; ++i) engine::Physics::Simulate(kStep);
    return s.brick->velocity().x;
}

TEST_F(ColliderEditsTest, EveryEditShowsAtTheNextSync) {
    const struct Row {
        const char* what;
        std::function<void(Scene&)> edit;
        std::function<float(const Scene&)> read;
        float expected;
        float tolerance = 0.01f;
    } rows[] = {
        {"nothing changes", [](Scene&) {}, TopAt(0, 0), 0.5f},
        {"the ground grows", [](Scene& s) { s.groundBox->SetSize({10, 3, 10}); }, TopAt(0, 0), 1.5f},
        {"the ground's centre rises", [](Scene& s) { s.groundBox->SetCenter({0, 1, 0}); }, TopAt(0, 0),
         1.5f},
        {"the ground's stand is stretched",
         [](Scene& s) { s.stand->transform().SetLocalScale({1, 2, 1}); },
         TopAt(0, 0),
         1.0f},
        {"the ground's stand rises", [](Scene& s) { s.stand->transform().SetPosition({0, 2, 0}); },
         TopAt(0, 0), 2.5f},
        {"the ground moves to a higher stand",
         [](Scene& s) {
             engine::Object* other = engine::Object::Create("Other stand");
             other->transform().SetPosition({0, 3, 0});
             s.ground->transform().SetParent(&other->transform(), false);
         },
         TopAt(0, 0),
         3.5f},
        {"the ground turns into a trigger", [](Scene& s) { s.groundBox->SetTrigger(true); },
         SolidTopAt(0, 0), kMiss},
        {"the ground's object changes layer", [](Scene& s) { s.ground->SetLayer(5); },
         [](const Scene&) { return Top(0, 0, 1 << 5); }, 0.5f},
        {"the ground's friction is left", [](Scene&) {}, Slide, 5.0f - 0.6f * 9.81f * 0.5f, 0.3f},
        {"the ground loses its friction", [](Scene& s) { s.groundBox->SetFriction(0.0f); }, Slide,
         5.0f - 0.3f * 9.81f * 0.5f, 0.3f},
        {"the ground's bounciness is left", [](Scene&) {}, Rebound, 1.06f, 0.25f},
        {"the ground bounces fully", [](Scene& s) { s.groundBox->SetBounciness(1.0f); }, Rebound, 2.0f, 0.25f},
        {"the body's box grows", [](Scene& s) { s.bodyBox->SetSize({3, 3, 3}); }, TopAt(20, 0), 1.5f},
        {"the body's box centre rises", [](Scene& s) { s.bodyBox->SetCenter({0, 1, 0}); },
         TopAt(20, 0), 1.5f},
        {"the body is scaled", [](Scene& s) { s.body->transform().SetLocalScale({2, 2, 2}); },
         TopAt(20, 0), 1.0f},
        {"the body rises", [](Scene& s) { s.body->transform().SetPosition({20, 2, 0}); },
         TopAt(20, 0), 2.5f},
        {"the body's box turns into a trigger", [](Scene& s) { s.bodyBox->SetTrigger(true); },
         SolidTopAt(20, 0), kMiss},
        {"the body's box is a trigger for a while, then solid again",
         [](Scene& s) {
             s.bodyBox->SetTrigger(true);
             engine::Physics::SyncTransforms();
             s.bodyBox->SetTrigger(false);
         },
         SolidTopAt(20, 0), 0.5f},
        {"the arm rises on the body", [](Scene& s) { s.arm->transform().SetLocalPosition({0, 1, 2}); },
         TopAt(20, 2), 1.5f},
        {"the body rises while its arm is held where it was",
         [](Scene& s) {
             s.body->transform().SetPosition({20, 2, 0});
             s.arm->transform().SetLocalPosition({0, -2, 2});
         },
         TopAt(20, 2), 0.5f},
        {"the arm's box turns into a trigger", [](Scene& s) { s.armBox->SetTrigger(true); },
         TopAt(20, 2), 0.5f},
        {"the arm's box grows", [](Scene& s) { s.armBox->SetSize({2, 2, 2}); }, TopAt(20, 2), 1.0f},
        {"the arm moves to a body standing higher",
         [](Scene& s) {
             engine::Object* other = engine::Object::Create("Other body");
             other->transform().SetPosition({30.0f, 1.0f, 0.0f});
             other->AddComponent<engine::Rigidbody>()->SetKinematic(true);
             s.arm->transform().SetParent(&other->transform(), false);
         },
         TopAt(30, 2), 1.5f},
        {"the arm's body is switched off: the arm stands alone where it is",
         [](Scene& s) { s.body->GetComponent<engine::Rigidbody>()->SetEnabled(false); }, TopAt(20, 2), 0.5f},
        {"the ground is switched off", [](Scene& s) { s.ground->SetActive(false); }, TopAt(0, 0), kMiss},
        {"the ground's object takes a rect transform in place of its transform",
         [](Scene& s) { s.ground->AddComponent<engine::RectTransform>(); }, TopAt(0, 0), 0.5f},
        {"the body's object takes a rect transform, then rises",
         [](Scene& s) {
             s.body->AddComponent<engine::RectTransform>();
             engine::Physics::SyncTransforms();
             s.body->transform().SetPosition({20, 2, 0});
         },
         TopAt(20, 0), 2.5f},
        {"the ground's stand is switched off", [](Scene& s) { s.stand->SetActive(false); }, TopAt(0, 0), kMiss},
        {"the capsule lies down along x", [](Scene& s) { s.capsule->SetDirection(0); }, TopAt(40, 0),
         0.5f},
        {"the capsule grows taller", [](Scene& s) { s.capsule->SetHeight(4); }, TopAt(40, 0), 2.0f},
        {"the capsule grows thicker", [](Scene& s) { s.capsule->SetRadius(1.5f); }, TopAt(40, 0),
         1.5f},
        {"the sphere grows", [](Scene& s) { s.sphere->SetRadius(2); }, TopAt(60, 0), 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::ResetEngineState();
        Scene s = Build();
        // Taken in, then moved about without a change to any volume, as a ride goes on.
        engine::Physics::SyncTransforms();
        s.body->transform().SetPosition({20.0f, 0.5f, 0.0f});
        engine::Physics::SyncTransforms();
        s.body->transform().SetPosition({20.0f, 0.0f, 0.0f});
        engine::Physics::SyncTransforms();
        row.edit(s);
        engine::Physics::SyncTransforms();
        EXPECT_NEAR(row.read(s), row.expected, row.tolerance);
    }
}

}  // namespace
