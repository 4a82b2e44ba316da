#pragma once
// A capsule collision volume: a cylinder with half-sphere caps along one local axis
// (`direction` 0 = x, 1 = y, 2 = z), `height` end to end including the caps. A height below
// twice the radius makes a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShape::Type::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
};

}  // namespace engine
