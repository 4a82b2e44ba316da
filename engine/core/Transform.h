#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
namespace detail { class Runtime; }

class Transform {
public:
    explicit Transform(Object* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object* gameObject() const { return owner_; }

    Vector3 localPosition{};
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale = Vector3::One();

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& deg) { localRotation = Quaternion::Euler(deg); }
    Vector3 lossyScale() const;

    Vector3 Forward() const { return rotation() * Vector3::Forward(); }
    Vector3 Right() const { return rotation() * Vector3::Right(); }
    Vector3 Up() const { return rotation() * Vector3::Up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation()) * world;
    }

    void Translate(const Vector3& delta) { localPosition += delta; }
    void Rotate(const Vector3& eulerDeg) { localRotation = localRotation * Quaternion::Euler(eulerDeg); }

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position and rotation are kept.
    // Setting a parent that is this transform or one of its descendants is refused.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    Transform* root();
    bool IsChildOf(const Transform* other) const;

private:
    friend class Object;
    friend class detail::Runtime;
    Object* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
