#pragma once
// Internal to the physics module: which collider pairs touch, and the trigger and collision
// callbacks when that changes. After each step the touching pairs are read off Bullet's contact
// manifolds and compared with those of the step before; the events are buffered and delivered
// once the step is over, in the order of the pairs' creation serials.
#include <btBulletDynamicsCommon.h>

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class BodyProxy;

class ContactTracker {
public:
    void Collect(btDispatcher& dispatcher);
    void Deliver();
    void Clear();
    // Pairs that touch now (tests and diagnostics).
    std::size_t pairCount() const { return pairs_.size(); }

private:
    struct Key {
        std::uint64_t a = 0, b = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Key key;
        Collider* a = nullptr;
        Collider* b = nullptr;
        const BodyProxy* pa = nullptr;
        const BodyProxy* pb = nullptr;
        bool began = false;  // some point actually overlaps (a pair starts only then)
        Collision forA;      // as seen from a; b's view is its mirror
    };
    struct Pair {
        Key key;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;  // the bodies they belonged to when the pair began
    };
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        Collision forA;
    };

    void AddPoint(const btManifoldPoint& pt, const btCollisionObject* o0, const btCollisionObject* o1);
    void DeliverTo(const Event& e, bool sideA);

    std::vector<Touch> touching_;
    std::vector<Pair> pairs_;
    std::vector<Event> events_;
};

}  // namespace engine::detail
