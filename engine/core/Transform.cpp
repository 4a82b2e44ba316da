/*
 * Local position, rotation and scale are the source here; the world matrix, world rotation and
 * chain scale stamp are worked out from them on demand. A change goes down the tree through
 * MarkDirty and MarkStale, which only flag and notify, and a later read goes up through
 * UpdateWorld, which recomputes stale ancestors first. World-space setters convert into the
 * parent's space and store local values. Hierarchy edits keep parent_ and the parent's children_
 * in step. The version counters are static and shared by all transforms without a lock.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// An axis with scale 0 gives 0, not infinity or NaN, which would spread into the poses computed
// from it.
Vector3 DivideScale(const Vector3& v, const Vector3& s) {
    return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}
}  // namespace

Transform::~Transform() {
    // Told from a copy: a watcher may stop watching (or watch anew) while it hears.
    const std::vector<Watch> watches = std::move(watches_);
    // With the list empty, a RemoveWatcher made from a callback finds no match and cannot disturb
    // the copy being walked.
    watches_.clear();
    for (const Watch& w : watches) w.watcher->OnTransformDestroyed(*this, w.cookie);
}

void Transform::AddWatcher(TransformWatcher* watcher, void* cookie) { watches_.push_back({watcher, cookie}); }

void Transform::RemoveWatcher(TransformWatcher* watcher, void* cookie) {
    // Drops the first match only, so a watcher added twice with the same cookie has to be removed
    // twice.
    const auto it = std::find_if(watches_.begin(), watches_.end(),
                                 [&](const Watch& w) { return w.watcher == watcher && w.cookie == cookie; });
    if (it != watches_.end()) watches_.erase(it);
}

void Transform::MarkDirty() {
    // Counted even if the transform is stale already: ChangeCount stands for every change, whereas
    // version_ moves only when a clean transform goes stale.
    ++changeCount_;
    MarkStale();
}

// A clean transform always has clean ancestors (its matrix was computed from theirs), so a
// transform that is already stale has a stale subtree: the walk stops there, leaving only its
// change callback to run. Its version moved when it went stale and nobody has read it since
// (reading makes it clean), so it is left as it is; every clean transform below a change is
// reached, so a version moves whenever its pose may have.
void Transform::MarkStale() {
    if (!dirty_) {
        // Set before the watchers are told, so one that reads the pose in its callback has it
        // recomputed instead of getting the old matrix.
        dirty_ = true;
        version_ = ++versionClock_;
        for (const Watch& w : watches_) w.watcher->OnTransformChanged(*this, w.cookie);
        for (Transform* child : children_) {
            if (!child->dirty_) {
                child->MarkStale();
            } else if (child->watchesChanges_) {
                child->OnTransformChanged();
            }
        }
    }
    if (watchesChanges_) OnTransformChanged();
}

void Transform::UpdateWorld() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->LocalToWorld() * local;
        // LocalToWorld on the line above has brought the parent up to date, so its rotation and
        // chain stamp can be read as plain fields; read earlier, they could be old. Normalizing
        // keeps rounding errors from building up down a deep chain.
        worldRotation_ = (parent_->worldRotation_ * localRotation_).Normalized();
        // Stamps come from one rising clock, so the largest one changes whenever a link of the
        // chain is stamped anew. With the parent's chain at 7 and this transform at 4 the result
        // is 7; rescaling this one with stamp 9 makes it 9.
        chainScaleVersion_ = std::max(parent_->chainScaleVersion_, ownScaleVersion_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        chainScaleVersion_ = ownScaleVersion_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    // Stamped before MarkDirty, because a watcher may read scaleVersion during the walk and would
    // cache the old stamp.
    ownScaleVersion_ = ++scaleClock_;
    MarkDirty();
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Through the hierarchy rather than a matrix inverse, so a zero scale on one axis does not
    // lose the other two.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes the local steps in reverse: position, then rotation, then scale. Unrotated at x = 1
    // with scale 2, a parent-space x of 5 becomes 4 and then 2.
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

// Writes both values before a single MarkDirty, so watchers never see the new position with the
// old rotation.
void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& rot) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rot : rot;
    MarkDirty();
}

// Multiplies the scales axis by axis and ignores rotation, so below a rotated parent with uneven
// scale it is only an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::World) {
        SetPosition(position() + delta);
    } else {
        // TransformDirection applies rotation alone, so the delta is a distance in world units
        // along the transform's own axes, whatever the scale.
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& eulerDeg, Space space) {
    const Quaternion q = Quaternion::Euler(eulerDeg);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left to turn about the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 dir = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left as it
    // is.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_)
        if (child->gameObject()->name() == childName) return child;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself. SetParent relies on this to refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::erase(sib, this);
    // The range is measured after this transform has left the list. With A, B, C, moving A to
    // index 5 clamps to 2 and gives B, C, A; SetAsLastSibling depends on that clamp.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sib.size())));
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    if (newParent && newParent->IsChildOf(this)) return false;
    // The world pose and active state must be read before the links change, since afterwards they
    // would be worked out through the new parent. Reading also makes this transform clean, so the
    // MarkDirty below reaches the watchers.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Object* owner = gameObject();
    const bool wasActive = owner->activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    // The chain above is a different one now, so the scale stamp moves even if the local scale
    // stays the same.
    ownScaleVersion_ = ++scaleClock_;
    Object::NoteStructureChanged();
    if (newParent) {
        newParent->children_.push_back(this);
        // Children live in their parent's scene.
        Scene* target = newParent->gameObject()->scene();
        if (target != owner->scene()) detail::Lifecycle::Get().MoveToScene(owner, target);
    }
    if (worldPositionStays) {
        // Local values are solved against the new parent: a world scale of 1 under a parent of
        // scale 2 becomes 0.5.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
        localScale_ = DivideScale(worldScale, parentScale);
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
    }
    MarkDirty();
    // The lifecycle hears of the move last, when links, scene and local values are all in place.
    // OnActiveChanged gets the earlier active state, because a new parent can change it without
    // the object's own setting changing.
    detail::Lifecycle::Get().OnReparented(owner);
    detail::Lifecycle::Get().OnActiveChanged(owner, wasActive);
    return true;
}

void Transform::TakeOver(Transform& old, detail::RuntimeKey) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    children_ = std::move(old.children_);
    old.children_.clear();
    // Swapped in place rather than removed and appended, so the sibling order stays. The
    // children's parent pointers are redirected next; watches are not carried over.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    for (Transform* child : children_) child->parent_ = this;
    old.parent_ = nullptr;
    Object::NoteStructureChanged();
    MarkDirty();
}

void Transform::UnlinkFromParent(detail::RuntimeKey) {
    if (parent_ == nullptr) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    Object::NoteStructureChanged();
}

void Transform::ForgetLinks(detail::RuntimeKey) {
    children_.clear();
    parent_ = nullptr;
    Object::NoteStructureChanged();
}

}  // namespace engine
