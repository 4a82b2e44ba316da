#pragma once
// A bar whose handle shows, and sets, how far a view is scrolled: `value` 0..1 places the
// handle from the start of its parent (the sliding area) to its end, and `size` 0..1 is the
// handle's share of the area. Dragging the handle moves it with the pointer; pressing the
// track outside it brings the handle's middle to the pointer and drags from there
// (SlidingControl). With `numberOfSteps` above 1 the value moves in that many steps. A tween
// or a linked scroll view sets it with SetValue, and the listeners hear it.
#include "engine/ui/SlidingControl.h"

namespace engine {

class Scrollbar : public SlidingControl {
public:
    int numberOfSteps = 0;

    float size() const { return size_; }
    void SetSize(float s);

protected:
    float Constrain(float v) const override;
    void UpdateVisuals() override;
    float GripShare() const override { return storedValue() * (1.0f - size_); }
    float TrackGrip() const override { return size_ * 0.5f; }
    float ValueForGrip(float share) const override;

private:
    float size_ = 0.2f;
};

}  // namespace engine
