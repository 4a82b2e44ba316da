/*
 * Builds and maintains one Bullet collision object from a list of collider parts. Build turns the
 * parts into shapes and sets `frame`, the offset between the owner's pose and Bullet's, which
 * BulletPose and OwnerPose then apply in opposite directions. ApplyMass sets the mass and flags of
 * rigid bodies, ApplyFlags those of single colliders. For collision reports, TakeStepMotion or
 * HoldStill records the motion that StepVelocityAt later reads.
 */
#include "engine/physics/BodyProxy.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine::detail {

namespace {

// Smallest edge, radius or length a volume is built with; what is smaller (or not a number) is
// raised to it.
constexpr float kMinExtent = 1e-3f;
// Bullet's collision margin, at most; thin volumes get a thinner one.
constexpr float kMaxMargin = 0.04f;
// Resistance to rolling and spinning in place, as a share of the sliding friction.
constexpr float kRollingFriction = 0.05f;

// A negative size counts by its magnitude: -2 gives 2, while 0 and infinity both give 0.001.
float Extent(float v) {
    v = std::fabs(v);
    return (std::isfinite(v) && v >= kMinExtent) ? v : kMinExtent;
}

// The volume weighs a part when Build looks for the centre of mass; a plane has 0 and so does not
// pull on it.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    float volume = 0.0f;
};

BuiltShape MakeShape(const ColliderShape& s, const Vector3& scale) {
    switch (s.type) {
        case ColliderShape::Type::Box: {
            const Vector3 half{Extent(s.size.x * scale.x) * 0.5f, Extent(s.size.y * scale.y) * 0.5f,
                               Extent(s.size.z * scale.z) * 0.5f};
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // Keeps the margin well inside a thin box: a smallest half edge of 0.05 gives 0.01,
            // and from 0.2 upwards the full 0.04 applies.
            box->setMargin(std::min(kMaxMargin, 0.2f * std::min({half.x, half.y, half.z})));
            return {std::move(box), 8.0f * half.x * half.y * half.z};
        }
        case ColliderShape::Type::Sphere: {
            // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 2,
            // 3) becomes 1.5.
            const float r = Extent(s.radius * std::max({scale.x, scale.y, scale.z}));
            return {std::make_unique<btSphereShape>(r), 4.0f / 3.0f * Mathf::PI * r * r * r};
        }
        case ColliderShape::Type::Capsule: {
            const int dir = std::clamp(s.direction, 0, 2);
            const float axial = dir == 0 ? scale.x : (dir == 1 ? scale.y : scale.z);
            const float radial = dir == 0 ? std::max(scale.y, scale.z)
                                          : (dir == 1 ? std::max(scale.x, scale.z) : std::max(scale.x, scale.y));
            const float r = Extent(s.radius * radial);
            const float h = std::isfinite(s.height) ? std::fabs(s.height * axial) : 0.0f;
            // The height includes both caps, while Bullet wants only the part between their
            // centres. Height 2 with radius 0.5 leaves 1; a height below the diameter leaves 0,
            // which is a sphere.
            const float cylinder = std::max(h - 2.0f * r, 0.0f);
            std::unique_ptr<btCollisionShape> capsule;
            if (dir == 0) {
                capsule = std::make_unique<btCapsuleShapeX>(r, cylinder);
            } else if (dir == 1) {
                capsule = std::make_unique<btCapsuleShape>(r, cylinder);
            } else {
                capsule = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            }
            return {std::move(capsule), Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r};
        }
        case ColliderShape::Type::Plane:
            // Through the part's frame (which holds the centre), facing its up.
            return {std::make_unique<btStaticPlaneShape>(btVector3(0.0f, 1.0f, 0.0f), 0.0f), 0.0f};
    }
    // For a type outside the enum, so that callers still get a shape they can dereference.
    return {std::make_unique<btSphereShape>(kMinExtent), 0.0f};
}

btTransform ToBulletTransform(const Pose& p) { return btTransform(ToBullet(p.rotation.Normalized()), ToBullet(p.position)); }

}  // namespace

Pose PoseOf(const Transform& t) { return {t.position(), t.rotation()}; }

