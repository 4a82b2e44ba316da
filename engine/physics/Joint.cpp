/*
 * Links joint components to the physics world. Construction registers a joint and destruction
 * unregisters it, setters store a value and report it through SettingsChanged, and BaseSettings
 * gives the derived types the common part of the description they return from settings().
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() { detail::PhysicsWorld::Get().Register(this); }

// connected_ is not copied: the new joint starts out unconnected, whatever the state of the
// original.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      enableCollision_(other.enableCollision_) {
    detail::PhysicsWorld::Get().Register(this);
}

// The notice does not say which joint changed.
void Joint::SettingsChanged() { detail::PhysicsWorld::Get().JointChanged(); }

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    SettingsChanged();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    SettingsChanged();
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    SettingsChanged();
}

// Fields of the specific joint types keep their defaults here, so a hinge leaves the swing and
// twist angles at 0.
JointSettings Joint::BaseSettings(JointSettings::Type type) const {
    JointSettings s;
    s.type = type;
    s.anchor = anchor_;
    s.axis = axis_;
    s.enableCollision = enableCollision_;
    return s;
}

Joint::~Joint() { detail::PhysicsWorld::Get().Unregister(this); }

void Joint::OnEnable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Joint::OnDisable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Joint::OnStructureChanged() { detail::PhysicsWorld::Get().MarkMembershipStale(); }

}  // namespace engine
