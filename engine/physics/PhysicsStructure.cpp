// The structure part of the physics world: which colliders and bodies are live, which body each
// collider belongs to, the volumes built from them, and the bodies' settings.
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Bullet treats a mass of 0 as immovable, so a dynamic body's mass is kept above it.
constexpr float kMinMass = 1e-4f;

// Counts the parents: a root is at 0, its child at 1.
int Depth(const Transform* t) {
    int d = 0;
    while ((t = t->parent()) != nullptr) ++d;
    return d;
}

// Bullet damps as v ← v (1 − d)^step; this d gives v ← v / (1 + drag × step).
float Damping(float drag, float step) {
    if (!(drag > 0.0f) || !(step > 0.0f)) return 0.0f;
    // NaN already failed the test above, so this is infinite drag: all velocity goes.
    if (!std::isfinite(drag)) return 1.0f;
    // For drag 1 and step 0.02, 1.02^-50 is about 0.37, so d is about 0.63; (1 - d)^0.02 is then 1
    // / 1.02.
    return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

// NaN and infinity become 1; zero and negative masses are raised to kMinMass.
float SafeMass(float m) {
    if (!std::isfinite(m)) return 1.0f;
    return std::max(m, kMinMass);
}

// The sort is not stable, so the order is repeatable just when keys are distinct.
template <class T, class Key>
void SortBy(std::vector<T*>& list, Key key) {
    std::sort(list.begin(), list.end(), [&](const T* a, const T* b) { return key(a) < key(b); });
}

}  // namespace

// Climbs from the collider's own object, so the nearest live body wins and one that is switched
// off is passed over. Returns null for shapes that are static by nature, even below a body.
Rigidbody* PhysicsWorld::BodyFor(const Collider* c) const {
    if (c->shape().alwaysStatic()) return nullptr;
    for (const Transform* t = &c->transform(); t != nullptr; t = t->parent()) {
        if (Rigidbody* rb = activeBodies_.Find(t->gameObject())) return rb;
    }
    return nullptr;
}

// Describes the collider as a volume placed in the owner's space. SyncCollider compares the result
// with the previous part to decide whether anything has to be rebuilt.
void PhysicsWorld::BuildPart(const Collider* c, const Transform& owner, ProxyPart& out) const {
    out.collider = const_cast<Collider*>(c);
    out.shape = c->shape();
    out.scale = ChainScale(c->transform());
    out.local = PoseInOwner(c->transform(), owner, out.shape.center);
    // The layer has to fit the 32-layer table: 40 becomes 31.
    out.layer = std::clamp(c->gameObject()->layer(), 0, 31);
    out.friction = c->friction();
    out.bounciness = c->bounciness();
}

