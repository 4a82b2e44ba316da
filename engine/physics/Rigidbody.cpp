/*
 * Keeps a body's settings, motion and pending forces on the component and tells the physics world
 * what changed. Setters ignore a repeated value, store a new one and report it through
 * SettingsChanged, while forces go through Queue into pending_. Motion has two homes: the live
 * Bullet body when proxy_ has one, and the component's own fields otherwise, so the getters look
 * at the proxy first.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Null for a missing proxy as well as for a kinematic body, so callers that write velocity or
// activation need one test.
btRigidBody* DynamicBody(detail::BodyProxy* p) {
    return (p != nullptr && p->kind == detail::BodyKind::Dynamic) ? p->rigid() : nullptr;
}
}  // namespace

Rigidbody::Rigidbody() { detail::PhysicsWorld::Get().Register(this); }

// Motion, queued forces, proxy and list flags keep their defaults, so the copy starts at rest. It
// must register itself, as the world is given each body by pointer.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_) {
    detail::PhysicsWorld::Get().Register(this);
}

void Rigidbody::SettingsChanged(bool kind) { detail::PhysicsWorld::Get().BodyChanged(this, kind); }

void Rigidbody::SetMass(float mass) {
    if (mass == mass_) return;
    mass_ = mass;
    SettingsChanged(false);
}

void Rigidbody::SetDrag(float drag) {
    if (drag == drag_) return;
    drag_ = drag;
    SettingsChanged(false);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (angularDrag == angularDrag_) return;
    angularDrag_ = angularDrag;
    SettingsChanged(false);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity == useGravity_) return;
    useGravity_ = useGravity;
    SettingsChanged(false);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // True here, unlike in the other setters, because this changes the kind of body and not just a
    // parameter of it.
    SettingsChanged(true);
}

Rigidbody::~Rigidbody() { detail::PhysicsWorld::Get().Unregister(this); }

void Rigidbody::OnEnable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Rigidbody::OnDisable() { detail::PhysicsWorld::Get().MarkStructureDirty(); }
void Rigidbody::OnStructureChanged() { detail::PhysicsWorld::Get().MarkMembershipStale(); }

Vector3 Rigidbody::velocity() const {
    if (proxy_ != nullptr && proxy_->rigid() != nullptr) return detail::FromBullet(proxy_->rigid()->getLinearVelocity());
    return velocity_;
}

Vector3 Rigidbody::angularVelocity() const {
    if (proxy_ != nullptr && proxy_->rigid() != nullptr) return detail::FromBullet(proxy_->rigid()->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) { SetMotion(v, false); }
void Rigidbody::SetAngularVelocity(const Vector3& w) { SetMotion(w, true); }

void Rigidbody::SetMotion(const Vector3& v, bool angular) {
    if (!Finite(v)) {
        Log::Warning("Rigidbody on '" + gameObject()->name() + "': " + (angular ? "an angular" : "a") +
                     " velocity that is not a number was refused");
        return;
    }
    (angular ? angularVelocity_ : velocity_) = v;
    // The field is already written, so the value is kept even when there is no dynamic body to
    // take it.
    if (btRigidBody* b = DynamicBody(proxy_)) {
        if (angular) {
            b->setAngularVelocity(detail::ToBullet(v));
        } else {
            b->setLinearVelocity(detail::ToBullet(v));
        }
        // Bullet does not move a sleeping body, so without this the new velocity would show no
        // effect until something else woke it.
        b->activate(true);
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (proxy_ != nullptr && proxy_->ownerMatrixKnown) {
        return detail::Compose(detail::PoseOf(transform()), proxy_->frame).position;
    }
    return transform().position();
}

Vector3 Rigidbody::inertiaTensor() const {
    if (proxy_ == nullptr || proxy_->rigid() == nullptr || proxy_->kind != detail::BodyKind::Dynamic) return {};
    const btVector3 inv = proxy_->rigid()->getInvInertiaDiagLocal();
    // Bullet keeps inverse moments, with 0 for an axis that cannot turn: 0.25 comes back as 4, and
    // 0 stays 0 instead of dividing by zero.
    auto moment = [](btScalar v) { return v > 0.0f ? 1.0f / v : 0.0f; };
    return {moment(inv.x()), moment(inv.y()), moment(inv.z())};
}

Quaternion Rigidbody::inertiaTensorWorldRotation() const {
    if (proxy_ == nullptr || proxy_->rigid() == nullptr) return transform().rotation();
    return detail::FromBullet(proxy_->rigid()->getWorldTransform().getRotation());
}

bool Rigidbody::Queue(const PendingForce& f) {
    // The point is checked only when atPoint is set; the other callers leave it zeroed.
    if (!Finite(f.force) || (f.atPoint && !Finite(f.point))) {
        Log::Warning("Rigidbody on '" + gameObject()->name() + "': a force that is not a number was refused");
        return false;
    }
    pending_.push_back(f);
    detail::PhysicsWorld::Get().ForcesQueued(this);
    return true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { Queue({force, {}, false, false, mode}); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) { Queue({torque, {}, false, true, mode}); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    Queue({force, worldPoint, true, false, mode});
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) || !Finite(position)) {
        Log::Warning("Rigidbody on '" + gameObject()->name() + "': an explosion that is not a number was refused");
        return;
    }
    const Vector3 centre = position - Vector3(0.0f, upwardsModifier, 0.0f);
    const Vector3 toBody = worldCenterOfMass() - centre;
    const float distance = toBody.Magnitude();
    if (radius > 0.0f && distance > radius) return;
    // With force 100, radius 10 and the body 4 away, the falloff is 0.6 and the push 60. A radius
    // of zero or less skips both the cut-off and this division.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Almost at the centre there is no usable direction and dividing would blow up, so the push
    // goes straight up.
    const Vector3 direction = distance > 1e-5f ? toBody / distance : Vector3::Up();
    AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    // While the proxy is fresh the stored request answers, matching the branch Sleep takes in that
    // state.
    if (proxy_ != nullptr && proxy_->rigid() != nullptr && !proxy_->fresh) {
        return proxy_->kind == detail::BodyKind::Dynamic && proxy_->rigid()->getActivationState() == ISLAND_SLEEPING;
    }
    return sleepRequested_;
}

void Rigidbody::Sleep() {
    // A live body is put to sleep at once, with its velocities cleared so that it does not resume
    // the old motion on waking. Otherwise the request is kept in sleepRequested_.
    if (btRigidBody* b = DynamicBody(proxy_); b != nullptr && !proxy_->fresh) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
        return;
    }
    velocity_ = angularVelocity_ = Vector3::Zero();
    sleepRequested_ = true;
}

void Rigidbody::WakeUp() {
    // Clears a stored request as well as waking a live body, since Sleep may have used either.
    sleepRequested_ = false;
    if (btRigidBody* b = DynamicBody(proxy_)) b->activate(true);
}

}  // namespace engine
