#pragma once
// Internal to the physics module: the Bullet world and what stands in it for the scene's
// colliders, rigid bodies and joints. Game code uses Physics, Rigidbody and the colliders.
//
// The world is told of changes and looks only at what changed:
//   - settings: the setters of colliders, bodies and joints put them on the world's lists;
//   - the structure (which components are live, which body each collider belongs to, how deep
//     they sit): registration, enabling and disabling, destroy marks and new parents mark it, and
//     the next sync works it out again for all;
//   - poses: the world watches the transforms of its colliders and proxies (TransformWatcher), and
//     takes the pose of a proxy only when its transform went stale; a collider's own volume takes
//     only its transform's chain of scales (its scale version), unless it is part of a body on an
//     object above it, when it is built again whenever its transform went stale.
// Lists are worked through in the order of the full passes they stand for (registration order,
// proxies in the order they were made), so the same scene steps to the same bits. A ray cast
// between steps brings in the poses and bounds of the proxies on the layers it asks for; the
// rest wait for the next sync.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/TransformWatcher.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
class Joint;
class Object;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct WatchRecord;

// Puts an item on a list of what to look at, once: its flag says it is there.
template <class T>
void ListOnce(bool& listed, std::vector<T*>& list, T* item) {
    if (listed) return;
    listed = true;
    list.push_back(item);
}

// What the world keeps of one collider.
struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // registration order
    // As of the last structure pass.
    bool live = false;
    Rigidbody* owner = nullptr;
    int depth = 0;
    bool nested = false;  // part of a body on an object above its own
    BodyProxy* alone = nullptr;  // its own proxy, while it stands alone (see standalone_)
    bool inBody = false;         // among its owner's parts
    // The part as last built, in its own frame or its owner's.
    bool built = false;
    bool builtAlone = false;
    ProxyPart part;
    bool listed = false;           // on the world's list of colliders to look at
    WatchRecord* watch = nullptr;  // its transform's, while it is live
};

// A transform the world watches, and what stands on it.
struct WatchRecord {
    Transform* transform = nullptr;
    std::vector<BodyProxy*> proxies;        // whose owner it is
    std::vector<ColliderEntry*> colliders;  // on its object
    std::uint64_t scaleVersion = 0;         // as last seen
    bool pending = false;                   // went stale since it was last read
};

class PhysicsWorld final : public TransformWatcher {
public:
    static PhysicsWorld& Get();

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);
    void Register(Joint* j);
    void Unregister(Joint* j);
    // A component joined or left the world, or the layer table or an ignored pair changed (a
    // query between steps brings in everything then).
    void MarkStructureDirty() { structureDirty_ = true; }
    // Whether a physics component is live, or which body a collider belongs to, may have changed.
    void MarkMembershipStale() { membershipStale_ = true; }
    // Settings changed (the setters).
    void ColliderChanged(Collider* c);
    void BodyChanged(Rigidbody* rb, bool kind);
    void JointChanged() { jointsDirty_ = true; }
    void ForcesQueued(Rigidbody* rb);

    // Everything: activity, membership, shapes, settings, poses, joints.
    void Sync();
    // Poses only, unless the structure is marked (for queries between steps): the poses and
    // bounds of what a query on these layers can meet.
    void SyncForQuery(std::uint32_t layers);
    // Before the fixed step's FixedUpdate: kinematic bodies follow their transforms, and what
    // joined or left the scene is brought in; settings and shapes wait for the step's own Sync.
    void SyncForFixedUpdate();
    // One step: Sync, forces, Bullet's step, poses written back, callbacks.
    void Step(float dt);
    // Empty world, start-up settings.
    void Reset();

    // Settings.
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool LayersMeet(int a, int b) const;
    void SetLayersMeet(int a, int b, bool meet);
    // Pairs of colliders that never meet (Physics::IgnoreCollision).
    void SetIgnored(Collider& a, Collider& b, bool ignore);
    bool Ignored(const Collider* a, const Collider* b) const;
    bool queriesHitTriggers = true;

    // Whether two proxies may form a pair at all (broadphase filter).
    bool Interacts(const BodyProxy& a, const BodyProxy& b) const;

    // Null until something joined the world.
    btDiscreteDynamicsWorld* dynamics() { return dynamics_.get(); }

    // What the last step looked at, counted since the step before it.
    const PhysicsStepStats& lastStepStats() const { return lastStats_; }

    void OnTransformChanged(Transform& transform, void* cookie) override;
    void OnTransformDestroyed(Transform& transform, void* cookie) override;

