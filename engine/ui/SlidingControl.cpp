/*
 * Turns pointer presses and drags into value changes: OnPointerDown fixes grab_, the distance
 * between pointer and grip, and SetFromPointer subtracts it on each move before the subclass maps
 * the share to a value.
 */
#include "engine/ui/SlidingControl.h"

namespace engine {

void SlidingControl::Set(float v, bool notify) {
    const float before = value();
    value_ = Constrain(v);
    UpdateVisuals();
    // Both sides are constrained values, so a push beyond the range from its very end calls no
    // listener. The visuals are already laid out when a listener runs.
    if (notify && value() != before) onValueChanged.Invoke(value());
}

void SlidingControl::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

RectTransform* SlidingControl::Area() const {
    if (const RectTransform* handle = handleRect.Get())
        if (auto* parent = dynamic_cast<RectTransform*>(handle->parent())) return parent;
    return dynamic_cast<RectTransform*>(&transform());
}

void SlidingControl::SetFromPointer(Vector2 screenPoint) {
    const RectTransform* area = Area();
    float share = 0.0f;
    if (area == nullptr || !SlideAxis::ShareAt(*area, direction, screenPoint, share)) return;
    SetValue(ValueForGrip(share - grab_));
}

void SlidingControl::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    grab_ = TrackGrip();
    const RectTransform* handle = handleRect.Get();
    const RectTransform* area = Area();
    float share = 0.0f;
    // Pressed at 0.53 with the grip at 0.5, grab_ becomes 0.03, so a drag to 0.73 puts the grip at
    // 0.7.
    if (handle != nullptr && area != nullptr && handle->ContainsScreenPoint(e.position) &&
        SlideAxis::ShareAt(*area, direction, e.position, share)) {
        // Taken by the handle: it keeps its place under the pointer.
        grab_ = share - GripShare();
        return;
    }
    SetFromPointer(e.position);
}

void SlidingControl::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    SetFromPointer(e.position);
}

}  // namespace engine
