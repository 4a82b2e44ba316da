// An endless ground plane: whatever falls onto it comes to rest on its top, however far from its
// object it lands, and rays from above meet it at its surface (one from below starts inside it).
#include "engine/physics/PlaneCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "support/EngineFixture.h"
#include "support/PhysicsScenes.h"

namespace {

using engine::HeadlessDriver;
using engine::Object;
using engine::Physics;
using engine::PlaneCollider;
using engine::Vector3;
using testsupport::BodyType;

// Drops dynamic bodies onto an endless plane and casts rays at it, checking both against the
// height at which Plane puts its top. The fall test resets the engine for each row, makes a plane
// and one body, steps for a while and then reads the resting pose. The ray test makes a single
// plane, steps once and casts each row at it.
class PlaneColliderTest : public testsupport::EngineFixture {
protected:
    // A plane whose top lies at y = surface: the object above it, the centre below the object.
    PlaneCollider* Plane(float surface, BodyType body = BodyType::None) {
        Object* o = Object::Create("Ground");
        // Object and centre are offset by opposite amounts: for a surface at -3 the object stands
        // at -1.5 and the centre at -3. A collider that ignored its centre would stop a falling
        // body 1.5 too high.
        o->transform().SetPosition({0.0f, surface + 1.5f, 0.0f});
        auto* plane = o->AddComponent<PlaneCollider>();
        plane->SetCenter({0.0f, -1.5f, 0.0f});
        testsupport::AddBody(o, body);
        return plane;
    }
};

TEST_F(PlaneColliderTest, WhatFallsComesToRestOnItsTopWhereverItLands) {
    struct Row {
        const char* what;
        float surface;
        Vector3 dropAt;
        BodyType planeBody;
        std::function<Object*(const Vector3&)> make;
        float halfHeight;  // from the volume's centre down to its lowest point at rest
    };
    const auto box = [](const Vector3& at) { return testsupport::MakeBox("Box", at, {1, 0.5f, 2}, BodyType::Dynamic); };
    const auto sphere = [](const Vector3& at) {
        Object* o = Object::Create("Ball");
        o->transform().SetPosition(at);
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        testsupport::AddBody(o, BodyType::Dynamic);
        return o;
    };
    const auto capsule = [](const Vector3& at) {
        Object* o = Object::Create("Bone");
        o->transform().SetPosition(at);
        auto* c = o->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(0.1f);
        c->SetHeight(0.8f);
        // Lying down, the capsule rests on its radius, so its row expects 0.1 below the centre and
        // not half the height, 0.4.
        c->SetDirection(0);  // lying along x
        testsupport::AddBody(o, BodyType::Dynamic);
        return o;
    };
    const Row rows[] = {
        {"a box above the plane's object", 0.0f, {0, 2, 0}, BodyType::None, box, 0.25f},
        {"a ball far beyond any box's reach", -3.0f, {4000, -1, -2500}, BodyType::None, sphere, 0.3f},
        {"a lying capsule", 1.0f, {-30, 2.5f, 80}, BodyType::None, capsule, 0.1f},
        {"a box onto a plane whose object has a body", 0.0f, {3, 2, 3}, BodyType::Kinematic, box, 0.25f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::ResetEngineState();
        PlaneCollider* plane = Plane(row.surface, row.planeBody);
        // This matters most in the row where the plane's own object carries a kinematic body: the
        // plane must still report none.
        EXPECT_EQ(plane->attachedRigidbody(), nullptr);  // always static
        Object* o = row.make(row.dropAt);
        // That is 4 simulated seconds for drops of less than 2 units, which leaves time to come to
        // rest.
        for (int i = 0; i < 200; ++i) HeadlessDriver::Step(0.02f);
        const Vector3 p = o->transform().position();
        // The ball over the surface at -3 should stop with its centre at -2.7, which puts its
        // lowest point at -2.7 - 0.3 = -3.
        EXPECT_NEAR(p.y - row.halfHeight, row.surface, 0.03f);
        EXPECT_NEAR(p.x, row.dropAt.x, 0.05f);  // it landed where it fell, with nothing to slide on
        EXPECT_NEAR(p.z, row.dropAt.z, 0.05f);
    }
}

TEST_F(PlaneColliderTest, RaysFromAboveMeetItAtItsSurface) {
    struct Row {
        const char* what;
        Vector3 origin, direction;
        float reach;
        bool hits;
        float distance;
        Vector3 normal;
    };
    // The plane's top is at y = 2. The slanting ray goes down 2 and along 2, hence 2 * sqrt(2):
    // the distance is in world units though the direction given is not of unit length. The short
    // ray would need 3 units and has 2.5.
    const Row rows[] = {
        {"straight down from above", {2, 5, -7}, {0, -1, 0}, 100.0f, true, 3.0f, {0, 1, 0}},
        {"slanting down, far out", {9000, 4, 100}, {0, -1, 1}, 100.0f, true, 2.0f * std::sqrt(2.0f), {0, 1, 0}},
        {"up from below, inside the ground", {0, -1, 0}, {0, 1, 0}, 100.0f, false, 0.0f, {}},
        {"level with it, above", {0, 2.5f, 0}, {1, 0, 0}, 100.0f, false, 0.0f, {}},
        {"down, but too short", {0, 5, 0}, {0, -1, 0}, 2.5f, false, 0.0f, {}},
    };
    Plane(2.0f);
    HeadlessDriver::Step(0.02f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(row.origin, row.direction, hit, row.reach), row.hits);
        // A miss has no distance, point or normal to compare.
        if (!row.hits) continue;
        EXPECT_NEAR(hit.distance, row.distance, 1e-3f);
        EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
        EXPECT_NEAR(Vector3::Dot(hit.normal, row.normal), 1.0f, 1e-4f);
    }
}

}  // namespace