private:
    PhysicsWorld();
    struct JointRecord;

    void EnsureWorld();
    void DestroyWorld();
    // Takes the news of the watched transforms: poses to take, volumes to build again.
    void TakeNews();
    void SyncStructure();
    // Liveness, owning bodies and depths of everything, when the structure was marked.
    void SyncMembership();
    void SyncCollider(ColliderEntry& e);
    void SyncBodyParts();
    void SyncBodies();
    void SyncInsertions();
    // Before a step, the volumes' bounds are left to the step.
    void SyncAll(bool beforeStep);
    // The poses of the listed proxies on these layers (all of them by default).
    void SyncPoses(bool beforeStep = false, std::uint32_t layers = kAllLayers);
    static constexpr std::uint32_t kAllLayers = ~0u;
    void SyncJoints();
    void ApplyForces();
    void CaptureStepMotion(float dt);
    void WriteBack();

    static std::pair<std::uint64_t, std::uint64_t> PairKey(const Collider& a, const Collider& b);
    // Every collider of one proxy ignores every collider of the other.
    bool AllPartsIgnored(const BodyProxy& a, const BodyProxy& b) const;
    BodyProxy* AddProxy(std::unique_ptr<BodyProxy> proxy);
    void RemoveProxy(BodyProxy* proxy);
    void Insert(BodyProxy& p);
    void Withdraw(BodyProxy& p);
    void DropJointsOf(const BodyProxy* p);
    // Wakes what touches the proxies on the wake list, and empties it.
    void WakePartners();
    void WakePartnersOf(BodyProxy& p);
    void DropJoint(JointRecord& r);
    void CreateConstraint(JointRecord& r, BodyProxy& a, BodyProxy* b);
    Rigidbody* BodyFor(const Collider* c) const;
    void BuildPart(const Collider* c, const Transform& owner, ProxyPart& out) const;

    // The lists of what to look at.
    void ListCollider(ColliderEntry& e);
    void ListBody(Rigidbody* rb);
    void ListPose(BodyProxy& p);
    // To be inserted or to have its pairs found again (see SyncInsertions).
    void ListInsertion(BodyProxy& p);
    void ListStaleParts(BodyProxy& p);
    void Unlist(BodyProxy& p);
    // Watching transforms.
    void Watch(Transform& t, BodyProxy& p);
    void Watch(Transform& t, ColliderEntry& e);
    void Unwatch(BodyProxy& p);
    void Unwatch(ColliderEntry& e);
    WatchRecord& RecordOf(Transform& t);
    void DropRecordIfEmpty(WatchRecord* r);
    // The proxies that step with motion of their own, and the order dynamic bodies write back in.
    void RefreshProxyLists();

    // Bullet, created when first needed.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    // The scene's physics components, in registration order.
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::uint64_t registrations_ = 0;
    // Proxies in the order they were made (the order they join Bullet's world).
    std::vector<std::unique_ptr<BodyProxy>> proxies_;
    std::uint64_t proxiesMade_ = 0;
    std::unordered_map<const Collider*, BodyProxy*> standalone_;
    // Each object's body that counts (its first live one), remade at every structure pass: a
    // sorted array, so that a pass allocates nothing once it has room.
    class BodiesByObject {
    public:
        using Entry = std::pair<const Object*, Rigidbody*>;
        void clear() { entries_.clear(); }
        // Adds while building; Seal() then keeps the first entry of each object.
        void Add(const Object* o, Rigidbody* rb) { entries_.emplace_back(o, rb); }
        void Seal() {
            std::stable_sort(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return std::less<>()(a.first, b.first); });
            entries_.erase(std::unique(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                           entries_.end());
        }
        Rigidbody* Find(const Object* o) const {
            const auto it = std::lower_bound(entries_.begin(), entries_.end(), o,
                                             [](const Entry& e, const Object* key) { return std::less<>()(e.first, key); });
            return it != entries_.end() && it->first == o ? it->second : nullptr;
        }
        void EraseBody(const Rigidbody* rb) {
            std::erase_if(entries_, [rb](const Entry& e) { return e.second == rb; });
        }

    private:
        std::vector<Entry> entries_;
    };
    BodiesByObject activeBodies_;
    std::vector<std::unique_ptr<JointRecord>> jointRecords_;
    ContactTracker contacts_;

    // What changed: colliders, bodies and proxies to look at, and the watched transforms.
    std::vector<ColliderEntry*> listedColliders_;
    std::vector<Rigidbody*> listedBodies_;
    std::vector<Rigidbody*> forcedBodies_;
    std::vector<BodyProxy*> poseDirty_;
    std::vector<BodyProxy*> insertions_;
    std::vector<BodyProxy*> staleParts_;
    std::vector<BodyProxy*> freshBodies_;
    std::vector<BodyProxy*> wakeList_;
    std::unordered_map<const Transform*, std::unique_ptr<WatchRecord>> watches_;
    std::vector<WatchRecord*> pendingWatches_;
    std::vector<BodyProxy*> staleBounds_;
    // The layers of the proxies on poseDirty_ and staleBounds_ (or more): a query on none of
    // them has nothing to bring in.
    std::uint32_t poseDirtyLayers_ = 0;
    std::uint32_t staleBoundsLayers_ = 0;
    // Room the lists are worked through in, kept from one sync to the next.
    std::vector<WatchRecord*> newsScratch_;
    std::vector<BodyProxy*> posesScratch_;
    // Body proxies and the singles that move with a body; dynamic bodies parents first.
    std::vector<BodyProxy*> moving_;
    std::vector<BodyProxy*> writeOrder_;
    bool proxyListsStale_ = true;

    Vector3 gravity_;
    std::uint32_t layerTable_[32];
    // Creation serials of ignoring colliders, the lower first.
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs_;
    bool structureDirty_ = true;
    bool membershipStale_ = true;
    bool tableDirty_ = false;
    bool jointsDirty_ = true;
    float appliedStep_ = -1.0f;
    // Object::StructureEpoch at the last full sync: before a fixed step's FixedUpdate everything
    // is synced when the scene's structure moved on since.
    std::uint64_t syncedEpoch_ = 0;
    PhysicsStepStats stats_;
    PhysicsStepStats lastStats_;
};

// A joint as built: its rest frames survive rebuilds of the bodies, so limits stay measured
// from the pose the joint first joined the world in.
struct PhysicsWorld::JointRecord {
    Joint* joint = nullptr;
    JointSettings settings;
    Rigidbody* connectedTo = nullptr;
    bool framesKnown = false;
    Pose inOwnerA;  // the joint frame in its own body's owner frame
    Pose inOwnerB;  // in the connected body's owner frame, or in the world without one
    std::unique_ptr<btTypedConstraint> constraint;
    BodyProxy* a = nullptr;
    BodyProxy* b = nullptr;
    int generationA = 0, generationB = 0;
};

}  // namespace engine::detail
