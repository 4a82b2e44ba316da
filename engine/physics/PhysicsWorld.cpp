#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
constexpr float kMinMass = 1e-4f;

// Which proxies pair at all: the body kinds and the layer table.
class Filter final : public btOverlapFilterCallback {
public:
    explicit Filter(const PhysicsWorld& world) : world_(world) {}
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

bool LeafLayersMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
    const int l0 = s0->getUserIndex();
    const int l1 = s1->getUserIndex();
    const PhysicsWorld& world = PhysicsWorld::Get();
    if (world.Ignored(LeafCollider(s0), LeafCollider(s1))) return false;
    return l0 < 0 || l1 < 0 || world.LayersMeet(l0, l1);
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

int Depth(const Transform* t) {
    int d = 0;
    while ((t = t->parent()) != nullptr) ++d;
    return d;
}

// Bullet damps as v ← v (1 − d)^step; this d gives v ← v / (1 + drag × step).
float Damping(float drag, float step) {
    if (!(drag > 0.0f) || !(step > 0.0f)) return 0.0f;
    if (!std::isfinite(drag)) return 1.0f;
    return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

float SafeMass(float m) {
    if (!std::isfinite(m)) return 1.0f;
    return std::max(m, kMinMass);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never freed: components may be destroyed during static destruction at exit.
    static auto* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    gravity_ = kDefaultGravity;
    std::fill(std::begin(layerTable_), std::end(layerTable_), ~0u);
}

// --- registries ---------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider* c) {
    colliders_.push_back(c);
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Collider* c) {
    std::erase(colliders_, c);
    const std::uint64_t serial = c->creationSerial();
    std::erase_if(ignoredPairs_, [serial](const auto& pair) { return pair.first == serial || pair.second == serial; });
    if (auto it = standalone_.find(c); it != standalone_.end()) {
        BodyProxy* p = it->second;
        standalone_.erase(it);
        RemoveProxy(p);
    }
    for (auto& p : proxies_)
        for (ProxyPart& part : p->parts)
            if (part.collider == c) part.collider = nullptr;
    structureDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody* rb) {
    bodies_.push_back(rb);
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    std::erase(bodies_, rb);
    if (rb->proxy_ != nullptr) {
        RemoveProxy(rb->proxy_);
        rb->proxy_ = nullptr;
    }
    for (auto& p : proxies_) {
        if (p->body != rb) continue;
        p->body = nullptr;
        p->kind = BodyKind::Static;
        p->filterDirty = true;
    }
    activeBodies_.EraseBody(rb);
    structureDirty_ = true;
}

// --- settings -----------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    if (dynamics_) dynamics_->setGravity(ToBullet(g));
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerTable_[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (meet) {
        layerTable_[a] |= bitB;
        layerTable_[b] |= bitA;
    } else {
        layerTable_[a] &= ~bitB;
        layerTable_[b] &= ~bitA;
    }
    tableDirty_ = true;
    structureDirty_ = true;
}

std::pair<std::uint64_t, std::uint64_t> PhysicsWorld::PairKey(const Collider& a, const Collider& b) {
    const std::uint64_t x = a.creationSerial(), y = b.creationSerial();
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

void PhysicsWorld::SetIgnored(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    const std::pair<std::uint64_t, std::uint64_t> key = PairKey(a, b);
    const bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
    if (!changed) return;
    // The proxies that hold either find their pairs again.
    for (auto& p : proxies_)
        for (const ProxyPart& part : p->parts)
            if (part.collider == &a || part.collider == &b) p->filterDirty = true;
    structureDirty_ = true;
}

bool PhysicsWorld::Ignored(const Collider* a, const Collider* b) const {
    if (ignoredPairs_.empty() || a == nullptr || b == nullptr) return false;
    return ignoredPairs_.contains(PairKey(*a, *b));
}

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
        if (a.body == nullptr && b.body == nullptr) return false;
    } else if (a.kind != BodyKind::Dynamic && b.kind != BodyKind::Dynamic) {
        return false;
    }
    bool layersMeet = false;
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
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Bodies that move find their new neighbours once per step, not at every move: a frame moves
    // (and ray casts bring into the world) every vehicle one at a time.
    broadphase->m_deferedcollide = true;
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get());
    dynamics_->setGravity(ToBullet(gravity_));
    // Static colliders refresh their bounds when they move; the rest are active anyway.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->getSolverInfo().m_numIterations = 20;
    filter_ = std::make_unique<Filter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    gCompoundChildShapePairCallback = &LeafLayersMeet;
    gCompoundCompoundChildShapePairCallback = &LeafLayersMeet;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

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
    for (Rigidbody* rb : bodies_) rb->proxy_ = nullptr;
    for (Joint* j : joints_) j->connected_ = false;
    DestroyWorld();
    jointRecords_.clear();
    standalone_.clear();
    proxies_.clear();
    activeBodies_.clear();
    membership_.clear();
    contacts_.Clear();
    gravity_ = kDefaultGravity;
    std::fill(std::begin(layerTable_), std::end(layerTable_), ~0u);
    ignoredPairs_.clear();
    queriesHitTriggers = true;
    structureDirty_ = true;
    tableDirty_ = false;
    posesTaken_ = false;
    boundsStale_ = false;
}

