// The joints part of the physics world: constraints made from the scene's joint components.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// The rotation is normalized first because Bullet expects a unit quaternion.
btTransform ToBulletTransform(const Pose& p) {
    return btTransform(ToBullet(p.rotation.Normalized()), ToBullet(p.position));
}

// The joint's frame: a hinge turns about its z axis; a cone-twist twists about x and swings
// about y and z.
Quaternion Basis(const JointSettings& s) {
    Vector3 axis = s.axis.Normalized();
    // A zero axis normalizes to zero and would give no usable frame, so x stands in for it.
    if (axis.SqrMagnitude() == 0.0f) axis = Vector3::Right();
    if (s.type == JointSettings::Type::Hinge) return Quaternion::FromToRotation(Vector3::Forward(), axis);
    Vector3 swing = Vector3::ProjectOnPlane(s.swingAxis, axis).Normalized();
    // When the swing axis is zero or parallel to the axis, its projection vanishes and another is
    // picked. Up serves unless the axis is itself nearly vertical: for axis (0, 1, 0), |y| is 1,
    // so Forward is projected instead.
    if (swing.SqrMagnitude() == 0.0f) swing = Vector3::ProjectOnPlane(std::fabs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), axis).Normalized();
    // Forward is axis × swing and up is swing, which leaves the axis as the frame's x. With axis
    // (1, 0, 0) and swing (0, 1, 0), forward is (0, 0, 1) and the rotation is the identity.
    return Quaternion::LookRotation(Vector3::Cross(axis, swing), swing);
}

// A NaN or infinite angle counts as 0 degrees rather than as the nearest bound; finite angles are
// clamped, so 270 within -180..180 becomes π.
float Radians(float degrees, float lo, float hi) {
    if (!std::isfinite(degrees)) degrees = 0.0f;
    return std::clamp(degrees, lo, hi) * Mathf::Deg2Rad;
}

// Compares just the settings that shape the joint's frames. Limits are left out, so changing them
// rebuilds the constraint without moving its rest pose.
bool SameFrames(const JointSettings& a, const JointSettings& b) {
    return a.type == b.type && a.anchor == b.anchor && a.axis == b.axis && a.swingAxis == b.swingAxis;
}

}  // namespace

// Nothing is built here: the joint gets its record and constraint from SyncJoints, once the bodies
// it needs are in the world.
void PhysicsWorld::Register(Joint* j) {
    joints_.push_back(j);
    structureDirty_ = true;
    jointsDirty_ = true;
}

// The constraint leaves the world before the record that owns it is erased. DropJoint still writes
// to the joint, so the joint must be alive during this call.
void PhysicsWorld::Unregister(Joint* j) {
    std::erase(joints_, j);
    for (auto& r : jointRecords_)
        if (r->joint == j) DropJoint(*r);
    std::erase_if(jointRecords_, [j](const std::unique_ptr<JointRecord>& r) { return r->joint == j; });
}

// Takes the constraint out of the world before freeing it, since Bullet keeps a plain pointer to
// it. The record and its rest frames stay, so a joint that comes back later keeps the rest pose it
// had.
void PhysicsWorld::DropJoint(JointRecord& r) {
    if (r.constraint && dynamics_) dynamics_->removeConstraint(r.constraint.get());
    r.constraint.reset();
    r.a = r.b = nullptr;
    if (r.joint != nullptr) r.joint->connected_ = false;
}

// A Bullet constraint refers to its two bodies directly, so it has to go before either of them
// does. Records without a constraint are passed over.
void PhysicsWorld::DropJointsOf(const BodyProxy* p) {
    for (auto& r : jointRecords_)
        if (r->constraint && (r->a == p || r->b == p)) DropJoint(*r);
}

