#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() { detail::PhysicsWorld::Get().Register(this); }

Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      enableCollision(other.enableCollision) {
    detail::PhysicsWorld::Get().Register(this);
}

Joint::~Joint() { detail::PhysicsWorld::Get().Unregister(this); }

void Joint::OnEnable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Joint::OnDisable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }

}  // namespace engine
