/*
 * Holds the scene's physics components in registration order, decides which pairs may meet, and
 * owns the Bullet world they are put into. Registering or changing something mostly sets dirty
 * flags and puts items on lists, which the syncs work through later. Unregistering also cuts links
 * at once, because entries, proxies and lists hold raw pointers. EnsureWorld makes Bullet's side
 * at the first full sync that finds a collider or body, so much of this code must also run while
 * dynamics_ is null. Pairs are filtered twice: Interacts judges whole proxies in the broadphase,
 * LeafLayersMeet the child shapes of compounds.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

// Which proxies pair at all: the body kinds and the layer table.
class Filter final : public btOverlapFilterCallback {
public:
    explicit Filter(const PhysicsWorld& world) : world_(world) {}
    // An object that has no proxy behind it is let through: the rules of Interacts need two
    // proxies to compare.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const BodyProxy* a = BodyProxy::Of(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const BodyProxy* b = BodyProxy::Of(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a == nullptr || b == nullptr || world_.Interacts(*a, *b);
    }

private:
    const PhysicsWorld& world_;
};

// Within compounds each leaf shape carries its collider's layer, and its part (whose collider
// reads null once it is gone).
const Collider* LeafCollider(const btCollisionShape* s) {
    const auto* part = static_cast<const ProxyPart*>(s->getUserPointer());
    return part != nullptr ? part->collider : nullptr;
}

// Bullet calls this for two child shapes and skips the pair on false. The callback is a plain
// function pointer with no room for a world, hence the Get(). A negative user index means the
// shape carries no layer, and then the table has no say.
bool LeafLayersMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
    const int l0 = s0->getUserIndex();
    const int l1 = s1->getUserIndex();
    const PhysicsWorld& world = PhysicsWorld::Get();
    if (world.Ignored(LeafCollider(s0), LeafCollider(s1))) return false;
    return l0 < 0 || l1 < 0 || world.LayersMeet(l0, l1);
}

// Replaces Bullet's default, which multiplies the two values: 0.4 against 0.8 gives 0.6 here,
// where the product would be 0.32.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never freed: components may be destroyed during static destruction at exit.
    static auto* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    gravity_ = kDefaultGravity;
    // With every bit set, every layer meets every other until SetLayersMeet clears some.
    std::fill(std::begin(layerTable_), std::end(layerTable_), ~0u);
}

// --- registries ---------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider* c) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = c;
    entry->serial = ++registrations_;
    // The raw pointer stays good while colliders_ grows, since the vector moves the unique_ptr and
    // not the entry.
    c->entry_ = entry.get();
    colliders_.push_back(std::move(entry));
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Collider* c) {
    ColliderEntry* e = c->entry_;
    const std::uint64_t serial = c->creationSerial();
    // Ignored pairs are keyed by creation serial, not by the registration serial kept in the
    // entry.
    std::erase_if(ignoredPairs_, [serial](const auto& pair) { return pair.first == serial || pair.second == serial; });
    if (auto it = standalone_.find(c); it != standalone_.end()) {
        BodyProxy* p = it->second;
        // The map's entry goes first, because RemoveProxy frees the proxy it points to.
        standalone_.erase(it);
        RemoveProxy(p);
    }
    // A body's compound may still hold this collider's shape until its parts are built again. With
    // a null collider, LeafCollider and Ignored treat that shape as one that ignores nothing.
    for (auto& p : proxies_)
        for (ProxyPart& part : p->parts)
            if (part.collider == c) part.collider = nullptr;
    if (e != nullptr) {
        // The watch record, the list and the owner's attached entries all point at this entry, so
        // each lets go of it before it is freed.
        Unwatch(*e);
        if (e->listed) std::erase(listedColliders_, e);
        if (e->owner != nullptr && e->owner->proxy_ != nullptr) std::erase(e->owner->proxy_->attached, e);
        std::erase_if(colliders_, [e](const std::unique_ptr<ColliderEntry>& x) { return x.get() == e; });
    }
    c->entry_ = nullptr;
    structureDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody* rb) {
    bodies_.push_back(rb);
    rb->serial_ = ++registrations_;
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    std::erase(bodies_, rb);
    for (auto& e : colliders_)
        if (e->owner == rb) e->owner = nullptr;
    if (rb->proxy_ != nullptr) {
        RemoveProxy(rb->proxy_);
        rb->proxy_ = nullptr;
    }
    // Other proxies can ride on the body without being its own, such as a trigger that stands
    // alone on it. They outlive it, so they become static and are listed to have their pairs found
    // again under the new kind.
    for (auto& p : proxies_) {
        if (p->body != rb) continue;
        p->body = nullptr;
        p->kind = BodyKind::Static;
        p->filterDirty = true;
        p->HoldStill();
        ListInsertion(*p);
        proxyListsStale_ = true;
    }
    // The table is remade at a structure pass; until then a lookup must not return the body that
    // left.
    activeBodies_.EraseBody(rb);
    if (rb->settingsListed_) std::erase(listedBodies_, rb);
    if (rb->forcesListed_) std::erase(forcedBodies_, rb);
    structureDirty_ = true;
    jointsDirty_ = true;
}

// --- what changed -------------------------------------------------------------------------------

void PhysicsWorld::ColliderChanged(Collider* c) {
    if (c->entry_ != nullptr) ListCollider(*c->entry_);
}

void PhysicsWorld::BodyChanged(Rigidbody* rb, bool kind) {
    ListBody(rb);
    // A trigger that stands alone on the body takes its kind.
    if (kind && rb->proxy_ != nullptr)
        for (ColliderEntry* e : rb->proxy_->attached) ListCollider(*e);
}

void PhysicsWorld::ForcesQueued(Rigidbody* rb) { ListOnce(rb->forcesListed_, forcedBodies_, rb); }
void PhysicsWorld::ListCollider(ColliderEntry& e) { ListOnce(e.listed, listedColliders_, &e); }
void PhysicsWorld::ListBody(Rigidbody* rb) { ListOnce(rb->settingsListed_, listedBodies_, rb); }
void PhysicsWorld::ListPose(BodyProxy& p) {
    // The layers are added even if the proxy is already listed, so layers it gained since then
    // count too. A mask that is too wide costs a needless look; one that is too narrow would make
    // a query miss a moved proxy.
    poseDirtyLayers_ |= p.layerBits;
    ListOnce(p.poseListed, poseDirty_, &p);
}
void PhysicsWorld::ListInsertion(BodyProxy& p) { ListOnce(p.insertionListed, insertions_, &p); }

void PhysicsWorld::ListStaleParts(BodyProxy& p) {
    p.partsStale = true;
    ListOnce(p.partsListed, staleParts_, &p);
}

// Must run before a proxy is freed, as the lists hold raw pointers. freshBodies_ has no flag to
// tell whether the proxy is on it, so it is searched each time.
void PhysicsWorld::Unlist(BodyProxy& p) {
    if (p.poseListed) std::erase(poseDirty_, &p);
    if (p.boundsListed) std::erase(staleBounds_, &p);
    if (p.insertionListed) std::erase(insertions_, &p);
    if (p.partsListed) std::erase(staleParts_, &p);
    if (p.wakePartners) std::erase(wakeList_, &p);
    std::erase(freshBodies_, &p);
    p.poseListed = p.boundsListed = p.insertionListed = p.partsListed = p.wakePartners = false;
    proxyListsStale_ = true;
}

// --- settings -----------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    // Without a world the value is only kept, and EnsureWorld hands it over later.
    if (dynamics_) dynamics_->setGravity(ToBullet(g));
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
    // Layers outside 0 to 31 have no row in the table and meet everything.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerTable_[a] >> b) & 1u;
}

// Both rows are written, so that the table reads the same from either side: for layers 2 and 5,
// bit 5 of row 2 and bit 2 of row 5 change together. Interacts relies on this, as it reads only
// the rows of its first proxy. Expects layers from 0 to 31.
void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (meet) {
        layerTable_[a] |= bitB;
        layerTable_[b] |= bitA;
    } else {
        layerTable_[a] &= ~bitB;
        layerTable_[b] &= ~bitA;
    }
    // Makes the next query or FixedUpdate run a full sync instead of taking poses only.
    tableDirty_ = true;
    structureDirty_ = true;
}

// The lower serial goes first, so serials 7 and 3 give {3, 7} whichever way round the colliders
// come.
std::pair<std::uint64_t, std::uint64_t> PhysicsWorld::PairKey(const Collider& a, const Collider& b) {
    const std::uint64_t x = a.creationSerial(), y = b.creationSerial();
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

void PhysicsWorld::SetIgnored(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    const std::pair<std::uint64_t, std::uint64_t> key = PairKey(a, b);
    // Both branches tell whether the set really changed; asking for what already holds must not
    // send proxies to find their pairs again.
    const bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
    if (!changed) return;
    // The proxies that hold either find their pairs again.
    for (auto& p : proxies_)
        for (const ProxyPart& part : p->parts)
            if (part.collider == &a || part.collider == &b) {
                p->filterDirty = true;
                ListInsertion(*p);
            }
    structureDirty_ = true;
}

bool PhysicsWorld::Ignored(const Collider* a, const Collider* b) const {
    if (ignoredPairs_.empty() || a == nullptr || b == nullptr) return false;
    return ignoredPairs_.contains(PairKey(*a, *b));
}

// One pair of parts that may meet is enough to keep the proxies paired; LeafLayersMeet then drops
// the ignored children. A proxy without parts has nothing to ignore, so the answer is false.
bool PhysicsWorld::AllPartsIgnored(const BodyProxy& a, const BodyProxy& b) const {
    if (ignoredPairs_.empty() || a.parts.empty() || b.parts.empty()) return false;
    for (const ProxyPart& pa : a.parts)
        for (const ProxyPart& pb : b.parts)
            if (!Ignored(pa.collider, pb.collider)) return false;
    return true;
}

bool PhysicsWorld::Interacts(const BodyProxy& a, const BodyProxy& b) const {
    if (a.body != nullptr && a.body == b.body) return false;  // parts of one body
    if (a.trigger || b.trigger) {
        // A trigger needs a body on at least one side, of any kind. Two solid proxies need a
        // dynamic one: a kinematic body and a static collider do not pair, but they do if either
        // is a trigger.
        if (a.body == nullptr && b.body == nullptr) return false;
    } else if (a.kind != BodyKind::Dynamic && b.kind != BodyKind::Dynamic) {
        return false;
    }
    bool layersMeet = false;
    // Each turn takes the lowest set bit and clears it: layer bits 1010 look up row 1, then row 3.
    // One meeting layer is enough, since a proxy can hold parts on several.
    for (std::uint32_t bits = a.layerBits; bits != 0 && !layersMeet; bits &= bits - 1)
        layersMeet = (layerTable_[std::countr_zero(bits)] & b.layerBits) != 0;
    // The dearest test last: the broadphase asks about every overlapping pair at every step.
    return layersMeet && !AllPartsIgnored(a, b);
}

// --- the Bullet world ---------------------------------------------------------------------------

void PhysicsWorld::EnsureWorld() {
    if (dynamics_) return;
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    // Kept under its own type for now, because the interface type of broadphase_ has no
    // m_deferedcollide.
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Bodies that move find their new neighbours once per step, not at every move: a frame moves
    // (and ray casts bring into the world) every vehicle one at a time.
    broadphase->m_deferedcollide = true;
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet's world keeps raw pointers to these parts without owning them, so they must outlive
    // it.
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get());
    dynamics_->setGravity(ToBullet(gravity_));
    // Static colliders refresh their bounds when they move; the rest are active anyway.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->getSolverInfo().m_numIterations = 20;
    // Set before anything is inserted, so that no pair forms unfiltered.
    filter_ = std::make_unique<Filter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // These four callbacks are globals of Bullet and not settings of this world.
    gCompoundChildShapePairCallback = &LeafLayersMeet;
    gCompoundCompoundChildShapePairCallback = &LeafLayersMeet;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

// Joints go before the proxies they tie together, and proxies leave while the dispatcher still
// stands, since Withdraw reads its manifolds. The world is then freed before the parts it points
// to.
void PhysicsWorld::DestroyWorld() {
    for (auto& r : jointRecords_) DropJoint(*r);
    for (auto& p : proxies_) Withdraw(*p);
    dynamics_.reset();
    filter_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    configuration_.reset();
}

void PhysicsWorld::Reset() {
    for (Rigidbody* rb : bodies_) {
        rb->proxy_ = nullptr;
        // A flag left set while its list is emptied below would keep ListOnce from ever listing
        // the body again.
        rb->settingsListed_ = rb->forcesListed_ = false;
    }
    for (Joint* j : joints_) j->connected_ = false;
    DestroyWorld();
    jointRecords_.clear();
    standalone_.clear();
    proxies_.clear();
    activeBodies_.clear();
    contacts_.Clear();
    // Whatever is still registered is taken in afresh. Watched transforms are gone by now.
    for (auto& e : colliders_) {
        // The entry is overwritten in place because the collider's entry_ points at it. Only the
        // collider and its place in the registration order survive.
        ColliderEntry fresh;
        fresh.collider = e->collider;
        fresh.serial = e->serial;
        *e = fresh;
    }
    // The records are the cookies the transforms hand back, so the transforms must forget them
    // before they are freed.
    for (auto& [transform, record] : watches_)
        if (transform != nullptr) record->transform->RemoveWatcher(this, record.get());
    watches_.clear();
    pendingWatches_.clear();
    staleBounds_.clear();
    poseDirtyLayers_ = staleBoundsLayers_ = 0;
    listedColliders_.clear();
    listedBodies_.clear();
    forcedBodies_.clear();
    poseDirty_.clear();
    insertions_.clear();
    staleParts_.clear();
    freshBodies_.clear();
    wakeList_.clear();
    moving_.clear();
    writeOrder_.clear();
    proxyListsStale_ = true;
    gravity_ = kDefaultGravity;
    std::fill(std::begin(layerTable_), std::end(layerTable_), ~0u);
    ignoredPairs_.clear();
    queriesHitTriggers = true;
    structureDirty_ = true;
    membershipStale_ = true;
    tableDirty_ = false;
    jointsDirty_ = true;
    appliedStep_ = -1.0f;
    stats_ = lastStats_ = PhysicsStepStats{};
}

// Takes ownership but puts nothing into Bullet yet; that waits for a sync. The pose is listed by
// hand, because the watch tells only of later changes.
BodyProxy* PhysicsWorld::AddProxy(std::unique_ptr<BodyProxy> proxy) {
    BodyProxy* p = proxy.get();
    proxies_.push_back(std::move(proxy));
    Watch(*p->owner, *p);
    ListInsertion(*p);
    ListPose(*p);
    proxyListsStale_ = true;
    return p;
}

// The order matters: Withdraw lists the proxy for insertion again, so Unlist has to come after it,
// or insertions_ would keep a pointer to freed memory.
void PhysicsWorld::RemoveProxy(BodyProxy* proxy) {
    Withdraw(*proxy);
    Unwatch(*proxy);
    Unlist(*proxy);
    std::erase_if(proxies_, [proxy](const std::unique_ptr<BodyProxy>& p) { return p.get() == proxy; });
}

void PhysicsWorld::Insert(BodyProxy& p) {
    if (p.inWorld || !dynamics_) return;
    if (btRigidBody* rb = p.rigid()) {
        dynamics_->addRigidBody(rb);
        // Adding re-applies the world's gravity; a body without gravity keeps none.
        if (!p.appliedGravity) rb->setGravity(btVector3(0, 0, 0));
        // Kept from falling asleep, because Bullet takes a kinematic body's velocity from its
        // displacement only while it is awake.
        if (p.kind == BodyKind::Kinematic) rb->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        dynamics_->addCollisionObject(p.object());
        p.ApplyFlags();
    }
    p.inWorld = true;
    // Joining the broadphase finds the pairs afresh, which settles any change of filter still
    // waiting.
    p.filterDirty = false;
    proxyListsStale_ = true;
    // Withdraw dropped the joints of this proxy; SyncAll builds joints last, once the bodies are
    // in.
    jointsDirty_ = true;
}

void PhysicsWorld::Withdraw(BodyProxy& p) {
    // Bullet wants a body's constraints gone before the body itself leaves.
    DropJointsOf(&p);
    jointsDirty_ = true;
    ListInsertion(p);  // it comes back at the next sync
    if (!p.inWorld || !dynamics_) {
        p.inWorld = false;
        return;
    }
    // Partners are found through contact manifolds, and removing the object throws those away, so
    // the waking comes first.
    WakePartnersOf(p);
    WakePartners();
    if (btRigidBody* rb = p.rigid()) {
        dynamics_->removeRigidBody(rb);
    } else {
        dynamics_->removeCollisionObject(p.object());
    }
    p.inWorld = false;
    proxyListsStale_ = true;
}

void PhysicsWorld::WakePartnersOf(BodyProxy& p) { ListOnce(p.wakePartners, wakeList_, &p); }

// Needs the dispatcher, so a world must exist. Marking proxies first lets one walk over the
// manifolds serve the whole wake list. A manifold may hold no contact points, so near neighbours
// can be woken as well.
void PhysicsWorld::WakePartners() {
    // What rests on a collider that moves, goes or changes its pairs must not sleep on in the air.
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        auto* o0 = const_cast<btCollisionObject*>(m->getBody0());
        auto* o1 = const_cast<btCollisionObject*>(m->getBody1());
        const BodyProxy* p0 = BodyProxy::Of(o0);
        const BodyProxy* p1 = BodyProxy::Of(o1);
        if (p0 != nullptr && p0->wakePartners) o1->activate(true);
        if (p1 != nullptr && p1->wakePartners) o0->activate(true);
    }
    for (BodyProxy* p : wakeList_) p->wakePartners = false;
    wakeList_.clear();
}

}  // namespace engine::detail
