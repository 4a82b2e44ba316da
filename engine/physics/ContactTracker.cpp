/*
 * Turns Bullet's contact points into enter and exit callbacks in two phases. Collect reads each
 * point through AddPoint, merges the points of a pair into one Touch, and compares the sorted
 * result with the pairs remembered from the previous call, queueing an event for each change it
 * reports. Deliver then calls the listeners on both sides. Pairs and events hold Ref handles
 * rather than raw pointers, because callbacks may destroy objects between those phases.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// A pair starts touching only when a contact point overlaps, and keeps touching while Bullet
// keeps any of its points (up to its contact breaking distance): no flicker at the surface.
constexpr float kBeginDistance = 0.0f;

// True for a handle that has expired as well as for a collider whose destruction has been
// requested.
bool Doomed(const Collider* c) { return c == nullptr || c->isDestroyRequested(); }

// Builds b's view from a's: velocity, impulse and normals change sign and the two colliders of
// each point swap places, while position and separation are the same from both sides.
Collision Mirror(const Collision& forA, Collider* a, Rigidbody* bodyA) {
    Collision m;
    m.collider = a;
    m.rigidbody = bodyA;
    m.relativeVelocity = -forA.relativeVelocity;
    m.impulse = -forA.impulse;
    m.contacts.reserve(forA.contacts.size());
    for (const ContactPoint& c : forA.contacts)
        m.contacts.push_back({c.point, -c.normal, c.separation, c.otherCollider, c.thisCollider});
    return m;
}

// Keeps an exception from one listener from reaching the delivery loop, so the remaining listeners
// and events are still handled.
template <class Fn>
void Guarded(const Component* c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + " of a component on '" + c->gameObject()->name() + "' threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string(what) + " of a component on '" + c->gameObject()->name() +
                       "' threw an unknown exception");
    }
}

}  // namespace

// Forgets pairs without queueing exits, so listeners are not told that these overlaps ended.
void ContactTracker::Clear() {
    touching_.clear();
    pairs_.clear();
    events_.clear();
}

void ContactTracker::AddPoint(const btManifoldPoint& pt, const btCollisionObject* o0, const btCollisionObject* o1) {
    const BodyProxy* p0 = BodyProxy::Of(o0);
    const BodyProxy* p1 = BodyProxy::Of(o1);
    Collider* c0 = p0->ColliderAt(pt.m_index0);
    Collider* c1 = p1->ColliderAt(pt.m_index1);
    if (!IsLive(c0) || !IsLive(c1) || c0 == c1) return;
    // Bullet's normal points from body 1 to body 0; the pair's first collider is the older one.
    const bool swap = c0->creationSerial() > c1->creationSerial();
    Touch t;
    // Ordering by creation serial gives a pair the same key whichever way Bullet lists its bodies:
    // serials 9 and 4 give {4, 9} both ways. The trigger flag is part of the key, so a pair that
    // switches between solid and trigger ends as one pair and may start as another.
    t.key = {swap ? c1->creationSerial() : c0->creationSerial(), swap ? c0->creationSerial() : c1->creationSerial(),
             p0->trigger || p1->trigger};
    t.a = swap ? c1 : c0;
    t.b = swap ? c0 : c1;
    t.pa = swap ? p1 : p0;
    t.pb = swap ? p0 : p1;
    // Bullet's distance is negative on overlap, so exact contact at 0 also counts as begun, and a
    // point at 0.01 does not.
    t.began = pt.getDistance() <= kBeginDistance;
    // After a swap the first collider is Bullet's body 1, so the normal is negated to keep
    // pointing towards a.
    const Vector3 normalToA = swap ? -FromBullet(pt.m_normalWorldOnB) : FromBullet(pt.m_normalWorldOnB);
    const Vector3 point = (FromBullet(pt.getPositionWorldOnA()) + FromBullet(pt.getPositionWorldOnB())) * 0.5f;
    t.forA.collider = t.b;
    t.forA.relativeVelocity = t.pa->StepVelocityAt(point) - t.pb->StepVelocityAt(point);
    t.forA.impulse = normalToA * pt.getAppliedImpulse();
    t.forA.contacts.push_back({point, normalToA, pt.getDistance(), t.a, t.b});
    touching_.push_back(std::move(t));
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    touching_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) AddPoint(m->getContactPoint(j), m->getBody0(), m->getBody1());
    }
    // One entry per pair, in key order; points keep their manifold order.
    std::stable_sort(touching_.begin(), touching_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    // Compacts in place, with out counting the entries kept. For keys A, A, B the second A is
    // folded into slot 0, B moves to slot 1 and out ends at 2.
    std::size_t out = 0;
    for (std::size_t i = 0; i < touching_.size(); ++i) {
        if (out > 0 && touching_[out - 1].key == touching_[i].key) {
            Touch& into = touching_[out - 1];
            // One overlapping point is enough to start the whole pair.
            into.began = into.began || touching_[i].began;
            into.forA.impulse += touching_[i].forA.impulse;
            // AddPoint gives each Touch exactly one contact, so front() is all there is to take.
            // The relative velocity stays that of the pair's first point.
            into.forA.contacts.push_back(touching_[i].forA.contacts.front());
            continue;
        }
        if (out != i) touching_[out] = std::move(touching_[i]);
        ++out;
    }
    touching_.resize(out);

    // Compare with the pairs of the step before.
    std::vector<Pair> next;
    next.reserve(touching_.size());
    std::size_t k = 0;
    auto ended = [&](const Pair& p) {
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        // Solid pairs end silently too, as there is no exit event for collisions.
        if (!p.key.trigger || Doomed(a) || Doomed(b)) return;  // destroyed: ends without a word
        events_.push_back({Kind::TriggerExit, p.a, p.b, p.bodyA, p.bodyB, Collision{}});
    };
    // Both lists are in key order, so one pass finds every change. With old pairs {1,2}, {3,4} and
    // touches {3,4}, {5,6}, the first ends, {3,4} is carried over and {5,6} starts if it overlaps.
    for (Touch& t : touching_) {
        while (k < pairs_.size() && pairs_[k].key < t.key) ended(pairs_[k++]);
        if (k < pairs_.size() && pairs_[k].key == t.key) {
            // The old entry is kept as it is, including the bodies recorded when the pair began.
            next.push_back(pairs_[k++]);
            continue;
        }
        // A pair that is close but not overlapping is not remembered, so it is tested afresh at
        // the next Collect and can still begin then.
        if (!t.began) continue;
        next.push_back({t.key, t.a, t.b, t.pa->body, t.pb->body});
        Event e{t.key.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, t.a, t.b, t.pa->body, t.pb->body,
                std::move(t.forA)};
        e.forA.rigidbody = nullptr;  // filled in at delivery, if the body still exists
        events_.push_back(std::move(e));
    }
    while (k < pairs_.size()) ended(pairs_[k++]);
    pairs_ = std::move(next);
}

void ContactTracker::Deliver() {
    std::vector<Event> events;
    // Taking the queue first leaves events_ empty, so anything queued while callbacks run cannot
    // disturb this loop.
    events.swap(events_);
    for (const Event& e : events) {
        DeliverTo(e, true);
        DeliverTo(e, false);
    }
}

void ContactTracker::DeliverTo(const Event& e, bool sideA) {
    Collider* self = sideA ? e.a.Get() : e.b.Get();
    Collider* other = sideA ? e.b.Get() : e.a.Get();
    // The other side only has to exist here, not be live, so an exit caused by disabling it still
    // reaches this side.
    if (!IsLive(self) || other == nullptr) return;
    Object* own = self->gameObject();
    Rigidbody* body = sideA ? e.bodyA.Get() : e.bodyB.Get();
    Object* bodyObject = body != nullptr ? body->gameObject() : nullptr;

    Collision collision;
    if (e.kind == Kind::CollisionEnter) {
        if (sideA) {
            collision = e.forA;
            collision.rigidbody = e.bodyB.Get();
        } else {
            collision = Mirror(e.forA, e.a.Get(), e.bodyA.Get());
        }
    }

    // The listeners are gathered first: a callback may add or destroy components.
    std::vector<Ref<Component>> listeners;
    // When the body sits on the collider's own object, the second slot is null so its listeners
    // are not told twice.
    for (Object* o : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (o == nullptr) continue;
        for (const auto& c : o->components())
            if (dynamic_cast<CollisionListener*>(c.get()) != nullptr) listeners.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.Get();
        if (c == nullptr || c->isDestroyRequested() || !c->isActiveAndEnabled()) continue;
        // Checked again before each listener, since the previous callback may have destroyed
        // either collider.
        if (e.kind == Kind::TriggerExit && (Doomed(e.a.Get()) || Doomed(e.b.Get()))) return;
        Collider* otherNow = sideA ? e.b.Get() : e.a.Get();
        if (otherNow == nullptr) return;
        auto* listener = dynamic_cast<CollisionListener*>(c);
        switch (e.kind) {
            case Kind::TriggerEnter: Guarded(c, "OnTriggerEnter", [&] { listener->OnTriggerEnter(*otherNow); }); break;
            case Kind::TriggerExit: Guarded(c, "OnTriggerExit", [&] { listener->OnTriggerExit(*otherNow); }); break;
            case Kind::CollisionEnter:
                Guarded(c, "OnCollisionEnter", [&] { listener->OnCollisionEnter(collision); });
                break;
        }
    }
}

}  // namespace engine::detail