BodyProxy* PhysicsWorld::AddProxy(std::unique_ptr<BodyProxy> proxy) {
    proxies_.push_back(std::move(proxy));
    return proxies_.back().get();
}

void PhysicsWorld::RemoveProxy(BodyProxy* proxy) {
    Withdraw(*proxy);
    std::erase_if(proxies_, [proxy](const std::unique_ptr<BodyProxy>& p) { return p.get() == proxy; });
}

void PhysicsWorld::Insert(BodyProxy& p) {
    if (p.inWorld || !dynamics_) return;
    if (btRigidBody* rb = p.rigid()) {
        dynamics_->addRigidBody(rb);
        // Adding re-applies the world's gravity; a body without gravity keeps none.
        if (!p.appliedGravity) rb->setGravity(btVector3(0, 0, 0));
        if (p.kind == BodyKind::Kinematic) rb->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        dynamics_->addCollisionObject(p.object());
        p.ApplyFlags();
    }
    p.inWorld = true;
    p.filterDirty = false;
}

void PhysicsWorld::Withdraw(BodyProxy& p) {
    DropJointsOf(&p);
    if (!p.inWorld || !dynamics_) {
        p.inWorld = false;
        return;
    }
    p.wakePartners = true;
    WakePartners();
    if (btRigidBody* rb = p.rigid()) {
        dynamics_->removeRigidBody(rb);
    } else {
        dynamics_->removeCollisionObject(p.object());
    }
    p.inWorld = false;
}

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
    for (auto& p : proxies_) p->wakePartners = false;
}

// --- bringing the scene in ----------------------------------------------------------------------

Rigidbody* PhysicsWorld::BodyFor(const Collider* c) const {
    if (c->shape().alwaysStatic()) return nullptr;
    for (const Transform* t = &c->transform(); t != nullptr; t = t->parent()) {
        if (Rigidbody* rb = activeBodies_.Find(t->gameObject())) return rb;
    }
    return nullptr;
}

void PhysicsWorld::BuildPart(const Collider* c, const Transform& owner, ProxyPart& out) const {
    out.collider = const_cast<Collider*>(c);
    out.shape = c->shape();
    out.scale = ChainScale(c->transform());
    out.local = PoseInOwner(c->transform(), owner, out.shape.center);
    out.layer = std::clamp(c->gameObject()->layer(), 0, 31);
    out.friction = c->friction;
    out.bounciness = c->bounciness;
}

void PhysicsWorld::SyncMembership() {
    activeBodies_.clear();
    for (Rigidbody* rb : bodies_)
        if (IsLive(rb)) activeBodies_.Add(rb->gameObject(), rb);  // the first body of an object counts
    activeBodies_.Seal();

    for (Rigidbody* rb : bodies_) {
        const bool live = activeBodies_.Find(rb->gameObject()) == rb;
        if (live && rb->proxy_ == nullptr) {
            auto proxy = std::make_unique<BodyProxy>(rb, nullptr, &rb->transform());
            proxy->kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
            proxy->appliedMass = SafeMass(rb->mass);
            proxy->appliedGravity = rb->useGravity;
            rb->proxy_ = AddProxy(std::move(proxy));
        } else if (!live && rb->proxy_ != nullptr) {
            // Switched off: it keeps its motion for when it comes back.
            if (btRigidBody* b = rb->proxy_->rigid()) {
                rb->velocity_ = FromBullet(b->getLinearVelocity());
                rb->angularVelocity_ = FromBullet(b->getAngularVelocity());
            }
            RemoveProxy(rb->proxy_);
            rb->proxy_ = nullptr;
        }
        if (rb->proxy_ != nullptr) rb->proxy_->depth = Depth(&rb->transform());
    }

    // Every part is built afresh and every body's parts are compared once more.
    membership_.resize(colliders_.size());
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider* c = colliders_[i];
        Membership& m = membership_[i];
        m = Membership{};
        m.live = IsLive(c);
        m.owner = m.live ? BodyFor(c) : nullptr;
        m.depth = Depth(&c->transform());
        if (const auto it = standalone_.find(c); it != standalone_.end()) m.alone = it->second;
    }
    for (Rigidbody* rb : bodies_)
        if (rb->proxy_ != nullptr) rb->proxy_->partsStale = true;
    membershipEpoch_ = Object::StructureEpoch();
}