// Multiplies axis by axis and ignores rotations between the levels: (2, 1, 1) under (1, -3, 1)
// gives (2, 3, 1).
Vector3 ChainScale(const Transform& t) {
    Vector3 s = Vector3::One();
    for (const Transform* x = &t; x != nullptr; x = x->parent()) s = Vector3::Scale(s, x->localScale());
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Pose PoseInOwner(const Transform& t, const Transform& owner, const Vector3& local) {
    Pose p{local, Quaternion::Identity()};
    const Transform* x = &t;
    // Each round lifts the pose from x's space into its parent's and stops below the owner; when t
    // is the owner it does not run at all.
    for (; x != nullptr && x != &owner; x = x->parent()) {
        p.position = x->localPosition() + x->localRotation() * Vector3::Scale(x->localScale(), p.position);
        p.rotation = x->localRotation() * p.rotation;
    }
    // The owner's pose carries no scale, so its scale is put into the offset here. A point at x =
    // 1 in a child at x = 2 with scale 3 lands at 5, and an owner scale of 2 makes that 10.
    p.position = Vector3::Scale(ChainScale(owner), p.position);
    p.rotation = p.rotation.Normalized();
    return p;
}

BodyProxy::BodyProxy(Rigidbody* body_, Collider* single_, Transform* owner_, std::uint64_t serial_)
    : body(body_), single(single_), owner(owner_), serial(serial_) {
    if (isBodyProxy()) {
        // The mass of 1 and the missing shape are placeholders until Build supplies both.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, nullptr);
        // Sleep sooner than Bullet would by default: slow sliding must come to rest, not freeze.
        info.m_linearSleepingThreshold = 0.2f;
        info.m_angularSleepingThreshold = 0.8f;
        object_ = std::make_unique<btRigidBody>(info);
    } else {
        object_ = std::make_unique<btCollisionObject>();
    }
    // Of reads this pointer to get from a Bullet object back to its proxy.
    object_->setUserPointer(this);
    // Round volumes (capsules, spheres) resting on something do not roll or spin on forever.
    object_->setRollingFriction(kRollingFriction);
    object_->setSpinningFriction(kRollingFriction);
}

BodyProxy::~BodyProxy() = default;

// A single part is the root shape itself, not a compound's child, so the index is ignored then.
// The result can also be null for a part whose collider is gone.
Collider* BodyProxy::ColliderAt(int childIndex) const {
    if (parts.size() == 1) return parts[0].collider;
    if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return nullptr;
    return parts[static_cast<std::size_t>(childIndex)].collider;
}

void BodyProxy::Build() {
    // The object holds only a raw pointer to its shape, so it lets go before the shapes are freed.
    object_->setCollisionShape(nullptr);
    root_.reset();
    shapes_.clear();
    volume_ = 0.0f;
    layerBits = 0;
    // The mask keeps the shift below 32: layer 3 sets the bit worth 8, and so would layer 35.
    for (const ProxyPart& p : parts) layerBits |= 1u << (static_cast<unsigned>(p.layer) & 31u);

    if (parts.size() == 1) {
        BuiltShape built = MakeShape(parts[0].shape, parts[0].scale);
        built.shape->setUserIndex(parts[0].layer);
        // Points into `parts`, so adding, removing or reallocating parts afterwards calls for
        // another Build before these pointers are used.
        built.shape->setUserPointer(&parts[0]);
        volume_ = built.volume;
        root_ = std::move(built.shape);
        frame = parts[0].local;
    } else {
        auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/parts.size() > 4,
                                                          static_cast<int>(parts.size()));
        // Shapes are made in a first pass and placed in a second, because the centre is known only
        // once all volumes are summed.
        std::vector<BuiltShape> built;
        built.reserve(parts.size());
        Vector3 weighted;
        for (const ProxyPart& p : parts) {
            built.push_back(MakeShape(p.shape, p.scale));
            volume_ += built.back().volume;
            weighted += p.local.position * built.back().volume;
        }
        frame = Pose{};
        // Bullet takes the object's origin as its centre of mass. Volumes 1 at x = 0 and 3 at x =
        // 4 put it at 3, so the children sit at -3 and 1. Without volume it stays at the owner's
        // origin.
        if (volume_ > 0.0f) frame.position = weighted / volume_;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            built[i].shape->setUserIndex(parts[i].layer);
            built[i].shape->setUserPointer(&parts[i]);
            const Pose local{parts[i].local.position - frame.position, parts[i].local.rotation};
            compound->addChildShape(ToBulletTransform(local), built[i].shape.get());
            // The compound does not own its children; shapes_ keeps them alive.
            shapes_.push_back(std::move(built[i].shape));
        }
        root_ = std::move(compound);
    }
    object_->setCollisionShape(root_.get());
    // A Bullet object has one friction and one restitution, so the first part's values stand for
    // the whole body.
    if (!parts.empty()) {
        object_->setFriction(parts[0].friction);
        object_->setRestitution(parts[0].bounciness);
    }
    ++generation;
    filterDirty = true;
    // Inertia depends on the shape, so the mass is applied again after each rebuild; before any
    // was given, 1 is used.
    if (isBodyProxy()) ApplyMass(kind, appliedMass > 0.0f ? appliedMass : 1.0f);
}