// Needs a rigid body behind each proxy given. A null b ties the joint to Bullet's shared fixed
// body, and inOwnerB is then a pose in world space.
void PhysicsWorld::CreateConstraint(JointRecord& r, BodyProxy& a, BodyProxy* b) {
    btRigidBody& bodyA = *a.rigid();
    btRigidBody& bodyB = b != nullptr ? *b->rigid() : btTypedConstraint::getFixedBody();
    // Bullet wants the frame relative to the rigid body, while inOwnerA is relative to the owner's
    // transform. With a.frame shifted by (0, 1, 0) and unrotated, an anchor at (0, 3, 0) ends up
    // at (0, 2, 0).
    const btTransform frameA = ToBulletTransform(Compose(Inverse(a.frame), r.inOwnerA));
    const btTransform frameB =
        b != nullptr ? ToBulletTransform(Compose(Inverse(b->frame), r.inOwnerB)) : ToBulletTransform(r.inOwnerB);
    const JointSettings& s = r.settings;
    if (s.type == JointSettings::Type::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB, false);
        if (s.useLimits) {
            // The two limits may come in either order: low 40 and high -10 give the range -10..40.
            const float lo = Radians(std::min(s.lowDegrees, s.highDegrees), -180.0f, 180.0f);
            const float hi = Radians(std::max(s.lowDegrees, s.highDegrees), -180.0f, 180.0f);
            hinge->setLimit(lo, hi);
        }
        r.constraint = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, frameA, frameB);
        // Bullet's first swing span is about the frame's z axis, the second about y.
        cone->setLimit(Radians(s.swingDegrees2, 0.0f, 180.0f), Radians(s.swingDegrees1, 0.0f, 180.0f),
                       Radians(s.twistDegrees, 0.0f, 180.0f));
        r.constraint = std::move(cone);
    }
    // Bullet's flag says whether to disable collisions between the linked bodies, hence the
    // negation.
    dynamics_->addConstraint(r.constraint.get(), !s.enableCollision);
    r.a = &a;
    r.b = b;
    // SyncJoints compares these to notice a body that changed behind an unchanged proxy pointer; 0
    // stands for the world side.
    r.generationA = a.generation;
    r.generationB = b != nullptr ? b->generation : 0;
}

void PhysicsWorld::SyncJoints() {
    // Joints change only with their settings, their bodies' membership, kinds and volumes, and
    // what joins or leaves the world: each of those marks them.
    jointsDirty_ = false;
    for (Joint* j : joints_) {
        auto found = std::find_if(jointRecords_.begin(), jointRecords_.end(),
                                  [j](const std::unique_ptr<JointRecord>& r) { return r->joint == j; });
        JointRecord* r = nullptr;
        if (found == jointRecords_.end()) {
            jointRecords_.push_back(std::make_unique<JointRecord>());
            r = jointRecords_.back().get();
            r->joint = j;
        } else {
            r = found->get();
        }
        Rigidbody* other = j->connectedBody();
        BodyProxy* a = nullptr;
        BodyProxy* b = nullptr;
        bool want = IsLive(j);
        // The joint needs a live body on its own object; bodies on parents are not searched.
        if (want) {
            Rigidbody* own = activeBodies_.Find(j->gameObject());
            a = own != nullptr ? own->proxy_ : nullptr;
            want = a != nullptr && a->inWorld;
        }
        // No connected body means a joint to the world, and b stays null. A named body that is out
        // of the world, or is the joint's own, leaves the joint unconnected instead.
        if (want && other != nullptr) {
            b = other->proxy_;
            want = b != nullptr && b->inWorld && b != a;
        }
        if (!want) {
            DropJoint(*r);
            continue;
        }
        const JointSettings settings = j->settings();
        // Must run before r->settings is overwritten below, as must the frame test that follows.
        if (r->constraint && (r->a != a || r->b != b || r->generationA != a->generation ||
                              r->generationB != (b != nullptr ? b->generation : 0) || !(r->settings == settings))) {
            DropJoint(*r);
        }
        if (!r->framesKnown || !SameFrames(settings, r->settings) || other != r->connectedTo) {
            // The rest pose: where the bodies are now.
            const Pose local{Vector3::Scale(ChainScale(*a->owner), settings.anchor), Basis(settings)};
            const Pose world = Compose(PoseOf(*a->owner), local);
            r->inOwnerA = local;
            // Both sides describe the same world pose, so the joint is at rest at this moment.
            r->inOwnerB = b != nullptr ? Compose(Inverse(PoseOf(*b->owner)), world) : world;
            r->connectedTo = other;
            r->framesKnown = true;
        }
        r->settings = settings;
        if (!r->constraint) CreateConstraint(*r, *a, b);
        // Between two bodies that do not move the constraint has nothing to solve.
        const bool moving = a->kind == BodyKind::Dynamic || (b != nullptr && b->kind == BodyKind::Dynamic);
        // Disabled rather than dropped, so the joint still counts as connected.
        if (r->constraint->isEnabled() != moving) r->constraint->setEnabled(moving);
        j->connected_ = true;
    }
}

}  // namespace engine::detail
