// How the physics world hears of the scene and brings it in: the watched transforms, the poses
// of the proxies whose transforms went stale, and the syncs before queries and steps.
#include <algorithm>
#include <cstring>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

// --- watching transforms ------------------------------------------------------------------------

WatchRecord& PhysicsWorld::RecordOf(Transform& t) {
    std::unique_ptr<WatchRecord>& slot = watches_[&t];
    if (!slot) {
        slot = std::make_unique<WatchRecord>();
        slot->transform = &t;
        t.AddWatcher(this, slot.get());
        // Read, so that its next change is heard of.
        slot->scaleVersion = t.scaleVersion();
    }
    return *slot;
}

void PhysicsWorld::Watch(Transform& t, BodyProxy& p) {
    WatchRecord& r = RecordOf(t);
    r.proxies.push_back(&p);
    p.watch = &r;
}

void PhysicsWorld::Watch(Transform& t, ColliderEntry& e) {
    WatchRecord& r = RecordOf(t);
    r.colliders.push_back(&e);
    e.watch = &r;
}

void PhysicsWorld::Unwatch(BodyProxy& p) {
    WatchRecord* r = p.watch;
    if (r == nullptr) return;
    std::erase(r->proxies, &p);
    p.watch = nullptr;
    DropRecordIfEmpty(r);
}

void PhysicsWorld::Unwatch(ColliderEntry& e) {
    WatchRecord* r = e.watch;
    if (r == nullptr) return;
    std::erase(r->colliders, &e);
    e.watch = nullptr;
    DropRecordIfEmpty(r);
}

void PhysicsWorld::DropRecordIfEmpty(WatchRecord* r) {
    if (!r->proxies.empty() || !r->colliders.empty()) return;
    r->transform->RemoveWatcher(this, r);
    if (r->pending) std::erase(pendingWatches_, r);
    watches_.erase(r->transform);
}

void PhysicsWorld::OnTransformChanged(Transform&, void* cookie) {
    auto* r = static_cast<WatchRecord*>(cookie);
    if (r->pending) return;
    r->pending = true;
    pendingWatches_.push_back(r);
}

void PhysicsWorld::OnTransformDestroyed(Transform& t, void* cookie) {
    // Its object goes, or another transform takes its place: what stood on it is made again at
    // the next structure pass, and is not looked at before.
    auto* r = static_cast<WatchRecord*>(cookie);
    for (BodyProxy* p : r->proxies) {
        p->watch = nullptr;
        p->ownerGone = true;
        if (p->poseListed) {
            std::erase(poseDirty_, p);
            p->poseListed = false;
        }
    }
    for (ColliderEntry* e : r->colliders) e->watch = nullptr;
    if (r->pending) std::erase(pendingWatches_, r);
    watches_.erase(&t);
    membershipStale_ = true;
}

void PhysicsWorld::TakeNews() {
    if (pendingWatches_.empty()) return;
    std::vector<WatchRecord*>& news = newsScratch_;
    news.swap(pendingWatches_);
    for (WatchRecord* r : news) {
        r->pending = false;
        Transform& t = *r->transform;
        for (BodyProxy* p : r->proxies) ListPose(*p);
        // Reading the scale version reads the transform: its next change is heard of again.
        const std::uint64_t scale = t.scaleVersion();
        const bool rescaled = scale != r->scaleVersion;
        r->scaleVersion = scale;
        // A collider's own volume takes only the chain's scale from the transforms; a part of a
        // body above takes the transforms in between too.
        for (ColliderEntry* e : r->colliders)
            if (rescaled || (e->inBody && e->owner != nullptr && &e->owner->transform() != &t)) ListCollider(*e);
    }
    news.clear();
}

// --- poses --------------------------------------------------------------------------------------

