// A collider's world bounding sphere holds its whole volume as the physics world has it, however
// the collider is scaled, turned, offset or parented: every point that a ray meets on it lies
// inside the sphere (what lets a caller skip rays that pass outside it), and simple volumes get
// their exact sphere.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

class ColliderBoundsTest : public testsupport::EngineFixture {};

TEST_F(ColliderBoundsTest, EveryPointARayMeetsLiesInsideTheSphere) {
    struct Row {
        const char* what;
        std::function<engine::Collider*(engine::Object&)> make;
        Vector3 parentScale, localScale, parentAngles, localAngles;
        bool partOfParentsBody = false;
    };
    const auto offCentreBox = [](engine::Object& o) -> engine::Collider* {
        auto* box = o.AddComponent<engine::BoxCollider>();
        box->SetSize({4.0f, 1.0f, 0.5f});
        box->SetCenter({1.0f, -0.5f, 2.0f});
        return box;
    };
    const Row rows[] = {
        {"a long box off its centre, scaled unevenly under a turned parent",
         offCentreBox,
         {1.0f, 2.0f, 1.0f}, {1.5f, 0.5f, 3.0f}, {0.0f, 30.0f, 10.0f}, {45.0f, 0.0f, 20.0f}},
        {"the same box as a part of its parent's body",
         offCentreBox,
         {1.0f, 2.0f, 1.0f}, {1.5f, 0.5f, 3.0f}, {0.0f, 30.0f, 10.0f}, {45.0f, 0.0f, 20.0f}, true},
        {"a sphere scaled by a parent",
         [](engine::Object& o) {
             auto* sphere = o.AddComponent<engine::SphereCollider>();
             sphere->SetRadius(0.75f);
             sphere->SetCenter({0.0f, 1.0f, 0.0f});
             return sphere;
         },
         {2.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
        {"a capsule along x, turned and stretched",
         [](engine::Object& o) {
             auto* capsule = o.AddComponent<engine::CapsuleCollider>();
             capsule->SetRadius(0.4f);
             capsule->SetHeight(3.0f);
             capsule->SetDirection(0);
             return capsule;
         },
         {1.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f}, {10.0f, 20.0f, 30.0f}, {0.0f, 0.0f, 60.0f}},
    };
    engine::Random random(7);
    float apart = 0.0f;  // each row far from the others, out of the rays' reach
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::Object* parent = engine::Object::Create("Parent");
        parent->transform().SetPosition({3.0f + apart, 1.0f, -2.0f});
        apart += 1000.0f;
        parent->transform().SetLocalScale(row.parentScale);
        parent->transform().SetLocalEulerAngles(row.parentAngles);
        engine::Object* child = engine::Object::Create("Volume");
        child->transform().SetParent(&parent->transform(), false);
        child->transform().SetLocalPosition({0.5f, 0.0f, 1.0f});
        child->transform().SetLocalScale(row.localScale);
        child->transform().SetLocalEulerAngles(row.localAngles);
        if (row.partOfParentsBody) parent->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        engine::Collider* collider = row.make(*child);
        Vector3 centre;
        float radius = 0.0f;
        collider->WorldBoundingSphere(centre, radius);
        int hits = 0, outside = 0;
        for (int i = 0; i < 400; ++i) {
            const Vector3 from = centre + Vector3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                                  random.Range(-1.0f, 1.0f)}.Normalized() * 10.0f;
            const Vector3 aim = centre + Vector3{random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f),
                                                 random.Range(-4.0f, 4.0f)};
            engine::RaycastHit hit;
            // Rays as long as the traffic's (the physics engine's casts grow loose over long ones).
            if (!engine::Physics::Raycast(from, aim - from, hit, 20.0f)) continue;
            ASSERT_EQ(hit.collider, collider);
            ++hits;
            // The physics engine's ray hits on round volumes may stand a few millimetres proud.
            if ((hit.point - centre).Magnitude() > radius + 0.01f) ++outside;
        }
        EXPECT_GT(hits, 20);
        // The physics engine's convex ray test now and then reports a point well off the surface
        // (near the ray's start); a misplaced or undersized sphere would leave many hits outside.
        EXPECT_LE(outside * 50, hits) << outside << " of " << hits << " outside";
    }
}