// Works in a fixed order: the table of live bodies, then a proxy for each, then the colliders,
// which look up their body in the table and attach to its proxy.
void PhysicsWorld::SyncMembership() {
    ++stats_.structurePasses;
    activeBodies_.clear();
    for (Rigidbody* rb : bodies_)
        if (IsLive(rb)) activeBodies_.Add(rb->gameObject(), rb);  // the first body of an object counts
    activeBodies_.Seal();

    for (Rigidbody* rb : bodies_) {
        // A second live body on the same object fails this test and gets no proxy.
        const bool live = activeBodies_.Find(rb->gameObject()) == rb;
        // A proxy whose transform was replaced under it is made again.
        if (rb->proxy_ != nullptr && (!live || rb->proxy_->ownerGone)) {
            // Switched off: it keeps its motion for when it comes back.
            if (btRigidBody* b = rb->proxy_->rigid()) {
                // Read before the proxy goes, since the Bullet body goes with it; SyncBodies gives
                // the velocities to the next proxy if that one is dynamic.
                rb->velocity_ = FromBullet(b->getLinearVelocity());
                rb->angularVelocity_ = FromBullet(b->getAngularVelocity());
            }
            RemoveProxy(rb->proxy_);
            rb->proxy_ = nullptr;
        }
        if (live && rb->proxy_ == nullptr) {
            auto proxy = std::make_unique<BodyProxy>(rb, nullptr, &rb->transform(), ++proxiesMade_);
            proxy->kind = rb->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
            proxy->appliedMass = SafeMass(rb->mass());
            proxy->appliedGravity = rb->useGravity();
            rb->proxy_ = AddProxy(std::move(proxy));
            ListBody(rb);
            // Starting velocities and sleep requests wait in this list until SyncBodies has put
            // the body into the world.
            freshBodies_.push_back(rb->proxy_);
        }
        if (rb->proxy_ != nullptr) {
            rb->proxy_->depth = Depth(&rb->transform());
            // Emptied here and refilled by the collider loop below, so no collider that left stays
            // attached.
            rb->proxy_->attached.clear();
        }
    }

    // Every collider is looked at once more, and every body's parts are compared again.
    for (auto& up : colliders_) {
        ColliderEntry& e = *up;
        const Collider* c = e.collider;
        // The volume stood on a transform that is gone. SyncCollider makes a new one if the
        // collider still needs it.
        if (e.alone != nullptr && e.alone->ownerGone) {
            standalone_.erase(c);
            RemoveProxy(e.alone);
            e.alone = nullptr;
        }
        e.live = IsLive(c);
        e.owner = e.live ? BodyFor(c) : nullptr;
        e.depth = Depth(&c->transform());
        Transform* watched = e.live ? &e.collider->transform() : nullptr;
        // Drops the old watch before a new one is set, so a collider watches at most one
        // transform, and none while it is not live.
        if (e.watch != nullptr && e.watch->transform != watched) Unwatch(e);
        if (watched != nullptr && e.watch == nullptr) Watch(*watched, e);
        // The owner came from the table of live bodies, so its proxy was made in the loop above.
        if (e.owner != nullptr) e.owner->proxy_->attached.push_back(&e);
        ListCollider(e);
    }
    for (Rigidbody* rb : bodies_)
        if (rb->proxy_ != nullptr) ListStaleParts(*rb->proxy_);
    membershipStale_ = false;
    jointsDirty_ = true;
    proxyListsStale_ = true;
}

// Gives a collider its place in the world. A live trigger, or a collider without a body, gets a
// proxy of its own; any other live collider becomes a part of its body's proxy. One that is not
// live has neither.
void PhysicsWorld::SyncCollider(ColliderEntry& e) {
    Collider* c = e.collider;
    Rigidbody* owner = e.owner;
    const bool alone = e.live && (c->isTrigger() || owner == nullptr);
    const bool inBody = e.live && !alone;
    BodyProxy* mine = e.alone;
    // The collider went off or became part of a body, so its own volume leaves both the lookup
    // table and the world.
    if (mine != nullptr && !alone) {
        standalone_.erase(c);
        RemoveProxy(mine);
        e.alone = mine = nullptr;
    }
    bool changed = false;
    if (e.live) {
        ++stats_.collidersExamined;
        // A volume of its own is measured from the collider's transform, a body part from the
        // body's.
        const Transform& frame = alone ? c->transform() : owner->transform();
        ProxyPart part;
        BuildPart(c, frame, part);
        // builtAlone is compared as well, because the same collider is measured from a different
        // transform in each case.
        if (!e.built || e.builtAlone != alone || !(part == e.part)) {
            e.part = part;
            e.built = true;
            e.builtAlone = alone;
            changed = true;
        }
    }
    // The owner compares its parts again when one of them changed, joined or left.
    if (owner != nullptr && (inBody != e.inBody || (inBody && changed))) ListStaleParts(*owner->proxy_);
    // Set after the test above, which needs the old value. A move from one body straight to
    // another does not show in it, but SyncMembership lists every body's parts for that.
    e.inBody = inBody;
    if (!alone) return;
    if (mine == nullptr) {
        mine = AddProxy(std::make_unique<BodyProxy>(owner, c, &c->transform(), ++proxiesMade_));
        standalone_.emplace(c, mine);
        e.alone = mine;
        changed = true;
    }
    const BodyKind kind = owner == nullptr ? BodyKind::Static
                                           : (owner->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic);
    if (mine->body != owner || mine->trigger != c->isTrigger() || mine->kind != kind) {
        mine->body = owner;
        mine->trigger = c->isTrigger();
        mine->kind = kind;
        // SyncInsertions sees this flag and finds the volume's pairs again under the new kind.
        mine->filterDirty = true;
        ListInsertion(*mine);
        if (mine->inWorld) mine->ApplyFlags();
        // Without a body it drops out of CaptureStepMotion's list, so motion from its time with
        // one would otherwise linger.
        if (owner == nullptr) mine->HoldStill();
        proxyListsStale_ = true;
    }
    mine->depth = e.depth;
    // A separate volume has exactly one part. It is withdrawn before its shape is rebuilt, and its
    // pose is listed to be taken afresh.
    if (changed && (mine->parts.size() != 1 || !(mine->parts[0] == e.part))) {
        Withdraw(*mine);
        mine->parts.assign(1, e.part);
        mine->Build();
        mine->ownerMatrixKnown = false;
        ListPose(*mine);
    }
}

