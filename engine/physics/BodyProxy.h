#pragma once
// Internal to the physics module: one Bullet collision object. It stands either for a rigid
// body together with the solid colliders that belong to it (a compound of their shapes), or for
// one collider of its own: a static solid collider, or a trigger (triggers never join a body's
// compound, so that they take part in no collision response).
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

struct ColliderEntry;
struct WatchRecord;

enum class BodyKind { Static, Kinematic, Dynamic };

struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    bool operator==(const Pose&) const = default;
};

// `inner` expressed in `outer`'s frame, brought to the frame `outer` is expressed in.
inline Pose Compose(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, (outer.rotation * inner.rotation).Normalized()};
}
inline Pose Inverse(const Pose& p) {
    const Quaternion inv = Quaternion::Inverse(p.rotation);
    return {inv * -p.position, inv};
}

// One collider as built into a proxy.
struct ProxyPart {
    Collider* collider = nullptr;  // null once the collider is gone (until the next rebuild)
    ColliderShape shape;
    Vector3 scale;  // the collider object's scale, absolute
    Pose local;     // the collider's frame in the owner's frame, in world units
    int layer = 0;
    float friction = 0.6f;
    float bounciness = 0.0f;
    bool operator==(const ProxyPart&) const = default;
};

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

class BodyProxy {
public:
    // A rigid body's proxy (body set, owner = its transform) or a single collider's (owner = the
    // collider's transform; body = the rigid body a trigger belongs to, if any).
    BodyProxy(Rigidbody* body, Collider* single, Transform* owner, std::uint64_t serial);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    static BodyProxy* Of(const btCollisionObject* object) {
        return static_cast<BodyProxy*>(object->getUserPointer());
    }

    Rigidbody* body;
    Collider* single;
    Transform* owner;
    std::uint64_t serial;      // the order proxies were made in
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    std::uint32_t layerBits = 0;
    int depth = 0;             // hierarchy depth of the owner (parents write poses back first)
    int generation = 0;        // bumped by every rebuild; joints rebuild when it changes
    bool inWorld = false;
    bool filterDirty = false;  // kind, layers or body changed: the pairs must be found again
    bool wakePartners = false;  // scratch: what touches it is to be woken
    std::vector<ProxyPart> parts;
    std::vector<ProxyPart> wanted;  // scratch: the parts the scene asks for now
    bool partsStale = false;        // scratch: some part may differ from `parts`
    bool fresh = true;              // not placed yet
    // A rigid body's colliders (its parts, and its triggers that stand alone), in registration
    // order, as of the last structure pass.
    std::vector<ColliderEntry*> attached;
    // The world's bookkeeping: its owner's watch, and which of the world's lists hold it.
    WatchRecord* watch = nullptr;
    bool ownerGone = false;  // the owner transform was destroyed: made again at the next pass
    bool poseListed = false;
    bool boundsListed = false;  // given a pose before a step, its bounds left to the step
    bool insertionListed = false;
    bool partsListed = false;
    // The Bullet frame relative to the owner's pose: the centre of mass for a compound, the
    // collider's own frame for a single shape.
    Pose frame;
    // The owner's world matrix when the proxy last took it or wrote it, and a world version of
    // the owner's that it is known to hold for (while the version stands, so does the matrix).
    Matrix4x4 ownerMatrix;
    std::uint64_t ownerVersion = 0;
    bool ownerMatrixKnown = false;

    // What a rigid body's proxy was last given.
    float appliedMass = -1.0f;
    bool appliedGravity = true;
    float appliedDrag = -1.0f, appliedAngularDrag = -1.0f, appliedStep = -1.0f;

    // Motion at the start of the step (for collision reports). A kinematic body's velocity comes
    // from its move over the step, worked out only when a report asks for it: most steps none does.
    void TakeStepMotion(float dt);
    // A static volume's motion: none (taken whenever it is placed, it holds until it moves).
    void HoldStill();
    // A trigger or part that belongs to a body moves with that body's proxy.
    void ShareStepMotion(const BodyProxy& with) { stepMotion_ = &with; }

    bool isBodyProxy() const { return single == nullptr; }
    btCollisionObject* object() const { return object_.get(); }
    btRigidBody* rigid() const { return isBodyProxy() ? static_cast<btRigidBody*>(object_.get()) : nullptr; }
    Collider* ColliderAt(int childIndex) const;

    // Rebuilds the shapes from `parts` (out of the world); each shape's user pointer is its part.
    // For a rigid body also its mass properties for the given kind and mass.
    void Build();
    void ApplyMass(BodyKind newKind, float mass);
    void ApplyFlags();

    btTransform BulletPose(const Pose& ownerPose) const;
    Pose OwnerPose(const btTransform& t) const;

    // The world velocity of a point at the start of the step.
    Vector3 StepVelocityAt(const Vector3& worldPoint) const;

private:
    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btCollisionShape> root_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    float volume_ = 0.0f;
    const BodyProxy* stepMotion_ = this;  // whose motion counts for this one (see ShareStepMotion)
    mutable Vector3 stepLinear_, stepAngular_;
    Vector3 stepCenter_;
    // A kinematic body's move over the step, while its velocity is not worked out yet.
    btTransform stepFrom_, stepTo_;
    float stepDt_ = 0.0f;
    mutable bool stepMovePending_ = false;
};

inline bool Finite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    const btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.w()) &&
           std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z());
}

// Active, enabled and not waiting to be destroyed: what the physics world takes in.
inline bool IsLive(const Component* c) {
    return c != nullptr && c->IsAlive() && !c->isDestroyRequested() && c->isActiveAndEnabled();
}

// The world pose of a transform, without its scale.
Pose PoseOf(const Transform& t);
// The product of the local scales from a transform up to the root, absolute. (Taken from the
// local values rather than the world matrix, so that it does not flicker as bodies turn.)
Vector3 ChainScale(const Transform& t);
// The frame of `local` (a point of t's local space, axes t's) in the frame of `owner`, an
// ancestor of t or t itself, in world units. Composed from local values, so it stays the same to
// the bit while the local values do.
Pose PoseInOwner(const Transform& t, const Transform& owner, const Vector3& local);

}  // namespace engine::detail
