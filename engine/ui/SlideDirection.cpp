/*
 * Converts between a slide direction and a rectangle: ShareAt reads a pointer position as a share
 * along it, SetAnchorsAlong writes shares back as anchors.
 */
#include "engine/ui/SlideDirection.h"

#include "engine/ui/RectTransform.h"

namespace engine::SlideAxis {

bool ShareAt(const RectTransform& area, SlideDirection d, Vector2 screenPoint, float& share) {
    Vector2 local;
    if (!area.ScreenPointToLocal(screenPoint, local)) return false;
    const Rect r = area.rect();
    const int axis = Axis(d);
    const float length = axis == 0 ? r.width : r.height;
    if (!(length > 0.0f)) return false;
    const float t = axis == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
    share = Reversed(d) ? 1.0f - t : t;
    return true;
}

void SetAnchorsAlong(RectTransform& rt, SlideDirection d, float from, float to) {
    // Anchors count from the left or bottom, so a reversed span is mirrored and its ends swap: 0
    // to 0.25 becomes 0.75 to 1.
    if (Reversed(d)) {
        const float f = 1.0f - to;
        to = 1.0f - from;
        from = f;
    }
    Vector2 mn = rt.anchorMin(), mx = rt.anchorMax();
    if (Axis(d) == 0) {
        mn.x = from;
        mx.x = to;
    } else {
        mn.y = from;
        mx.y = to;
    }
    if (mn != rt.anchorMin() || mx != rt.anchorMax()) rt.SetAnchors(mn, mx);
}

}  // namespace engine::SlideAxis
