#pragma once
// Collision volumes on scene objects.
//
// A collider belongs to the nearest active rigid body on its own object or above it (its attached
// rigid body) and moves with it; without one it is static and follows its transform. A trigger
// collider takes part in no collision response: it reports overlaps (OnTriggerEnter and
// OnTriggerExit, see CollisionListener.h) instead. The volume is scaled by its object's scale.
// Changed settings (size, centre, trigger, friction, bounciness, the object's layer) reach the
// physics world at the next fixed step or Physics::SyncTransforms(); moves reach it at once. A
// trigger that belongs to a dynamic body follows the body's pose of the step before.
//
// Settings are set through setters, which tell the physics world what changed: it looks only at
// the colliders that did.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
class PhysicsWorld;
struct ColliderEntry;
}  // namespace detail

// The geometry of a collider in its own object's space, before the object's scale.
struct ColliderShape {
    enum class Type { Box, Sphere, Capsule, Plane };
    Type type = Type::Box;
    Vector3 center;
    Vector3 size = Vector3::One();  // box: edge lengths
    float radius = 0.5f;            // sphere and capsule
    float height = 2.0f;            // capsule: end to end, caps included
    int direction = 1;              // capsule: its axis, 0 = x, 1 = y, 2 = z
    bool operator==(const ColliderShape&) const = default;
    // An endless volume has no mass or inertia to give a body: it belongs to none, even under one.
    bool alwaysStatic() const { return type == Type::Plane; }
};

class Collider : public Component {
public:
    Collider();
    // Copies the settings; the copy joins the physics world on its own.
    Collider(const Collider& other);
    Collider& operator=(const Collider&) = delete;
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Centre of the volume in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // Surface response: friction coefficient and restitution (0 = no bounce, 1 = elastic).
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    virtual ColliderShape shape() const = 0;

    // The nearest active rigid body on this object or an ancestor; null for a static collider
    // (a plane is always one).
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStructureChanged() override;
    void OnLayerChanged() override;
    // The shape of a kind of collider changed.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;
    bool isTrigger_ = false;
    Vector3 center_;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    detail::ColliderEntry* entry_ = nullptr;  // what the physics world keeps of it
    // The last answer of attachedRigidbody, with the structure stamp it came from.
    mutable Rigidbody* body_ = nullptr;
    mutable std::uint64_t bodyEpoch_ = 0;  // 0: not worked out yet (the stamp starts above it)
};

}  // namespace engine
