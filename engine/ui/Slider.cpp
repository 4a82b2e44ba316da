/*
 * Maps a value between minValue and maxValue to a share of the track and back; SlidingControl
 * calls these overrides for pointer input and for redrawing.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Slider::Constrain(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (!wholeNumbers) return v;
    // A range without a whole number in it keeps its lower end.
    const float first = std::ceil(lo), last = std::floor(hi);
    // Rounding alone could leave the range: in 0.5 to 2.5, the value 2.5 rounds to 3 and is
    // clamped back to 2.
    return first <= last ? std::clamp(std::round(v), first, last) : lo;
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0.0f;
    // Holds for a reversed range too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

float Slider::ValueForGrip(float share) const {
    return minValue + (maxValue - minValue) * (std::isfinite(share) ? Mathf::Clamp01(share) : 0.0f);
}

void Slider::SetNormalizedValue(float n) {
    if (std::isfinite(n)) SetValue(ValueForGrip(n));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) SlideAxis::SetAnchorsAlong(*fill, direction, 0.0f, n);
    // Equal anchors pin the handle to one point instead of stretching it.
    if (RectTransform* handle = handleRect.Get()) SlideAxis::SetAnchorsAlong(*handle, direction, n, n);
}

RectTransform* Slider::Area() const {
    if (handleRect.Get() == nullptr)
        if (const RectTransform* fill = fillRect.Get())
            if (auto* parent = dynamic_cast<RectTransform*>(fill->parent())) return parent;
    return SlidingControl::Area();
}

}  // namespace engine