bool PhysicsWorld::PartStands(const Collider* c, const Transform& owner, bool alone, Membership& m) {
    const ProxyPart& part = m.part;
    if (!m.built || m.builtAlone != alone) return false;
    if (!(c->shape() == part.shape) || std::clamp(c->gameObject()->layer(), 0, 31) != part.layer ||
        c->friction != part.friction || c->bounciness != part.bounciness)
        return false;
    const Transform& t = c->transform();
    const std::uint64_t version = t.worldVersion();
    if (version == m.builtVersion) return true;
    // On its owner's own object a collider takes only the chain's scale from the transforms (its
    // frame in the owner's is its centre, scaled): a moving body keeps its parts.
    if (&t != &owner || !(ChainScale(t) == part.scale)) return false;
    m.builtVersion = version;
    return true;
}

void PhysicsWorld::SyncStructure() {
    // Which components are live, which body each collider belongs to and how deep they sit
    // change only with the scene's structure; shapes, settings and poses are compared every pass.
    if (structureDirty_ || membershipEpoch_ != Object::StructureEpoch() || membership_.size() != colliders_.size())
        SyncMembership();

    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        Membership& m = membership_[i];
        Rigidbody* owner = m.owner;
        const bool alone = m.live && (c->isTrigger || owner == nullptr);
        const bool inBody = m.live && !alone;
        BodyProxy* mine = m.alone;
        if (mine != nullptr && !alone) {
            standalone_.erase(c);
            RemoveProxy(mine);
            m.alone = mine = nullptr;
        }
        bool changed = false;
        if (m.live) {
            const Transform& frame = alone ? c->transform() : owner->transform();
            if (!PartStands(c, frame, alone, m)) {
                BuildPart(c, frame, m.part);
                m.built = true;
                m.builtAlone = alone;
                m.builtVersion = c->transform().worldVersion();
                changed = true;
            }
        }
        // The owner compares its parts again when one of them changed, joined or left.
        if (owner != nullptr && (inBody != m.inBody || (inBody && changed))) owner->proxy_->partsStale = true;
        m.inBody = inBody;
        if (!alone) continue;
        if (mine == nullptr) {
            mine = AddProxy(std::make_unique<BodyProxy>(owner, c, &c->transform()));
            standalone_.emplace(c, mine);
            m.alone = mine;
            changed = true;
        }
        const BodyKind kind = owner == nullptr ? BodyKind::Static
                                               : (owner->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
        if (mine->body != owner || mine->trigger != c->isTrigger || mine->kind != kind) {
            mine->body = owner;
            mine->trigger = c->isTrigger;
            mine->kind = kind;
            mine->filterDirty = true;
            if (mine->inWorld) mine->ApplyFlags();
        }
        mine->depth = m.depth;
        if (changed && (mine->parts.size() != 1 || !(mine->parts[0] == m.part))) {
            Withdraw(*mine);
            mine->parts.assign(1, m.part);
            mine->Build();
            mine->ownerMatrixKnown = false;
            posesTaken_ = false;
        }
    }

    bool anyStale = false;
    for (Rigidbody* rb : bodies_) {
        BodyProxy* p = rb->proxy_;
        if (p == nullptr || !(p->partsStale || p->generation == 0)) continue;
        p->partsStale = true;
        p->wanted.clear();
        anyStale = true;
    }
    if (!anyStale) return;
    for (const Membership& m : membership_)
        if (m.inBody && m.owner->proxy_->partsStale) m.owner->proxy_->wanted.push_back(m.part);
    for (Rigidbody* rb : bodies_) {
        BodyProxy* p = rb->proxy_;
        if (p == nullptr || !p->partsStale) continue;
        p->partsStale = false;
        if (p->generation == 0 || p->wanted != p->parts) {
            Withdraw(*p);
            p->parts = p->wanted;
            p->Build();
            p->ownerMatrixKnown = false;
            posesTaken_ = false;
        }
    }
}