// Rebuilds the listed bodies whose set of parts differs from what they were built with. Relies on
// SyncCollider having run first, so that each entry's part and inBody are current.
void PhysicsWorld::SyncBodyParts() {
    if (staleParts_.empty()) return;
    std::vector<BodyProxy*> stale;
    stale.swap(staleParts_);
    // In the bodies' order, as a pass over them all would go.
    SortBy(stale, [](const BodyProxy* p) { return p->body->serial_; });
    for (BodyProxy* p : stale) {
        p->partsListed = false;
        p->wanted.clear();
        for (const ColliderEntry* e : p->attached)
            if (e->inBody) p->wanted.push_back(e->part);
    }
    for (BodyProxy* p : stale) {
        p->partsStale = false;
        // Generation 0 marks a body that was never built. One without colliders needs this test,
        // as its two empty lists compare equal.
        if (p->generation == 0 || p->wanted != p->parts) {
            Withdraw(*p);
            p->parts = p->wanted;
            p->Build();
            p->ownerMatrixKnown = false;
            ListPose(*p);
        }
    }
}

void PhysicsWorld::SyncStructure() {
    // Which components are live, which body each collider belongs to and how deep they sit
    // change only with the structure; the rest is looked at where it changed.
    if (structureDirty_ || membershipStale_) SyncMembership();
    if (!listedColliders_.empty()) {
        std::vector<ColliderEntry*> listed;
        // Swapped out so that a collider listed during the loop waits for the next pass instead of
        // changing the list being walked.
        listed.swap(listedColliders_);
        SortBy(listed, [](const ColliderEntry* e) { return e->serial; });
        // All flags are cleared before the first collider is synced, so any of them can be listed
        // again meanwhile.
        for (ColliderEntry* e : listed) e->listed = false;
        for (ColliderEntry* e : listed) SyncCollider(*e);
    }
    SyncBodyParts();
}

