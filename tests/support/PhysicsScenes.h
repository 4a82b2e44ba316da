#pragma once
// Scenes for the physics tests and benchmarks: boxes, a rider's ragdoll of twelve bodies, and
// a ride's worth of traffic. The same builders serve both, so the benchmark measures what the
// tests check.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace testsupport {

enum class BodyType { None, Kinematic, Dynamic };

inline engine::Rigidbody* AddBody(engine::Object* o, BodyType type, float mass = 1.0f) {
    if (type == BodyType::None) return nullptr;
    auto* rb = o->AddComponent<engine::Rigidbody>();
    rb->SetKinematic(type == BodyType::Kinematic);
    rb->SetMass(mass);
    return rb;
}

inline engine::Object* MakeBox(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                               BodyType body = BodyType::None, bool trigger = false, int layer = 0,
                               engine::Transform* parent = nullptr) {
    engine::Object* o = engine::Object::Create(name);
    if (parent != nullptr) o->transform().SetParent(parent, false);
    o->transform().SetPosition(position);
    o->SetLayer(layer);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    AddBody(o, body);
    return o;
}

// A static slab whose top face is at y = 0.
inline engine::Object* MakeGround(float halfSize = 200.0f) {
    return MakeBox("Ground", {0.0f, -0.5f, 0.0f}, {2.0f * halfSize, 1.0f, 2.0f * halfSize});
}

struct Ragdoll {
    engine::Object* root = nullptr;           // the rider: no body of its own
    std::vector<engine::Rigidbody*> bones;    // parents before children; bones[0] is the pelvis
    std::vector<engine::Joint*> joints;

    void SetKinematic(bool kinematic) const {
        for (engine::Rigidbody* rb : bones) rb->SetKinematic(kinematic);
    }
};

// Twelve bodies (pelvis, lower spine, chest, head, upper arms, forearms, thighs, shins) held by
// cone-twist joints at the spine, neck, shoulders and hips and by hinges at the elbows and knees,
// every one with limits. The pelvis sits at `localPosition`; the legs hang down either side of a
// gap 0.34 wide, so a narrow bike fits between them.
inline Ragdoll BuildRagdoll(engine::Transform* parent, const engine::Vector3& localPosition, int layer) {
    using engine::Vector3;
    enum class Shape { Box, Sphere, CapsuleX, CapsuleY };
    enum class Kind { None, Cone, Hinge };
    struct Bone {
        const char* name;
        int parent;
        Vector3 local;   // joint position in the parent bone's space
        Shape shape;
        Vector3 size;    // box size; capsule (radius, height, 0); sphere (radius, 0, 0)
        Vector3 center;
        float mass;
        Kind joint;
        Vector3 axis, swingAxis;
        float a, b, c;   // cone: swing 1, swing 2, twist; hinge: min, max
    };
    const Vector3 up{0, 1, 0}, down{0, -1, 0}, left{-1, 0, 0}, right{1, 0, 0}, fwd{0, 0, 1};
    const std::vector<Bone> table = {
        {"Pelvis", -1, localPosition, Shape::Box, {0.44f, 0.2f, 0.22f}, {}, 8.0f, Kind::None, {}, {}, 0, 0, 0},
        {"Spine", 0, {0, 0.2f, 0}, Shape::Box, {0.32f, 0.2f, 0.18f}, {0, 0.1f, 0}, 6.0f, Kind::Cone, up, fwd, 30, 30, 15},
        {"Chest", 1, {0, 0.2f, 0}, Shape::Box, {0.36f, 0.24f, 0.2f}, {0, 0.12f, 0}, 8.0f, Kind::Cone, up, fwd, 25, 25, 15},
        {"Head", 2, {0, 0.27f, 0}, Shape::Sphere, {0.11f, 0, 0}, {0, 0.12f, 0}, 4.0f, Kind::Cone, up, fwd, 40, 40, 30},
        {"UpperArm.L", 2, {-0.22f, 0.2f, 0}, Shape::CapsuleX, {0.05f, 0.3f, 0}, {-0.15f, 0, 0}, 2.0f, Kind::Cone, left, fwd, 70, 70, 30},
        {"ForeArm.L", 4, {-0.3f, 0, 0}, Shape::CapsuleX, {0.045f, 0.28f, 0}, {-0.14f, 0, 0}, 1.5f, Kind::Hinge, up, {}, -10, 140, 0},
        {"UpperArm.R", 2, {0.22f, 0.2f, 0}, Shape::CapsuleX, {0.05f, 0.3f, 0}, {0.15f, 0, 0}, 2.0f, Kind::Cone, right, fwd, 70, 70, 30},
        {"ForeArm.R", 6, {0.3f, 0, 0}, Shape::CapsuleX, {0.045f, 0.28f, 0}, {0.14f, 0, 0}, 1.5f, Kind::Hinge, up, {}, -140, 10, 0},
        {"Thigh.L", 0, {-0.26f, -0.05f, 0}, Shape::CapsuleY, {0.07f, 0.42f, 0}, {0, -0.21f, 0}, 5.0f, Kind::Cone, down, fwd, 60, 30, 15},
        {"Shin.L", 8, {0, -0.43f, 0}, Shape::CapsuleY, {0.055f, 0.42f, 0}, {0, -0.21f, 0}, 3.5f, Kind::Hinge, right, {}, -140, 10, 0},
        {"Thigh.R", 0, {0.26f, -0.05f, 0}, Shape::CapsuleY, {0.07f, 0.42f, 0}, {0, -0.21f, 0}, 5.0f, Kind::Cone, down, fwd, 60, 30, 15},
        {"Shin.R", 10, {0, -0.43f, 0}, Shape::CapsuleY, {0.055f, 0.42f, 0}, {0, -0.21f, 0}, 3.5f, Kind::Hinge, right, {}, -140, 10, 0},
    };
    Ragdoll r;
    r.root = engine::Object::Create("Rider");
    r.root->SetLayer(layer);
    if (parent != nullptr) r.root->transform().SetParent(parent, false);
    for (const Bone& bone : table) {
        engine::Object* o = engine::Object::Create(bone.name);
        o->SetLayer(layer);
        engine::Transform* up_ = bone.parent < 0 ? &r.root->transform() : &r.bones[bone.parent]->transform();
        o->transform().SetParent(up_, false);
        o->transform().SetLocalPosition(bone.local);
        switch (bone.shape) {
            case Shape::Box: {
                auto* c = o->AddComponent<engine::BoxCollider>();
                c->SetSize(bone.size);
                c->SetCenter(bone.center);
                break;
            }
            case Shape::Sphere: {
                auto* c = o->AddComponent<engine::SphereCollider>();
                c->SetRadius(bone.size.x);
                c->SetCenter(bone.center);
                break;
            }
            case Shape::CapsuleX:
            case Shape::CapsuleY: {
                auto* c = o->AddComponent<engine::CapsuleCollider>();
                c->SetRadius(bone.size.x);
                c->SetHeight(bone.size.y);
                c->SetDirection(bone.shape == Shape::CapsuleX ? 0 : 1);
                c->SetCenter(bone.center);
                break;
            }
        }
        engine::Rigidbody* rb = AddBody(o, BodyType::Kinematic, bone.mass);
        rb->SetAngularDrag(2.0f);
        if (bone.joint == Kind::Cone) {
            auto* j = o->AddComponent<engine::ConeTwistJoint>();
            j->SetConnectedBody(r.bones[bone.parent]);
            j->SetAxis(bone.axis);
            j->SetSwingAxis(bone.swingAxis);
            j->SetSwingLimit1(bone.a);
            j->SetSwingLimit2(bone.b);
            j->SetTwistLimit(bone.c);
            r.joints.push_back(j);
        } else if (bone.joint == Kind::Hinge) {
            auto* j = o->AddComponent<engine::HingeJoint>();
            j->SetConnectedBody(r.bones[bone.parent]);
            j->SetAxis(bone.axis);
            j->SetUseLimits(true);
            j->SetMinAngle(bone.a);
            j->SetMaxAngle(bone.b);
            r.joints.push_back(j);
        }
        r.bones.push_back(rb);
    }
    return r;
}

