// The stepping part of the physics world: forces in, one Bullet step, poses out, callbacks.
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

// Hands the queued forces to Bullet in order of body serial, so the result does not depend on
// which body was pushed first. Runs after the sync in Step, when each proxy's kind and applied
// mass are up to date.
void PhysicsWorld::ApplyForces() {
    if (forcedBodies_.empty()) return;
    std::vector<Rigidbody*> forced;
    forced.swap(forcedBodies_);
    std::sort(forced.begin(), forced.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->serial_ < b->serial_; });
    for (Rigidbody* rb : forced) {
        // Cleared before the empty check, so that a body with nothing pending can be listed again
        // too.
        rb->forcesListed_ = false;
        if (rb->pending_.empty()) continue;
        BodyProxy* p = rb->proxy_;
        btRigidBody* b = p != nullptr ? p->rigid() : nullptr;
        if (b == nullptr || p->kind != BodyKind::Dynamic) {
            rb->pending_.clear();  // nothing to push, or kinematic: forces do not move it
            continue;
        }
        const float mass = p->appliedMass;
        for (const Rigidbody::PendingForce& f : rb->pending_) {
            const btVector3 v = ToBullet(f.force);
            if (f.torque) {
                // Inverting the inverse gives the world inertia tensor, which does for torque what
                // mass does for force: it turns an angular acceleration into a torque.
                const btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
                switch (f.mode) {
                    case ForceMode::Force: b->applyTorque(v); break;
                    case ForceMode::Acceleration: b->applyTorque(inertia * v); break;
                    case ForceMode::Impulse: b->applyTorqueImpulse(v); break;
                    case ForceMode::VelocityChange: b->applyTorqueImpulse(inertia * v); break;
                }
                continue;
            }
            // The lever arm from the center of mass; a zero arm pushes without turning.
            const btVector3 rel = f.atPoint ? ToBullet(f.point) - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
            switch (f.mode) {
                case ForceMode::Force: b->applyForce(v, rel); break;
                // Bullet divides by mass again, so an acceleration of 3 on a mass of 2 goes in as
                // a force of 6.
                case ForceMode::Acceleration: b->applyForce(v * mass, rel); break;
                case ForceMode::Impulse: b->applyImpulse(v, rel); break;
                case ForceMode::VelocityChange: b->applyImpulse(v * mass, rel); break;
            }
        }
        rb->pending_.clear();
        // A sleeping body would not move under the force, so it is woken.
        b->activate(true);
    }
}

void PhysicsWorld::RefreshProxyLists() {
    if (!proxyListsStale_) return;
    proxyListsStale_ = false;
    moving_.clear();
    writeOrder_.clear();
    for (auto& p : proxies_) {
        // Takes in the bodies themselves and the separate volumes that belong to one; static
        // volumes stay out.
        if (p->isBodyProxy() || p->body != nullptr) moving_.push_back(p.get());
        if (p->isBodyProxy() && p->kind == BodyKind::Dynamic && p->inWorld) writeOrder_.push_back(p.get());
    }
    // Parents first: a parent's new pose moves its children, which then take their own.
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyProxy* a, const BodyProxy* b) { return a->depth < b->depth; });
}

void PhysicsWorld::CaptureStepMotion(float dt) {
    // Static volumes hold still from where they were placed (SyncPoses); the rest take their
    // motion now.
    RefreshProxyLists();
    // Finished for every listed proxy before the loop below, which hands a body's motion on to its
    // volumes.
    for (BodyProxy* p : moving_) p->TakeStepMotion(dt);
    // A trigger or part that belongs to a body moves with it.
    for (BodyProxy* p : moving_)
        if (!p->isBodyProxy() && p->body != nullptr && p->body->proxy_ != nullptr) p->ShareStepMotion(*p->body->proxy_);
}

void PhysicsWorld::WriteBack() {
    RefreshProxyLists();
    const std::vector<BodyProxy*>& order = writeOrder_;
    for (BodyProxy* p : order) {
        const btTransform& t = p->rigid()->getWorldTransform();
        // A body whose pose is no longer finite leaves its transform where it was.
        if (!Finite(t)) continue;
        const Pose pose = p->OwnerPose(t);
        p->owner->SetPositionAndRotation(pose.position, pose.rotation);
    }
    for (BodyProxy* p : order) {
        // Records each transform as the world left it, including those skipped above.
        p->ownerMatrix = p->owner->LocalToWorld();
        p->ownerVersion = p->owner->worldVersion();
        p->ownerMatrixKnown = true;
    }
}

void PhysicsWorld::Step(float dt) {
    // The negated comparison turns away NaN as well as zero and negative steps; infinity falls to
    // the second test.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    SyncAll(true);
    // With no Bullet world there is nothing to step, but the counts of the sync are still closed
    // off.
    if (!dynamics_) {
        lastStats_ = stats_;
        stats_ = PhysicsStepStats{};
        return;
    }
    ApplyForces();
    CaptureStepMotion(dt);
    // With 0 substeps Bullet advances by exactly dt, carrying no remainder over to the next step.
    dynamics_->stepSimulation(dt, 0, dt);
    // The step took every awake volume's bounds.
    for (BodyProxy* p : staleBounds_) p->boundsListed = false;
    staleBounds_.clear();
    staleBoundsLayers_ = 0;
    WriteBack();
    contacts_.Collect(*dispatcher_);
    lastStats_ = stats_;
    stats_ = PhysicsStepStats{};
    // Callbacks come last, when poses are written and the counts are closed; work they cause is
    // counted for the next step.
    contacts_.Deliver();
}

}  // namespace engine::detail
