/*
 * Derives a rectangle from anchors, pivot, anchored position and size delta, and keeps the
 * transform's local position in step with them. The setters change those fields and call
 * ApplyLayout, which writes the local position and then lays out the children. OnTransformChanged
 * works the other way, turning a move from outside into a new anchored position. The last written
 * position and parent tell it which of the two has happened.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Object.h"

namespace engine {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    Object* obj = Object::Create(std::move(name));
    auto* rt = obj->AddComponent<RectTransform>();
    if (parent != nullptr) rt->SetParent(parent, false);
    return rt;
}

Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    // Without a RectTransform parent the anchors add nothing, and the size is the size delta
    // alone.
    return {};
}

Rect RectTransform::rect() const {
    const Rect pr = ParentRect();
    const Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // The pivot is the local origin. With a parent 200 wide, anchors at 0.25 and 0.75, a size
    // delta of 20 and a pivot of 0.5, the width is 120 and x is -60.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect();
    const Vector2 anchor = Lerp2(anchorMin_, anchorMax_, pivot_);
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

void RectTransform::ApplyLayout() {
    ++layoutVersion_;
    const Vector2 ref = AnchorReference();
    const Vector2 want = ref + anchoredPosition_;
    const Vector3 lp = localPosition();
    writtenParent_ = parent();
    writtenLocal_ = want;
    if (lp.x != want.x || lp.y != want.y) {
        // While this is set, OnTransformChanged returns at once and does not take our own write
        // for a move from outside.
        applying_ = true;
        SetLocalPosition({want.x, want.y, lp.z});
        applying_ = false;
    }
    // Runs even when the position held, because a changed size alone moves the children's anchors.
    LayoutChildren();
}

void RectTransform::LayoutChildren() {
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ApplyLayout();
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    const Vector3 lp = localPosition();
    if (lp.x != writtenLocal_.x || lp.y != writtenLocal_.y) {
        // Moved from outside (a local or world position set, a re-parent keeping the world
        // position): the anchored position follows.
        anchoredPosition_ = Vector2{lp.x, lp.y} - AnchorReference();
        ++layoutVersion_;
        writtenLocal_ = {lp.x, lp.y};
        writtenParent_ = parent();
    } else if (parent() != writtenParent_) {
        // Re-parented keeping local values: the anchored position holds in the new parent.
        ApplyLayout();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    ApplyLayout();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 change = v - offsetMin();
    // The opposite edges stay put. With pivot 0.5, size 100 and position 0, moving the minimum
    // from -50 to -30 gives size 80 and position 10, so the maximum is still 50.
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::One() - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 change = v - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect();
    if (axis == Axis::Horizontal) {
        // Solves the size formula of rect() for the delta: stretched fully across a parent 200
        // wide, a size of 150 needs -50.
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    }
    ApplyLayout();
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    anchoredPosition_ = {};
    sizeDelta_ = {};
    ApplyLayout();
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.height, 0};
    corners[2] = {r.x + r.width, r.y + r.height, 0};
    corners[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    for (Vector3& c : corners) c = TransformPoint(c);
}

bool RectTransform::ScreenPointToLocal(Vector2 p, Vector2& local) const {
    // Screen space looks straight down z: solve the plane's x and y for the screen point.
    const Matrix4x4& m = LocalToWorld();
    const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
    const float det = a * d - b * c;
    const float size = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
    // The limit grows with the matrix, so a small scale alone is not refused, but a flattened or
    // edge-on rectangle is. Written as a negated test, it refuses NaN as well.
    if (!(std::fabs(det) > 1e-6f * size * size)) return false;
    const float px = p.x - m(0, 3), py = p.y - m(1, 3);
    // Inverts the 2 by 2 part of the matrix after its translation is taken off.
    local = {(d * px - b * py) / det, (a * py - c * px) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    Vector2 local;
    // The order matters: the local point is only filled in when the conversion succeeds.
    return ScreenPointToLocal(p, local) && rect().Contains(local);
}

}  // namespace engine