void PhysicsWorld::SyncBodies() {
    const float step = Time::fixedDeltaTime;
    // Damping is worked out from the step length, so a new step means looking at every body again.
    if (step != appliedStep_) {
        appliedStep_ = step;
        for (Rigidbody* rb : bodies_) ListBody(rb);
    }
    if (!listedBodies_.empty()) {
        std::vector<Rigidbody*> listed;
        listed.swap(listedBodies_);
        SortBy(listed, [](const Rigidbody* rb) { return rb->serial_; });
        for (Rigidbody* rb : listed) {
            rb->settingsListed_ = false;
            BodyProxy* p = rb->proxy_;
            if (p == nullptr) continue;
            ++stats_.bodiesExamined;
            btRigidBody* b = p->rigid();
            const BodyKind kind = rb->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
            const float mass = SafeMass(rb->mass());
            if (kind != p->kind) {
                // Re-added, so that Bullet files it (and its pairs) under its new kind.
                Withdraw(*p);
                p->ApplyMass(kind, mass);
                p->filterDirty = true;
            } else if (mass != p->appliedMass) {
                // A new mass with the same kind is applied in place, without taking the body out
                // of the world.
                p->ApplyMass(kind, mass);
            }
            if (rb->useGravity() != p->appliedGravity) {
                p->appliedGravity = rb->useGravity();
                if (rb->useGravity()) {
                    // Without the flag Bullet would give the body the world's gravity again when
                    // it is re-added, so the flag and the gravity vector change together.
                    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
                    b->setGravity(ToBullet(gravity_));
                } else {
                    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                    b->setGravity(btVector3(0, 0, 0));
                }
            }
            if (rb->drag() != p->appliedDrag || rb->angularDrag() != p->appliedAngularDrag || step != p->appliedStep) {
                p->appliedDrag = rb->drag();
                p->appliedAngularDrag = rb->angularDrag();
                p->appliedStep = step;
                b->setDamping(Damping(rb->drag(), step), Damping(rb->angularDrag(), step));
            }
        }
    }
    // Puts new and withdrawn proxies into the world before the fresh bodies below get their
    // motion.
    SyncInsertions();
    if (freshBodies_.empty()) return;
    std::vector<BodyProxy*> fresh;
    fresh.swap(freshBodies_);
    for (BodyProxy* p : fresh) {
        Rigidbody* rb = p->body;
        if (!p->fresh) continue;
        p->fresh = false;
        // Stored velocities go to dynamic bodies alone; a kinematic body's motion comes from its
        // transform.
        if (p->kind == BodyKind::Dynamic) {
            p->rigid()->setLinearVelocity(ToBullet(rb->velocity_));
            p->rigid()->setAngularVelocity(ToBullet(rb->angularVelocity_));
        }
        if (rb->sleepRequested_) p->rigid()->setActivationState(ISLAND_SLEEPING);
        // A sleep request counts once, and is used up even if the body is withdrawn later.
        rb->sleepRequested_ = false;
    }
}

// Puts listed proxies that are outside into the world and finds pairs again for those inside whose
// filter changed. Proxies go in by serial, which keeps the order repeatable.
void PhysicsWorld::SyncInsertions() {
    std::vector<BodyProxy*> listed;
    if (tableDirty_) {
        // Every pair is found again under the new layer table.
        for (BodyProxy* p : insertions_) p->insertionListed = false;
        insertions_.clear();
        for (auto& p : proxies_) listed.push_back(p.get());
    } else {
        listed.swap(insertions_);
        SortBy(listed, [](const BodyProxy* p) { return p->serial; });
        for (BodyProxy* p : listed) p->insertionListed = false;
    }
    std::vector<BodyProxy*> refresh;
    for (BodyProxy* p : listed) {
        if (!p->inWorld) {
            Insert(*p);
        } else if (p->filterDirty || tableDirty_) {
            // Its pairs are found again under the new kind or layer table.
            refresh.push_back(p);
            // Done while the old pairs still exist, because refreshBroadphaseProxy below throws
            // them away.
            WakePartnersOf(*p);
            p->filterDirty = false;
        }
    }
    // Cleared after the loop, which still tests it for each proxy.
    tableDirty_ = false;
    if (!refresh.empty()) {
        WakePartners();
        for (BodyProxy* p : refresh) {
            dynamics_->refreshBroadphaseProxy(p->object());
            // A sleeping body might otherwise not respond to its new set of pairs.
            if (p->kind == BodyKind::Dynamic) p->object()->activate(true);
        }
    }
}

}  // namespace engine::detail
