#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() { detail::PhysicsWorld::Get().Register(this); }

Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger(other.isTrigger),
      center(other.center),
      friction(other.friction),
      bounciness(other.bounciness) {
    detail::PhysicsWorld::Get().Register(this);
}

Collider::~Collider() { detail::PhysicsWorld::Get().Unregister(this); }

Rigidbody* Collider::attachedRigidbody() const {
    if (gameObject() == nullptr) return nullptr;
    for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb != nullptr && rb->isActiveAndEnabled()) return rb;
    }
    return nullptr;
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Collider::OnDisable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }

}  // namespace engine
