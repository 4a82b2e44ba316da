// A ray cast meets a collider where the physics world has built it: turned as its transform,
// scaled along its own axes by the product of the scales above it, its centre carried into the
// frame of the body it belongs to (or its own), however it is offset, turned or parented; and
// what a cast meets follows every change to the volume, to a transform above it or to the bodies
// around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

// Works out by plain transform arithmetic where a collider's centre and faces must lie, and checks
// ray casts against that. The first test applies ChainScale and Reach to the shape the collider
// itself reports and shoots at it from both ends of its three axes. The second uses hand-written
// numbers: it builds a three-object chain, casts once, makes one change, syncs and casts again.
// Rows share one physics world, so the first test sets them far apart and the second resets the
// engine after each.
class ColliderQueryTest : public testsupport::EngineFixture {};

// The product of the local scales from a transform to the root, absolute.
Vector3 ChainScale(const engine::Transform& t) {
    // Scales are multiplied component by component with no regard to the rotations between them,
    // so an uneven scale above a turned child stays on the child's own axes instead of shearing
    // it.
    Vector3 s = Vector3::One();
    for (const engine::Transform* x = &t; x != nullptr; x = x->parent()) s = Vector3::Scale(s, x->localScale());
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// How far the volume reaches from its centre along each of its own axes, in world units.
Vector3 Reach(const engine::ColliderShape& shape, const Vector3& scale) {
    switch (shape.type) {
        case engine::ColliderShape::Type::Box: return Vector3::Scale(shape.size, scale) * 0.5f;
        case engine::ColliderShape::Type::Sphere: {
            // A sphere stays round under uneven scale, so the largest of the three factors sizes
            // it: radius 0.75 under a parent scaled by 2 reaches 1.5 along every axis.
            const float r = shape.radius * std::max({scale.x, scale.y, scale.z});
            return {r, r, r};
        }
        case engine::ColliderShape::Type::Capsule: {
            const int dir = shape.direction;
            const float axial = dir == 0 ? scale.x : (dir == 1 ? scale.y : scale.z);
            // The round part takes the larger of the two scales across the capsule's axis; the
            // scale along the axis affects the length alone.
            const float radial = dir == 0 ? std::max(scale.y, scale.z) : (dir == 1 ? std::max(scale.x, scale.z)
                                                                                     : std::max(scale.x, scale.y));
            const float r = shape.radius * radial;
            // The height counts the round ends, so half of it can never be less than the radius.
            // For the capsule along x with radius 0.4, height 3 and x scale 2, half is max(3, 0.4)
            // = 3 and the reach is (3, 0.4, 0.4).
            const float half = std::max(0.5f * shape.height * axial, r);
            return {dir == 0 ? half : r, dir == 1 ? half : r, dir == 2 ? half : r};
        }
        case engine::ColliderShape::Type::Plane: break;
    }
    return {};
}

TEST_F(ColliderQueryTest, RaysMeetAVolumeWhereItsTransformsPutIt) {
    struct Row {
        const char* what;
        std::function<engine::Collider*(engine::Object&)> make;
        Vector3 parentScale, localScale, parentAngles, localAngles;
        bool partOfParentsBody = false;
    };
    // Three different edges and an offset on all three axes make a mixed-up axis show in the
    // measured distances. The two rows that use it differ in the body alone.
    const auto offCentreBox = [](engine::Object& o) -> engine::Collider* {
        auto* box = o.AddComponent<engine::BoxCollider>();
        box->SetSize({4.0f, 1.0f, 0.5f});
        box->SetCenter({1.0f, -0.5f, 2.0f});
        return box;
    };
    const Vector3 one = Vector3::One(), none = Vector3::Zero();
    const Row rows[] = {
        {"a plain box", [](engine::Object& o) -> engine::Collider* {
             auto* box = o.AddComponent<engine::BoxCollider>();
             box->SetSize({2.0f, 2.0f, 2.0f});
             return box;
         }, one, one, none, none},
        {"a sphere off its centre",
         [](engine::Object& o) -> engine::Collider* {
             auto* sphere = o.AddComponent<engine::SphereCollider>();
             sphere->SetRadius(0.5f);
             sphere->SetCenter({0.0f, 1.0f, 0.0f});
             return sphere;
         },
         one, one, none, none},
        {"a long box off its centre, scaled unevenly under a turned parent", offCentreBox,
         {1.0f, 2.0f, 1.0f}, {1.5f, 0.5f, 3.0f}, {0.0f, 30.0f, 10.0f}, {45.0f, 0.0f, 20.0f}},
        {"the same box as a part of its parent's body", offCentreBox,
         {1.0f, 2.0f, 1.0f}, {1.5f, 0.5f, 3.0f}, {0.0f, 30.0f, 10.0f}, {45.0f, 0.0f, 20.0f}, true},
        {"a sphere scaled by a parent",
         [](engine::Object& o) -> engine::Collider* {
             auto* sphere = o.AddComponent<engine::SphereCollider>();
             sphere->SetRadius(0.75f);
             sphere->SetCenter({0.0f, 1.0f, 0.0f});
             return sphere;
         },
         {2.0f, 2.0f, 2.0f}, one, none, {0.0f, 90.0f, 0.0f}},
        {"an upright capsule", [](engine::Object& o) -> engine::Collider* {
             auto* capsule = o.AddComponent<engine::CapsuleCollider>();
             capsule->SetRadius(0.5f);
             capsule->SetHeight(4.0f);
             return capsule;
         }, one, one, none, none},
        {"a capsule along x, turned and stretched",
         [](engine::Object& o) -> engine::Collider* {
             auto* capsule = o.AddComponent<engine::CapsuleCollider>();
             capsule->SetRadius(0.4f);
             capsule->SetHeight(3.0f);
             capsule->SetDirection(0);
             return capsule;
         },
         one, {2.0f, 1.0f, 1.0f}, {10.0f, 20.0f, 30.0f}, {0.0f, 0.0f, 60.0f}},
    };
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
        // The parent's body, if the row has one, is there before the collider is, and no step runs
        // before the cast: the cast itself has to find both.
        engine::Collider* collider = row.make(*child);
        const engine::Transform& t = child->transform();
        const Vector3 scale = ChainScale(t);
        const Vector3 c = collider->shape().center;
        // Without a body the centre is scaled first, by the whole chain, and turned afterwards.
        // For the sphere under the parent scaled by 2, the centre (0, 1, 0) ends 2 units above the
        // child's origin.
        Vector3 centre = t.position() + t.rotation() * Vector3::Scale(scale, c);
        if (row.partOfParentsBody) {
            const engine::Transform& owner = parent->transform();
            // As a part of a body the same centre goes through the child's local scale, rotation
            // and position first, and through the owner's scale after that. With the parent's y
            // scale of 2 acting after the child's turn, the point differs from the one computed
            // above, so the two formulas are not interchangeable.
            const Vector3 inOwner = t.localPosition() + t.localRotation() * Vector3::Scale(t.localScale(), c);
            centre = owner.position() + owner.rotation() * Vector3::Scale(ChainScale(owner), inOwner);
        }
        const Vector3 reach = Reach(collider->shape(), scale);
        // From ten metres out along each of the volume's own axes, straight at its centre: the
        // ray meets its face where the volume reaches to.
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {1.0f, -1.0f}) {
                Vector3 local;
                (axis == 0 ? local.x : (axis == 1 ? local.y : local.z)) = side;
                const Vector3 out = t.rotation() * local;
                const float extent = axis == 0 ? reach.x : (axis == 1 ? reach.y : reach.z);
                engine::RaycastHit hit;
                // Starting 10 units beyond the face makes the expected distance 10 whatever the
                // size: the plain box has extent 1, so its ray starts 11 from the centre. An error
                // in extent shows up directly in the distance.
                ASSERT_TRUE(engine::Physics::Raycast(centre + out * (extent + 10.0f), -out, hit, 20.0f))
                    << "axis " << axis << " side " << side;
                EXPECT_EQ(hit.collider, collider);
                EXPECT_NEAR(hit.distance, 10.0f, 0.02f) << "axis " << axis << " side " << side;
                EXPECT_EQ(hit.rigidbody, row.partOfParentsBody ? parent->GetComponent<engine::Rigidbody>() : nullptr);
            }
        }
    }
}

