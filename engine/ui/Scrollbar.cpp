/*
 * Turns a scroll value and a handle size into the handle's anchors, and a grip position back into
 * a value.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Scrollbar::Constrain(float v) const {
    v = std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f;
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // Five steps have four gaps: 0.6 becomes round(2.4) / 4 = 0.5.
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetSize(float s) {
    size_ = std::isfinite(s) ? Mathf::Clamp01(s) : 0.0f;
    UpdateVisuals();
}

float Scrollbar::ValueForGrip(float share) const {
    // A handle as long as the area has nowhere to go.
    if (size_ >= 1.0f) return value();
    // Reverses GripShare: with size 0.2, a share of 0.4 gives 0.5.
    return share / (1.0f - size_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr) return;
    const float start = value() * (1.0f - size_);
    SlideAxis::SetAnchorsAlong(*handle, direction, start, start + size_);
}

}  // namespace engine
