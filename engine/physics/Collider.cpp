/*
 * Keeps the physics world informed about collision volumes. Each collider registers on
 * construction and unregisters on destruction; in between, a setter that really changes a value
 * passes the collider on through ShapeChanged, while enabling, disabling and hierarchy changes
 * only mark the world's structure or membership as out of date. The owning body is looked up on
 * demand and cached against the structure stamp.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() { detail::PhysicsWorld::Get().Register(this); }

// entry_, body_ and bodyEpoch_ keep their defaults, so the copy shares no world entry and finds
// its own body.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      center_(other.center_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {
    detail::PhysicsWorld::Get().Register(this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    if (friction == friction_) return;
    friction_ = friction;
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    if (bounciness == bounciness_) return;
    bounciness_ = bounciness;
    ShapeChanged();
}

void Collider::ShapeChanged() { detail::PhysicsWorld::Get().ColliderChanged(this); }

Collider::~Collider() { detail::PhysicsWorld::Get().Unregister(this); }

Rigidbody* Collider::attachedRigidbody() const {
    if (gameObject() == nullptr) return nullptr;
    // Which body is nearest and live changes only with the structure stamp.
    const std::uint64_t epoch = Object::StructureEpoch();
    // A null body_ is a valid cached answer too.
    if (bodyEpoch_ == epoch) return body_;
    body_ = nullptr;
    // A disabled body does not end the climb; the next ancestor is tried.
    for (Transform* t = shape().alwaysStatic() ? nullptr : &transform(); t != nullptr; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb != nullptr && rb->isActiveAndEnabled()) {
            body_ = rb;
            break;
        }
    }
    bodyEpoch_ = epoch;
    return body_;
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Collider::OnDisable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Collider::OnStructureChanged() { detail::PhysicsWorld::Get().MarkMembershipStale(); }
void Collider::OnLayerChanged() { ShapeChanged(); }

}  // namespace engine
