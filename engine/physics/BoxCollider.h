#pragma once
// A box collision volume: `size` edge lengths around `center`, in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) {
        if (size == size_) return;
        size_ = size;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        ColliderShape s;
        s.type = ColliderShape::Type::Box;
        s.center = center();
        s.size = size_;
        return s;
    }

private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
