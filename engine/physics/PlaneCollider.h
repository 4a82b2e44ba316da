#pragma once
// An endless flat ground: the plane through `center` (in the object's local space) facing the
// object's up (its local +y), with everything below it solid. Volumes come to rest on its top
// wherever they fall; a ray from above meets its surface, and one from below, which starts inside
// its ground, does not hit it.
//
// A plane is always static, placed by its own transform: it belongs to no rigid body, even on an
// object that has one (an endless volume has no mass or inertia to give a body). Its scale plays
// no part.
#include "engine/physics/Collider.h"

namespace engine {

class PlaneCollider : public Collider {
public:
    PlaneCollider() = default;
    PlaneCollider(const PlaneCollider&) = default;

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShape::Type::Plane;
        s.center = center();
        return s;
    }
};

}  // namespace engine
