#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        screen.x > 0 && screen.y > 0) {
        const float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                const float t = Mathf::Clamp01(matchWidthOrHeight);
                factor = std::exp2(Mathf::LerpUnclamped(std::log2(w), std::log2(h), t));
                break;
            }
            case ScreenMatchMode::Expand: factor = std::min(w, h); break;
            case ScreenMatchMode::Shrink: factor = std::max(w, h); break;
        }
    }
    if (!(factor > 1e-4f) || !std::isfinite(factor)) factor = 1.0f;
    return factor;
}

}  // namespace engine
