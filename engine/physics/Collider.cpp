#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() { detail::PhysicsWorld::Get().Register(this); }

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
    if (bodyEpoch_ == epoch) return body_;
    body_ = nullptr;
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

void Collider::WorldBoundingSphere(Vector3& centre, float& radius) const {
    // Placed and sized exactly as the physics world builds the volume: scaled along its own
    // axes by the product of the scales above it, its centre carried into the frame of the body
    // it belongs to (a trigger stands alone).
    const ColliderShape s = shape();
    // The owning body is an ancestor (or the object itself), so this transform's version covers
    // its pose too; the stamp covers which body that is.
    const std::uint64_t version = transform().worldVersion();
    const std::uint64_t epoch = Object::StructureEpoch();
    if (sphere_.version == version && sphere_.epoch == epoch && sphere_.trigger == isTrigger_ && sphere_.shape == s) {
        centre = sphere_.centre;
        radius = sphere_.radius;
        return;
    }
    const Rigidbody* body = isTrigger_ ? nullptr : attachedRigidbody();
    const Transform& owner = body != nullptr ? body->transform() : transform();
    const detail::Pose pose = detail::Compose(detail::PoseOf(owner), detail::PoseInOwner(transform(), owner, s.center));
    const Vector3 scale = detail::ChainScale(transform());
    centre = pose.position;
    switch (s.type) {
        case ColliderShape::Type::Box: radius = 0.5f * Vector3::Scale(s.size, scale).Magnitude(); break;
        case ColliderShape::Type::Sphere: radius = std::fabs(s.radius) * std::max({scale.x, scale.y, scale.z}); break;
        case ColliderShape::Type::Capsule: {
            const int dir = std::clamp(s.direction, 0, 2);
            const float axial = dir == 0 ? scale.x : (dir == 1 ? scale.y : scale.z);
            const float largest = std::max({scale.x, scale.y, scale.z});
            radius = std::max(0.5f * std::fabs(s.height) * axial, std::fabs(s.radius) * largest);
            break;
        }
        case ColliderShape::Type::Plane: radius = std::numeric_limits<float>::infinity(); break;
    }
    sphere_ = Sphere{version, epoch, s, isTrigger_, centre, radius};
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Collider::OnDisable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Collider::OnStructureChanged() { detail::PhysicsWorld::Get().MarkMembershipStale(); }
void Collider::OnLayerChanged() { ShapeChanged(); }

}  // namespace engine