// Layers of the ride scene.
inline constexpr int kBikeLayer = 8;
inline constexpr int kRiderLayer = 9;
inline constexpr int kTrafficLayer = 10;

// The bike: a kinematic body (a narrow box 0.3 wide, 0.8 high and 1.8 long) with a trigger
// volume around it, carrying the rider.
struct Bike {
    engine::Object* object = nullptr;
    engine::Object* trigger = nullptr;
    Ragdoll rider;
};

inline Bike BuildBike(const engine::Vector3& position) {
    Bike bike;
    bike.object = engine::Object::Create("Bike");
    bike.object->SetLayer(kBikeLayer);
    bike.object->transform().SetPosition(position);
    auto* box = bike.object->AddComponent<engine::BoxCollider>();
    box->SetSize({0.3f, 0.8f, 1.8f});
    box->SetCenter({0, 0.4f, 0});
    AddBody(bike.object, BodyType::Kinematic, 150.0f);
    bike.trigger = MakeBox("BikeTrigger", position + engine::Vector3{0, 0.6f, 0}, {1.0f, 1.2f, 2.2f}, BodyType::None,
                           true, kBikeLayer, &bike.object->transform());
    bike.rider = BuildRagdoll(&bike.object->transform(), {0, 1.0f, 0}, kRiderLayer);
    return bike;
}

// The busiest physics of a ride: the bike with its rider, 60 traffic vehicles (kinematic boxes)
// in four lanes, 8 trigger volumes along the road (checkpoints and the like) and the ground.
struct RideScene {
    Bike bike;
    std::vector<engine::Object*> traffic;
    std::vector<engine::Object*> triggers;
};

inline engine::Vector3 TrafficPosition(int index, float time) {
    const float lane = -4.5f + 3.0f * static_cast<float>(index % 4);
    const float speed = (index % 4 < 2 ? -1.0f : 1.0f) * (10.0f + static_cast<float>(index % 3));
    return {lane, 0.0f, 12.0f * static_cast<float>(index / 4) + speed * time};
}

inline RideScene BuildRideScene() {
    RideScene s;
    MakeGround(400.0f);
    s.bike = BuildBike({1.5f, 0.0f, 0.0f});
    for (int i = 0; i < 60; ++i) {
        engine::Object* car = MakeBox("Car" + std::to_string(i), TrafficPosition(i, 0.0f), {1.8f, 1.5f, 4.2f},
                                      BodyType::Kinematic, false, kTrafficLayer);
        car->transform().SetPosition(TrafficPosition(i, 0.0f) + engine::Vector3{0, 0.75f, 0});
        s.traffic.push_back(car);
    }
    for (int i = 0; i < 8; ++i) {
        s.triggers.push_back(
            MakeBox("Checkpoint" + std::to_string(i), {0, 2.0f, 25.0f * static_cast<float>(i + 1)}, {12, 4, 1}, BodyType::None, true));
    }
    return s;
}

// Moves the traffic to where it is at `time` (as the traffic drivers do, by transform).
inline void MoveTraffic(RideScene& s, float time) {
    for (std::size_t i = 0; i < s.traffic.size(); ++i)
        s.traffic[i]->transform().SetPosition(TrafficPosition(static_cast<int>(i), time) + engine::Vector3{0, 0.75f, 0});
}

}  // namespace testsupport
