#pragma once
// The transform of UI elements: a rectangle placed relative to its parent's rectangle.
//
// The anchors (anchorMin, anchorMax: fractions of the parent's rectangle) give the reference
// region; sizeDelta is the size beyond the region (the size itself when both anchors meet);
// pivot (fractions of its own rectangle) is the point that anchoredPosition places, relative to
// the anchor point that the pivot picks out of the region. The local position follows: changing
// anchors, pivot, size or the parent's rectangle moves the element, and setting the local or
// world position (or re-parenting with the world position kept) writes the anchored position
// that gives it. Local rotation and scale apply around the pivot.
//
// In a screen-space canvas, world units are screen pixels (origin bottom-left, y up).
#include <cstdint>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Transform {
public:
    RectTransform() : Transform(true) {}

    // An object with a RectTransform, under `parent` (local values kept) when one is given.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    // Both anchors at one point.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(Vector2 v);

    // Corners of the rectangle relative to the anchor corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    enum class Axis { Horizontal, Vertical };
    // Sets the size along one axis keeping the anchors (sizeDelta follows).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors, pivot and offsets all at once: stretches over the whole parent.
    void StretchToParent();

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Moves whenever the anchors, pivot, size or anchored position change or the rectangle is
    // laid out again: while it and worldVersion() both stand, neither the rectangle nor its
    // pose has changed.
    std::uint64_t layoutVersion() const { return layoutVersion_; }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    void GetLocalCorners(Vector3 (&corners)[4]) const;

    // The point of this rectangle's plane under a screen point, in local space; false when the
    // rectangle is seen edge-on. Screen-space canvases map screen pixels to world directly, so
    // the camera only matters for reporting.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

protected:
    void OnTransformChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Puts the local position where the anchored position says, then lays out the children.
    void ApplyLayout();
    void LayoutChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The local position this transform last wrote: anything else was set from outside.
    Vector2 writtenLocal_{};
    Transform* writtenParent_ = nullptr;
    std::uint64_t layoutVersion_ = 0;
    bool applying_ = false;
};

}  // namespace engine
