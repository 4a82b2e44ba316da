#pragma once
// What a slider and a scrollbar share: a handle that slides along an area (the handle's
// parent) in a direction, a value the pointer sets, and listeners that hear its changes.
// A press on the handle takes it where it is and drags it from there; a press on the track
// elsewhere sets the value there (where the subclass says the handle's grip point goes) and
// drags on. A change made by the pointer or by SetValue calls the listeners once;
// SetValueWithoutNotify calls none.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class SlidingControl : public Selectable {
public:
    using Direction = SlideDirection;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return Constrain(value_); }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }

    std::uint32_t HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | PointerEvent::BeginDrag | PointerEvent::Drag;
    }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

    // The value as it may be: in range, on a step.
    virtual float Constrain(float v) const = 0;
    // Lays the handle (and what else shows the value) out for the value.
    virtual void UpdateVisuals() = 0;
    // The area the pointer is measured on: the handle's parent, else the control's own rectangle.
    virtual RectTransform* Area() const;
    // Where along the area the handle's grip point stands now, and where a press on the track
    // puts the grip relative to the pointer.
    virtual float GripShare() const = 0;
    virtual float TrackGrip() const { return 0.0f; }
    // The value for a grip point at this share of the area.
    virtual float ValueForGrip(float share) const = 0;

    float storedValue() const { return value_; }

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screenPoint);

    float value_ = 0.0f;
    // How far along the area the pointer holds the handle, from its grip point.
    float grab_ = 0.0f;
};

}  // namespace engine
