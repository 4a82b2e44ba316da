#pragma once
// Position, rotation and scale of a scene object, relative to its parent. Every object has
// exactly one transform, its first component; a RectTransform (the UI's) takes the place of the
// plain one when it is added. The local-to-world matrix is cached and recomputed only after the
// transform or one of its ancestors changed.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TransformWatcher.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;

class Transform : public Component {
public:
    Transform() = default;
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    Vector3 position() const { return LocalToWorld().GetPosition(); }
    void SetPosition(const Vector3& world);
    Quaternion rotation() const {
        LocalToWorld();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& world, const Quaternion& rot);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& deg) { SetLocalRotation(Quaternion::Euler(deg)); }
    Vector3 lossyScale() const;

    Vector3 Forward() const { return rotation() * Vector3::Forward(); }
    Vector3 Right() const { return rotation() * Vector3::Right(); }
    Vector3 Up() const { return rotation() * Vector3::Up(); }

    // The cached local-to-world matrix and its inverse.
    const Matrix4x4& LocalToWorld() const {
        if (dirty_) UpdateWorld();
        return localToWorld_;
    }
    // Counts changes to any transform's pose or place in the hierarchy: while it stands still,
    // no world matrix has changed (for code that mirrors poses elsewhere).
    static std::uint64_t ChangeCount() { return changeCount_; }
    // Stands still for as long as this transform's world matrix does (nothing on it or above it
    // moved, turned, was rescaled or changed parents); a value worked out from the world pose
    // stays good while this does. Different transforms never share a value.
    std::uint64_t worldVersion() const {
        LocalToWorld();
        return version_;
    }
    // Stands still for as long as the local scales of this transform and of every one above it,
    // and its chain of parents, do (what a value worked out from the chain's scale depends on).
    std::uint64_t scaleVersion() const {
        LocalToWorld();
        return chainScaleVersion_;
    }
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }

    // Watchers told when this transform goes stale (see TransformWatcher.h). A watcher added twice
    // is told twice; removing one that is not there does nothing.
    void AddWatcher(TransformWatcher* watcher, void* cookie);
    void RemoveWatcher(TransformWatcher* watcher, void* cookie);

    Vector3 TransformPoint(const Vector3& local) const { return LocalToWorld().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    Vector3 TransformVector(const Vector3& local) const { return LocalToWorld().MultiplyVector(local); }

    enum class Space { Self, World };
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDeg, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    // Turns the transform so that its forward points at the target.
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and (as far as it can)
    // scale are kept, otherwise the local values are. Setting a parent that is this transform or
    // one of its descendants is refused.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child with this name, or null.
    Transform* Find(std::string_view childName) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // --- for the object runtime only ---
    // Takes the hierarchy place and local values of another transform (when a RectTransform
    // replaces a plain one).
    void TakeOver(Transform& old, detail::RuntimeKey);
    // Leaves the parent's child list, with no callbacks and no change of the cached pose (the
    // object is on its way out).
    void UnlinkFromParent(detail::RuntimeKey);
    // Drops the links to parent and children without touching them (they go together).
    void ForgetLinks(detail::RuntimeKey);

protected:
    // Copies the local values (for a copied RectTransform); the copy has no parent or children.
    Transform(const Transform& other)
        : Component(other),
          localPosition_(other.localPosition_),
          localRotation_(other.localRotation_),
          localScale_(other.localScale_),
          watchesChanges_(other.watchesChanges_) {}
    // For a kind of transform that overrides OnTransformChanged (the plain one skips the call).
    explicit Transform(bool watchesChanges) : watchesChanges_(watchesChanges) {}
    // The plain transform takes no lifecycle callbacks; it is data for the rest.
    bool ReceivesCallbacks() const override { return false; }
    // Called whenever the world pose of this transform may have changed (only on a transform
    // made with watchesChanges).
    virtual void OnTransformChanged() {}
    // Marks this transform and its subtree stale.
    void MarkDirty();

private:
    // MarkDirty's walk down the subtree.
    void MarkStale();
    // Recomputes the stale world matrix and rotation (from the parent's, made current first).
    void UpdateWorld() const;

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
    mutable bool dirty_ = true;
    bool watchesChanges_ = false;
    std::uint64_t version_ = ++versionClock_;
    // Stamps of the last change of this local scale or parent, and the newest of the chain's
    // (worked out with the world matrix).
    std::uint64_t ownScaleVersion_ = ++scaleClock_;
    mutable std::uint64_t chainScaleVersion_ = 0;
    struct Watch {
        TransformWatcher* watcher;
        void* cookie;
    };
    std::vector<Watch> watches_;
    static inline std::uint64_t changeCount_ = 0;
    static inline std::uint64_t versionClock_ = 0;
    static inline std::uint64_t scaleClock_ = 0;
};

}  // namespace engine
