#pragma once
// A sphere collision volume of `radius` around `center`. Under a non-uniform scale it takes
// the largest scale factor.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    float radius() const { return radius_; }
    void SetRadius(float radius) {
        if (radius == radius_) return;
        radius_ = radius;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShape::Type::Sphere;
        s.center = center();
        s.radius = radius_;
        return s;
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
