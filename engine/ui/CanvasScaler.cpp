/*
 * Works out pixels per canvas unit from the scaler's settings and the screen size. ScaleFactorFor
 * gathers them into one record and runs Compute only when that record differs from the last;
 * Compute reads nothing else, which is what keeps the stored answer valid.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Equal to the bit, so that a kept answer is only ever reused for exactly the same numbers.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(Vector2 a, Vector2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }
}  // namespace

// A field added to Inputs must be compared here too, or changing it would leave the old factor in
// use.
bool CanvasScaler::Inputs::SameAs(const Inputs& o) const {
    return mode == o.mode && match == o.match && Same(scaleFactor, o.scaleFactor) &&
           Same(referenceResolution, o.referenceResolution) && Same(matchWidthOrHeight, o.matchWidthOrHeight) &&
           Same(screen, o.screen);
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    const Inputs in{uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight, screen};
    Answer& last = last_.value;
    if (!last.known || !last.inputs.SameAs(in)) {
        last.inputs = in;
        last.factor = Compute(in);
        last.known = true;
    }
    return last.factor;
}

float CanvasScaler::Compute(const Inputs& in) {
    const Vector2 screen = in.screen, reference = in.referenceResolution;
    float factor = in.scaleFactor;
    if (in.mode == ScaleMode::ScaleWithScreenSize && reference.x > 0 && reference.y > 0 && screen.x > 0 &&
        screen.y > 0) {
        const float w = screen.x / reference.x, h = screen.y / reference.y;
        switch (in.match) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                const float t = Mathf::Clamp01(in.matchWidthOrHeight);
                // A 1600x600 screen with an 800x600 reference has w = 2 and h = 1; t = 0.5 gives
                // 2^0.5, about 1.41.
                factor = std::exp2(Mathf::LerpUnclamped(std::log2(w), std::log2(h), t));
                break;
            }
            case ScreenMatchMode::Expand: factor = std::min(w, h); break;
            case ScreenMatchMode::Shrink: factor = std::max(w, h); break;
        }
    }
    // The negated test also catches NaN, so callers can divide by the result.
    if (!(factor > 1e-4f) || !std::isfinite(factor)) factor = 1.0f;
    return factor;
}

}  // namespace engine