void PhysicsWorld::SyncBodies() {
    const float step = Time::fixedDeltaTime;
    for (Rigidbody* rb : bodies_) {
        BodyProxy* p = rb->proxy_;
        if (p == nullptr) continue;
        btRigidBody* b = p->rigid();
        const BodyKind kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
        const float mass = SafeMass(rb->mass);
        if (kind != p->kind) {
            // Re-added, so that Bullet files it (and its pairs) under its new kind.
            Withdraw(*p);
            p->ApplyMass(kind, mass);
            p->filterDirty = true;
        } else if (mass != p->appliedMass) {
            p->ApplyMass(kind, mass);
        }
        if (rb->useGravity != p->appliedGravity) {
            p->appliedGravity = rb->useGravity;
            if (rb->useGravity) {
                b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
                b->setGravity(ToBullet(gravity_));
            } else {
                b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                b->setGravity(btVector3(0, 0, 0));
            }
        }
        if (rb->drag != p->appliedDrag || rb->angularDrag != p->appliedAngularDrag || step != p->appliedStep) {
            p->appliedDrag = rb->drag;
            p->appliedAngularDrag = rb->angularDrag;
            p->appliedStep = step;
            b->setDamping(Damping(rb->drag, step), Damping(rb->angularDrag, step));
        }
    }
    std::vector<BodyProxy*> refresh;
    for (auto& p : proxies_) {
        if (!p->inWorld) {
            Insert(*p);
        } else if (p->filterDirty || tableDirty_) {
            // Its pairs are found again under the new kind or layer table.
            refresh.push_back(p.get());
            p->wakePartners = true;
            p->filterDirty = false;
        }
    }
    tableDirty_ = false;
    if (!refresh.empty()) {
        WakePartners();
        for (BodyProxy* p : refresh) {
            dynamics_->refreshBroadphaseProxy(p->object());
            if (p->kind == BodyKind::Dynamic) p->object()->activate(true);
        }
    }
    for (Rigidbody* rb : bodies_) {
        BodyProxy* p = rb->proxy_;
        if (p == nullptr || !p->fresh) continue;
        p->fresh = false;
        if (p->kind == BodyKind::Dynamic) {
            p->rigid()->setLinearVelocity(ToBullet(rb->velocity_));
            p->rigid()->setAngularVelocity(ToBullet(rb->angularVelocity_));
        }
        if (rb->sleepRequested_) p->rigid()->setActivationState(ISLAND_SLEEPING);
        rb->sleepRequested_ = false;
    }
}

void PhysicsWorld::SyncPoses(bool beforeStep) {
    posesTakenAt_ = Transform::ChangeCount();
    posesTaken_ = true;
    bool moved = false;  // a static collider moved
    for (auto& up : proxies_) {
        BodyProxy& p = *up;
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
            p.wakePartners = placed;
            moved = moved || placed;
        }
        // The step takes the bounds of every volume that is awake itself (sleeping ones, such as
        // static colliders, keep theirs until they are given new ones here); a query before it
        // brings them up to date first.
        if (!p.inWorld) continue;
        if (beforeStep && p.object()->isActive()) {
            boundsStale_ = true;
        } else {
            dynamics_->updateSingleAabb(p.object());
        }
    }
    if (moved) WakePartners();
}

void PhysicsWorld::Sync() { SyncAll(false); }

void PhysicsWorld::SyncAll(bool beforeStep) {
    if (!dynamics_ && colliders_.empty() && bodies_.empty()) return;
    EnsureWorld();
    SyncStructure();
    SyncBodies();
    SyncPoses(beforeStep);
    SyncJoints();
    structureDirty_ = false;
}

void PhysicsWorld::SyncForFixedUpdate() {
    if (structureDirty_ || tableDirty_ || membershipEpoch_ != Object::StructureEpoch()) {
        SyncAll(true);
    } else if (dynamics_ && !(posesTaken_ && posesTakenAt_ == Transform::ChangeCount())) {
        SyncPoses(true);
    }
}

void PhysicsWorld::SyncForQuery() {
    if (structureDirty_ || tableDirty_) {
        Sync();
    } else if (dynamics_ && !(posesTaken_ && posesTakenAt_ == Transform::ChangeCount())) {
        SyncPoses();
    }
    if (boundsStale_ && dynamics_) {
        dynamics_->updateAabbs();
        boundsStale_ = false;
    }
}

}  // namespace engine::detail
