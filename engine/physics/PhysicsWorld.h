#pragma once
// Internal to the physics module: the Bullet world and what stands in it for the scene's
// colliders, rigid bodies and joints. Game code uses Physics, Rigidbody and the colliders.
//
// The scene is brought into the world by polling (Sync): which colliders and bodies are active,
// which body each collider belongs to, their shapes, settings and poses. Changes are found by
// comparing with what was built, so nothing in the scene has to report them; enabling,
// disabling, creating and destroying mark the structure for the next query as well.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"

namespace engine {
class Collider;
class Joint;
class Object;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);
    void Register(Joint* j);
    void Unregister(Joint* j);
    void MarkStructureDirty() { structureDirty_ = true; }

    // Everything: activity, membership, shapes, settings, poses, joints.
    void Sync();
    // Poses only, unless the structure is marked (for queries between steps).
    void SyncForQuery();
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

private:
    PhysicsWorld();
    struct JointRecord;

    void EnsureWorld();
    void DestroyWorld();
    void SyncStructure();
    // Liveness, owning bodies and depths, redone when the scene's structure moved on.
    void SyncMembership();
    void SyncBodies();
    // Before a step, the volumes' bounds are left to the step.
    void SyncAll(bool beforeStep);
    void SyncPoses(bool beforeStep = false);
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
    // Wakes the bodies touching proxies marked wakePartners, and clears the marks.
    void WakePartners();
    void DropJoint(JointRecord& r);
    void CreateConstraint(JointRecord& r, BodyProxy& a, BodyProxy* b);
    Rigidbody* BodyFor(const Collider* c) const;
    void BuildPart(const Collider* c, const Transform& owner, ProxyPart& out) const;
    struct Membership;
    // Whether building the collider's part again (in `owner`'s frame) gives the part built last.
    static bool PartStands(const Collider* c, const Transform& owner, bool alone, Membership& m);
    void ApplyBodySettings(BodyProxy& p, float dt);

    // Bullet, created when first needed.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    // The scene's physics components, in creation order.
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    // Proxies in the order they were made (the order they join Bullet's world).
    std::vector<std::unique_ptr<BodyProxy>> proxies_;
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
    // Per entry of colliders_: as of the last membership pass, and the part last built.
    struct Membership {
        bool live = false;
        Rigidbody* owner = nullptr;
        int depth = 0;
        BodyProxy* alone = nullptr;  // its own proxy, while it stands alone (see standalone_)
        bool inBody = false;         // it was among its owner's parts at the last pass
        // The part as last built, in its own frame or its owner's, and its transform's version
        // then (what the part takes from the transforms stands while that does).
        bool built = false;
        bool builtAlone = false;
        std::uint64_t builtVersion = 0;
        ProxyPart part;
    };
    std::vector<Membership> membership_;
    std::uint64_t membershipEpoch_ = 0;
    std::vector<std::unique_ptr<JointRecord>> jointRecords_;
    ContactTracker contacts_;

    Vector3 gravity_;
    std::uint32_t layerTable_[32];
    // Creation serials of ignoring colliders, the lower first.
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs_;
    bool structureDirty_ = true;
    bool tableDirty_ = false;
    // Transform::ChangeCount when SyncPoses last took every pose: while it stands, no pose can
    // differ from what the proxies hold.
    std::uint64_t posesTakenAt_ = 0;
    bool posesTaken_ = false;
    // Poses were given to awake volumes whose bounds were left for the next step.
    bool boundsStale_ = false;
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
