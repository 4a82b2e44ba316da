/*
 * The public face of the physics module: it checks arguments and forwards to the single
 * PhysicsWorld. Most of the code serves ray casts. Every Raycast variant goes through Cast, which
 * syncs the world, lets RayCollector filter and gather Bullet's hits, then sorts them and reduces
 * them to one result per collider.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

using detail::BodyProxy;
using detail::PhysicsWorld;

// Must hold before a layer is used as a shift count, since shifting a 32-bit mask by 32 or more,
// or by a negative amount, is undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Collects what a ray meets, per collider, in Bullet's order; sorted afterwards.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    // The mask is kept unsigned so that layer 31 is an ordinary bit; a mask of -1 becomes all 32
    // bits set.
    RayCollector(std::int32_t mask, bool hitTriggers, bool nearestOnly)
        : mask_(static_cast<std::uint32_t>(mask)), hitTriggers_(hitTriggers), nearestOnly_(nearestOnly) {}

    struct Hit {
        Collider* collider;
        const BodyProxy* proxy;
        float fraction;
        Vector3 normal;
    };
    std::vector<Hit> hits;

    // A coarse test on the whole body, replacing Bullet's own group filter. The layer of the
    // collider actually met is checked in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BodyProxy* p = BodyProxy::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return p != nullptr && (hitTriggers_ || !p->trigger) && (p->layerBits & mask_) != 0;
    }

    // The returned fraction tells Bullet how much of the ray still matters. Rejected hits return
    // it unchanged, so a filtered collider never hides one behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const BodyProxy* p = BodyProxy::Of(r.m_collisionObject);
        // For a compound shape Bullet reports the child's index in m_triangleIndex; -1 stands for
        // a hit without such information.
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p->ColliderAt(child);
        // A ray that starts inside a volume does not hit it.
        if (c == nullptr || !c->IsAlive() || c->isDestroyRequested() || !(r.m_hitFraction > 0.0f)) {
            return m_closestHitFraction;
        }
        const int layer = c->gameObject()->layer();
        if (!ValidLayer(layer) || ((mask_ >> layer) & 1u) == 0) return m_closestHitFraction;
        // Only the rotation is applied, because a normal is a direction and must not be moved by
        // the body's position.
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet meets a plane from either side, with the normal facing the ray; a ray from below
        // starts inside the plane's ground, so, as for any volume, it does not hit.
        if (c->shape().type == ColliderShape::Type::Plane &&
            n.dot(r.m_collisionObject->getWorldTransform().getBasis().getColumn(1)) < 0.0f) {
            return m_closestHitFraction;
        }
        hits.push_back({c, p, r.m_hitFraction, detail::FromBullet(n).Normalized()});
        // Shortening the ray lets Bullet skip anything farther. When all hits are wanted the
        // fraction stays at its initial 1, so the full length is searched.
        if (nearestOnly_) m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }

private:
    std::uint32_t mask_;
    bool hitTriggers_;
    bool nearestOnly_;
};

// Returns hits nearest first, at most one per collider, and at most one in total with nearestOnly.
// Unusable input gives an empty result rather than an error.
std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             std::int32_t layerMask, TriggerQuery triggers, bool nearestOnly) {
    std::vector<RaycastHit> out;
    const Vector3 dir = direction.Normalized();
    // Writing the test as !(maxDistance > 0) also rejects NaN. An infinite distance passes and is
    // cut to kMaxRayLength on the next line.
    if (!Finite(origin) || !Finite(direction) || dir.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return out;
    const float length = std::min(maxDistance, Physics::kMaxRayLength);
    PhysicsWorld& world = PhysicsWorld::Get();
    // Has to come before the ray test, which sees only what the Bullet world holds at that moment.
    world.SyncForQuery(static_cast<std::uint32_t>(layerMask));
    btDiscreteDynamicsWorld* dynamics = world.dynamics();
    if (dynamics == nullptr) return out;
    // An explicit Collide overrides the global flag; UseGlobal follows it.
    const bool hitTriggers = triggers == TriggerQuery::Collide ||
                             (triggers == TriggerQuery::UseGlobal && world.queriesHitTriggers);
    RayCollector collector(layerMask, hitTriggers, nearestOnly);
    const Vector3 end = origin + dir * length;
    dynamics->rayTest(detail::ToBullet(origin), detail::ToBullet(end), collector);

    auto& hits = collector.hits;
    // Equal fractions are ordered by creation serial, so ties do not depend on the order in which
    // Bullet visits bodies. This is needed with nearestOnly too, as every closer hit found along
    // the way was appended.
    std::stable_sort(hits.begin(), hits.end(), [](const RayCollector::Hit& a, const RayCollector::Hit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->creationSerial() < b.collider->creationSerial();
    });
    for (const RayCollector::Hit& h : hits) {
        const bool seen = std::any_of(out.begin(), out.end(), [&](const RaycastHit& o) { return o.collider == h.collider; });
        if (seen) continue;  // the nearest hit of each collider
        RaycastHit hit;
        // The fraction is relative to the clamped length: 0.25 of a 40 unit ray is a distance of
        // 10.
        hit.distance = h.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = h.normal;
        hit.collider = h.collider;
        hit.rigidbody = h.proxy->body;
        out.push_back(hit);
        if (nearestOnly) break;
    }
    return out;
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

// Infinite components are refused as well as NaN, and the previous gravity stays in force.
void Physics::SetGravity(const Vector3& g) {
    if (!Finite(g)) {
        Log::Error("Physics: a gravity that is not a number was refused");
        return;
    }
    PhysicsWorld::Get().SetGravity(g);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("Physics: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                   " are not both within 0..31");
        return;
    }
    // The world stores whether layers meet, the opposite of ignoring, hence the negation here and
    // in the getter.
    PhysicsWorld::Get().SetLayersMeet(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("Physics: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                   " are not both within 0..31");
        // An invalid layer is reported as not ignored.
        return false;
    }
    return !PhysicsWorld::Get().LayersMeet(layerA, layerB);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { PhysicsWorld::Get().SetIgnored(a, b, ignore); }

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return PhysicsWorld::Get().Ignored(&a, &b); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
// Affects later casts that use TriggerQuery::UseGlobal.
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

// hit is written only on success; after a miss it keeps its earlier contents.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask, TriggerQuery triggers) {
    const std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::int32_t layerMask,
                      TriggerQuery triggers) {
    return !Cast(origin, direction, maxDistance, layerMask, triggers, true).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            std::int32_t layerMask, TriggerQuery triggers) {
    return Cast(origin, direction, maxDistance, layerMask, triggers, false);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

void Physics::Simulate(float step) { PhysicsWorld::Get().Step(step); }

PhysicsStepStats Physics::lastStepStats() { return PhysicsWorld::Get().lastStepStats(); }

void Physics::Reset() { PhysicsWorld::Get().Reset(); }

}  // namespace engine
