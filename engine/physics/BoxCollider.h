#pragma once
// A box collision volume: `size` edge lengths around `center`, in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    Vector3 size = Vector3::One();

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShape::Type::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};

}  // namespace engine
