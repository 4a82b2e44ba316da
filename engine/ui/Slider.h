#pragma once
// A control that picks a value in a range by dragging a handle along a track, or pressing
// the track: the value jumps to the pressed point, and a press on the handle drags it from
// where it was taken (SlidingControl). The value stays in [minValue, maxValue] (either way
// round) and, with `wholeNumbers`, on whole numbers.
//
// What it shows follows the value: `fillRect` is stretched along the direction from the start
// of its parent to the value, `handleRect` is anchored at the value in its parent (the area it
// slides in; the pointer is measured on that area, or on the fill's parent, or on the slider's
// own rectangle). Set the range before the value: a value set first is kept only as far as
// the range allows when read.
#include "engine/ui/SlidingControl.h"

namespace engine {

class Slider : public SlidingControl {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;

    // The value as a share of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

protected:
    float Constrain(float v) const override;
    void UpdateVisuals() override;
    RectTransform* Area() const override;
    float GripShare() const override { return normalizedValue(); }
    float ValueForGrip(float share) const override;
};

}  // namespace engine
