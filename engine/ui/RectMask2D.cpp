/*
 * Reduces the four world corners to their extremes, so that a turned or mirrored rectangle still
 * gives an upright clip whose width and height are not negative.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

ScreenRect RectMask2D::ScreenClip() const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (rt == nullptr) return {};
    Vector3 c[4];
    rt->GetWorldCorners(c);
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
