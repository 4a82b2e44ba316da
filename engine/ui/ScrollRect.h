#pragma once
// A view that scrolls its content: `content` (a child of the viewport) is moved by dragging
// anywhere over it, by the mouse wheel and by linked scrollbars, and shows through `viewport`
// (the scroll rect's own rectangle when not set; give it a RectMask2D to clip the content).
//
// Dragging moves the content with the pointer from where it was pressed, along the enabled
// axes. Let go while moving, it glides on (`inertia`) and slows, keeping
// `decelerationRate` of its speed after each second. The content may not leave the viewport
// empty where it could cover it: `Clamped` stops it at the edges; `Elastic` lets it go past
// them with growing resistance while dragged and springs it back over about `elasticity`
// seconds; `Unrestricted` lets it go anywhere. Content smaller than the viewport stays where
// its pivot puts it. The view runs on real time, so it scrolls while the game is paused; a
// disabled scroll rect neither takes pointers nor moves, and is still when enabled again.
//
// Normalised positions: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
// Linked scrollbars follow the view (their size the visible share) and move it when dragged
// or set; the value-changed listeners hear of every change of the normalised position.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RuntimeOnly.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    // Canvas units the content moves per notch of the mouse wheel.
    float scrollSensitivity = 40.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UIEvent<Vector2> onValueChanged;

    // Canvas units per second of the content's glide.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_.value; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOn(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOn(1, v); }

    std::uint32_t HandledPointerEvents() const override {
        return PointerEvent::BeginDrag | PointerEvent::Drag | PointerEvent::EndDrag | PointerEvent::Scroll;
    }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // One frame of every enabled scroll rect: glide, spring back, follow the scrollbars (the
    // UI module, after the pointer events).
    static void UpdateAll(float unscaledDeltaTime);
    static void ResetAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* View() const;
    // The viewport's and the content's rectangles in the viewport's space.
    bool GetBounds(Bounds& view, Bounds& content) const;
    // How far the content, moved by `delta`, must move back to cover the viewport.
    Vector2 OffsetFor(Vector2 delta) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    void SetContentPosition(Vector2 position);
    bool LocalPoint(Vector2 screenPoint, Vector2& local) const;
    void Step(float dt);
    void LinkScrollbars();
    void UpdateScrollbars();

    Vector2 velocity_{};
    RuntimeOnly<bool> dragging_;
    RuntimeOnly<bool> releasedThisFrame_;
    Vector2 pointerStart_{}, contentStart_{};
    Vector2 previousPosition_{};
    Vector2 lastNormalized_{-1.0f, -1.0f};
    // The scrollbars whose listeners are ours, and their listener ids.
    struct Link {
        Ref<Scrollbar> bar;
        int listener = 0;
    };
    RuntimeOnly<Link> hLink_, vLink_;
};

}  // namespace engine
