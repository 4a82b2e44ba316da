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

    float radius() const { return radius_; }
    void SetRadius(float radius) {
        if (radius == radius_) return;
        radius_ = radius;
        ShapeChanged();
    }
    float height() const { return height_; }
    void SetHeight(float height) {
        if (height == height_) return;
        height_ = height;
        ShapeChanged();
    }
    int direction() const { return direction_; }
    void SetDirection(int direction) {
        if (direction == direction_) return;
        direction_ = direction;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShape::Type::Capsule;
        s.center = center();
        s.radius = radius_;
        s.height = height_;
        s.direction = direction_;
        return s;
    }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