// For a single collider's proxy only the kind is recorded. Any kind but Dynamic is set up as
// kinematic.
void BodyProxy::ApplyMass(BodyKind newKind, float mass) {
    kind = newKind;
    btRigidBody* rb = rigid();
    if (rb == nullptr) return;
    if (kind == BodyKind::Dynamic) {
        btVector3 inertia(0, 0, 0);
        if (parts.empty()) {
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of half a metre
        } else {
            root_->calculateLocalInertia(mass, inertia);
        }
        rb->setMassProps(mass, inertia);
        rb->setCollisionFlags(rb->getCollisionFlags() &
                              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        rb->updateInertiaTensor();
        // The state left from a kinematic phase would keep the body awake for good, and the plain
        // setter refuses to leave it.
        if (rb->getActivationState() == DISABLE_DEACTIVATION) rb->forceActivationState(ACTIVE_TAG);
    } else {
        // Bullet marks a body of zero mass as static, so the flags are corrected after this call,
        // not before.
        rb->setMassProps(0.0f, btVector3(0, 0, 0));
        rb->setCollisionFlags((rb->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                              btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->forceActivationState(DISABLE_DEACTIVATION);
    }
    appliedMass = mass;
}

void BodyProxy::ApplyFlags() {
    // A rigid body gets its flags from ApplyMass.
    if (isBodyProxy()) return;
    int flags = object_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // A trigger on a body moves with it and so is kinematic; one without a body stays put.
        flags |= body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        object_->setCollisionFlags(flags);
        // Triggers test every step, also against sleeping bodies.
        object_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        object_->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        object_->forceActivationState(ISLAND_SLEEPING);
    }
}

// With frame.position (0, 1, 0), an unrotated owner at (5, 0, 0) gives a Bullet origin at (5, 1,
// 0); OwnerPose takes it back.
btTransform BodyProxy::BulletPose(const Pose& ownerPose) const {
    const Quaternion rot = ownerPose.rotation * frame.rotation;
    return ToBulletTransform(Pose{ownerPose.position + ownerPose.rotation * frame.position, rot});
}

Pose BodyProxy::OwnerPose(const btTransform& t) const {
    const Quaternion bodyRot = FromBullet(t.getRotation());
    // The rotation comes first, because the frame's offset is expressed in the owner's axes.
    const Quaternion rot = (bodyRot * Quaternion::Inverse(frame.rotation)).Normalized();
    return Pose{FromBullet(t.getOrigin()) - rot * frame.position, rot};
}

void BodyProxy::HoldStill() {
    // Also ends any earlier sharing of another proxy's motion.
    stepMotion_ = this;
    stepMovePending_ = false;
    stepLinear_ = stepAngular_ = Vector3::Zero();
    stepCenter_ = FromBullet(object_->getWorldTransform().getOrigin());
}

void BodyProxy::TakeStepMotion(float dt) {
    btRigidBody* b = rigid();
    if (b == nullptr) {
        HoldStill();
        return;
    }
    stepMotion_ = this;
    stepMovePending_ = false;
    stepCenter_ = FromBullet(b->getWorldTransform().getOrigin());
    if (kind == BodyKind::Kinematic) {
        // Both ends of the move are copied, so the velocity can still be worked out after the
        // body's transforms have changed.
        stepFrom_ = b->getInterpolationWorldTransform();
        stepTo_ = b->getWorldTransform();
        stepDt_ = dt;
        stepMovePending_ = true;
    } else {
        stepLinear_ = FromBullet(b->getLinearVelocity());
        stepAngular_ = FromBullet(b->getAngularVelocity());
    }
}

// Reads through stepMotion_, which may be another proxy and must then still exist. The first query
// after a kinematic move works out the velocity and stores it for later ones: 0.1 units in 0.02 s
// gives 5 a second.
Vector3 BodyProxy::StepVelocityAt(const Vector3& worldPoint) const {
    const BodyProxy& m = *stepMotion_;
    if (m.stepMovePending_) {
        btVector3 lin, ang;
        btTransformUtil::calculateVelocity(m.stepFrom_, m.stepTo_, m.stepDt_, lin, ang);
        m.stepLinear_ = FromBullet(lin);
        m.stepAngular_ = FromBullet(ang);
        m.stepMovePending_ = false;
    }
    // Turning adds to the velocity away from the centre: an angular velocity of 2 about z moves a
    // point one unit along x at 2 along y.
    return m.stepLinear_ + Vector3::Cross(m.stepAngular_, worldPoint - m.stepCenter_);
}

}  // namespace engine::detail