// What a cast meets, and the body a collider belongs to, follow every change made after a cast:
// to the volume, to a transform above it, to the bodies around it.
TEST_F(ColliderQueryTest, WhatACastMeetsFollowsEveryChangeAfterACast) {
    struct Scene {
        engine::Object* top;
        engine::Object* middle;
        engine::Object* volume;
        engine::BoxCollider* box;
    };
    // Puts the volume at (1, 0, 1) with no body on it or above it; the box spans 0 to 2 in x and z
    // and -1 to 1 in y.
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
    const struct Row {
        const char* what;
        std::function<void(Scene&)> change;
        // Where the box must be after the change. Doubling the middle's scale carries the volume's
        // local z of 1 to 2 and the half edge from 1 to 2; leaving the parents without keeping the
        // world pose makes local (0, 0, 1) the world centre.
        Vector3 centre;
        float half;        // of the box's edge, in world units
        const char* body;  // name of the object of the attached body, or null
    } rows[] = {
        {"nothing changes", [](Scene&) {}, {1, 0, 1}, 1, nullptr},
        {"the top moves", [](Scene& s) { s.top->transform().SetPosition({10, 0, 0}); }, {11, 0, 1}, 1, nullptr},
        {"the middle is scaled", [](Scene& s) { s.middle->transform().SetLocalScale({2, 2, 2}); }, {1, 0, 2}, 2,
         nullptr},
        {"the box grows", [](Scene& s) { s.box->SetSize({4, 4, 4}); }, {1, 0, 1}, 2, nullptr},
        {"the box's centre moves", [](Scene& s) { s.box->SetCenter({0, 1, 0}); }, {1, 1, 1}, 1, nullptr},
        {"the volume leaves its parents", [](Scene& s) { s.volume->transform().SetParent(nullptr, false); },
         {0, 0, 1}, 1, nullptr},
        {"a body is added above it", [](Scene& s) { s.middle->AddComponent<engine::Rigidbody>()->SetKinematic(true); },
         {1, 0, 1}, 1, "Middle"},
        {"a nearer body is added, then the farther one switched off",
         [](Scene& s) {
             s.top->AddComponent<engine::Rigidbody>()->SetKinematic(true);
             s.volume->AddComponent<engine::Rigidbody>()->SetKinematic(true);
             // With the volume's own body off, the search has to go on upwards past the middle,
             // which has none, to the top.
             s.volume->GetComponent<engine::Rigidbody>()->SetEnabled(false);
         },
         {1, 0, 1}, 1, "Top"},
        {"the only body's object is switched off",
         [](Scene& s) {
             s.top->AddComponent<engine::Rigidbody>()->SetKinematic(true);
             s.top->transform().SetPosition({0, 5, 0});
             // Switching the top off makes the volume below it inactive too, so the casts must
             // find nothing, even at the centre the move gave it.
             s.top->SetActive(false);
         },
         {1, 5, 1}, 1, nullptr},
    };
    const auto down = [](const Vector3& above, engine::RaycastHit& hit) {
        // Covers 50 units above and below the given point, so a box left at its old height is
        // still hit and then caught by the check of the hit's height.
        return engine::Physics::Raycast(above + Vector3{0, 50, 0}, {0, -1, 0}, hit, 100.0f);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Scene s = build();
        engine::RaycastHit hit;
        ASSERT_TRUE(down({1, 0, 1}, hit));  // taken, then changed under it
        ASSERT_EQ(s.box->attachedRigidbody(), nullptr);
        row.change(s);
        engine::Physics::SyncTransforms();
        const bool switchedOff = !s.volume->activeInHierarchy();
        ASSERT_EQ(down(row.centre, hit), !switchedOff);
        if (!switchedOff) {
            EXPECT_EQ(hit.collider, s.box);
            EXPECT_NEAR(hit.point.y, row.centre.y + row.half, 0.01f);
            EXPECT_EQ(hit.rigidbody, s.box->attachedRigidbody());
        }
        // Just beyond its edges, nothing.
        EXPECT_FALSE(down(row.centre + Vector3{row.half + 0.05f, 0, 0}, hit));
        // For the unchanged box the two probes come down at x = 2.05 and z = -0.05, so a box left
        // too large is hit here although the cast at the centre passed.
        EXPECT_FALSE(down(row.centre - Vector3{0, 0, row.half + 0.05f}, hit));
        const engine::Rigidbody* body = s.box->attachedRigidbody();
        if (row.body == nullptr) {
            EXPECT_EQ(body, nullptr);
        } else {
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->gameObject()->name(), row.body);
        }
        // Every row builds at the same place; a box left over could be met by the next row's first
        // cast.
        testsupport::ResetEngineState();
    }
}

}  // namespace