void PhysicsWorld::SyncPoses(bool beforeStep, std::uint32_t layers) {
    if (poseDirty_.empty()) return;
    const bool all = layers == kAllLayers;
    if (!all && (poseDirtyLayers_ & layers) == 0) return;
    std::vector<BodyProxy*>& listed = posesScratch_;
    if (all) {
        listed.swap(poseDirty_);
        poseDirtyLayers_ = 0;
    } else {
        // What the query can meet comes in now; the rest waits for the next sync.
        poseDirtyLayers_ = 0;
        std::erase_if(poseDirty_, [&](BodyProxy* p) {
            if ((p->layerBits & layers) != 0) {
                listed.push_back(p);
                return true;
            }
            poseDirtyLayers_ |= p->layerBits;
            return false;
        });
    }
    // In the order the proxies were made, as a pass over them all would go.
    std::sort(listed.begin(), listed.end(), [](const BodyProxy* a, const BodyProxy* b) { return a->serial < b->serial; });
    bool moved = false;  // a static collider moved
    for (BodyProxy* up : listed) {
        BodyProxy& p = *up;
        p.poseListed = false;
        ++stats_.posesExamined;
        const std::uint64_t version = p.owner->worldVersion();
        if (p.ownerMatrixKnown && version == p.ownerVersion) continue;
        const Matrix4x4& m = p.owner->LocalToWorld();
        p.ownerVersion = version;
        // Compared bit for bit: cheaper than by value, and a pose that did not change is the same bits.
        if (p.ownerMatrixKnown && std::memcmp(m.m, p.ownerMatrix.m, sizeof m.m) == 0) continue;
        const bool placed = p.ownerMatrixKnown;
        const btTransform t = p.BulletPose(PoseOf(*p.owner));
        p.ownerMatrix = m;
        p.ownerMatrixKnown = true;
        if (!Finite(t)) continue;
        btRigidBody* rb = p.rigid();
        if (rb != nullptr && p.kind == BodyKind::Kinematic && placed) {
            // A kinematic body moves: Bullet takes its velocity from the step's displacement.
            rb->setWorldTransform(t);
        } else if (rb != nullptr) {
            // A jump: no velocity from it (Bullet keeps a kinematic body's old pose otherwise).
            rb->setCenterOfMassTransform(t);
            rb->setInterpolationWorldTransform(t);
            if (p.kind == BodyKind::Dynamic) rb->activate(true);
        } else {
            p.object()->setWorldTransform(t);
            p.object()->setInterpolationWorldTransform(t);
            if (p.body == nullptr) p.HoldStill();
            if (placed) {
                WakePartnersOf(p);
                moved = true;
            }
        }
        // The step takes the bounds of every volume that is awake itself (sleeping ones, such as
        // static colliders, keep theirs until they are given new ones here); a query before it
        // brings them up to date first.
        if (!p.inWorld) continue;
        if (beforeStep && p.object()->isActive()) {
            staleBoundsLayers_ |= p.layerBits;
            ListOnce(p.boundsListed, staleBounds_, &p);
        } else {
            dynamics_->updateSingleAabb(p.object());
        }
    }
    listed.clear();
    if (moved) WakePartners();
}

// --- syncs --------------------------------------------------------------------------------------

void PhysicsWorld::Sync() { SyncAll(false); }

void PhysicsWorld::SyncAll(bool beforeStep) {
    if (!dynamics_ && colliders_.empty() && bodies_.empty()) return;
    EnsureWorld();
    syncedEpoch_ = Object::StructureEpoch();
    TakeNews();
    SyncStructure();
    SyncBodies();
    SyncPoses(beforeStep);
    if (jointsDirty_) SyncJoints();
    structureDirty_ = false;
}

void PhysicsWorld::SyncForFixedUpdate() {
    // Whenever the scene's structure moved on, everything that changed is brought in before
    // FixedUpdate (not only what the physics components are), so that changes reach the world
    // at the same point of the frame however they came about.
    if (structureDirty_ || tableDirty_ || syncedEpoch_ != Object::StructureEpoch()) {
        SyncAll(true);
    } else if (dynamics_) {
        TakeNews();
        SyncPoses(true);
    }
}

void PhysicsWorld::SyncForQuery(std::uint32_t layers) {
    if (structureDirty_ || tableDirty_) {
        Sync();
    } else if (dynamics_) {
        TakeNews();
        SyncPoses(false, layers);
    }
    if (staleBounds_.empty() || !dynamics_ || (layers != kAllLayers && (staleBoundsLayers_ & layers) == 0)) return;
    // The bounds a query can meet are brought up to date; the rest are left to the step.
    staleBoundsLayers_ = 0;
    std::erase_if(staleBounds_, [&](BodyProxy* p) {
        if (layers != kAllLayers && (p->layerBits & layers) == 0) {
            staleBoundsLayers_ |= p->layerBits;
            return false;
        }
        dynamics_->updateSingleAabb(p->object());
        p->boundsListed = false;
        return true;
    });
}

}  // namespace engine::detail