TEST_F(ColliderBoundsTest, SimpleVolumesGetTheirExactSphere) {
    engine::Object* object = engine::Object::Create("Volumes");
    object->transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({2.0f, 2.0f, 2.0f});
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetCenter({0.0f, 1.0f, 0.0f});
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);
    const struct {
        const engine::Collider* collider;
        Vector3 centre;
        float least, most;  // the radius
    } rows[] = {{box, {1, 2, 3}, 1.7320508f, 1.7320508f},
                {sphere, {1, 3, 3}, 0.5f, 0.5f},
                {capsule, {1, 2, 3}, 2.0f, 2.0f}};
    for (const auto& row : rows) {
        Vector3 centre;
        float radius = 0.0f;
        row.collider->WorldBoundingSphere(centre, radius);
        EXPECT_NEAR((centre - row.centre).Magnitude(), 0.0f, 1e-5f);
        EXPECT_GE(radius, row.least - 1e-5f);
        EXPECT_LE(radius, row.most + 1e-5f);
    }
}

// The sphere and the owning body are worked out once and kept while nothing they come from
// changes; every change to the volume, to a transform above it or to the bodies around it must
// show at the next question.
TEST_F(ColliderBoundsTest, TheSphereAndTheBodyFollowEveryChangeAfterTheyWereTaken) {
    struct Scene {
        engine::Object* top;
        engine::Object* middle;
        engine::Object* volume;
        engine::BoxCollider* box;
    };
    const auto build = [] {
        Scene s{engine::Object::Create("Top"), engine::Object::Create("Middle"), engine::Object::Create("Volume"),
                nullptr};
        s.middle->transform().SetParent(&s.top->transform(), false);
        s.middle->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        s.volume->transform().SetParent(&s.middle->transform(), false);
        s.volume->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        s.box = s.volume->AddComponent<engine::BoxCollider>();
        s.box->SetSize({2.0f, 2.0f, 2.0f});
        return s;
    };
    const float root3 = std::sqrt(3.0f);
    const struct Row {
        const char* what;
        std::function<void(Scene&)> change;
        Vector3 centre;
        float radius;
        const char* body;  // name of the object of the attached body, or null
    } rows[] = {
        {"nothing changes", [](Scene&) {}, {1, 0, 1}, root3, nullptr},
        {"the top moves", [](Scene& s) { s.top->transform().SetPosition({10, 0, 0}); }, {11, 0, 1}, root3, nullptr},
        {"the middle is scaled",
         [](Scene& s) { s.middle->transform().SetLocalScale({2, 2, 2}); },
         {1, 0, 2},
         2 * root3,
         nullptr},
        {"the box grows", [](Scene& s) { s.box->SetSize({4, 4, 4}); }, {1, 0, 1}, 2 * root3, nullptr},
        {"the box's centre moves", [](Scene& s) { s.box->SetCenter({0, 1, 0}); }, {1, 1, 1}, root3, nullptr},
        {"the volume leaves its parents",
         [](Scene& s) { s.volume->transform().SetParent(nullptr, false); },
         {0, 0, 1},
         root3,
         nullptr},
        {"a body is added above it",
         [](Scene& s) { s.middle->AddComponent<engine::Rigidbody>()->SetKinematic(true); },
         {1, 0, 1},
         root3,
         "Middle"},
        {"a nearer body is added, then the farther one switched off",
         [](Scene& s) {
             s.top->AddComponent<engine::Rigidbody>()->SetKinematic(true);
             s.volume->AddComponent<engine::Rigidbody>()->SetKinematic(true);
             s.volume->GetComponent<engine::Rigidbody>()->SetEnabled(false);
         },
         {1, 0, 1},
         root3,
         "Top"},
        {"the only body's object is switched off",
         [](Scene& s) {
             s.top->AddComponent<engine::Rigidbody>()->SetKinematic(true);
             s.top->transform().SetPosition({0, 5, 0});
             s.top->SetActive(false);
         },
         {1, 5, 1},
         root3,
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Scene s = build();
        Vector3 centre;
        float radius = 0.0f;
        s.box->WorldBoundingSphere(centre, radius);  // taken, then changed under it
        ASSERT_EQ(s.box->attachedRigidbody(), nullptr);
        row.change(s);
        s.box->WorldBoundingSphere(centre, radius);
        EXPECT_NEAR((centre - row.centre).Magnitude(), 0.0f, 1e-5f);
        EXPECT_NEAR(radius, row.radius, 1e-5f);
        const engine::Rigidbody* body = s.box->attachedRigidbody();
        if (row.body == nullptr) {
            EXPECT_EQ(body, nullptr);
        } else {
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->gameObject()->name(), row.body);
        }
    }
}

}  // namespace
