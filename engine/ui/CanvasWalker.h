#pragma once
// The graphics of every canvas in drawing order: canvases by sorting order, and within each
// canvas the hierarchy from parent to child, siblings in order. Inactive objects, disabled
// graphics and nested canvases that are disabled are left out (with everything below them);
// nested canvases that sort themselves come in their own place. Each graphic comes with what
// the canvas groups above it add up to, the clip of the masks above it and the image effects
// above it (the greyscale they add up to, the nearest shine). Drawing walks this list forwards
// and pointer hits walk it backwards, so both always agree on what is on top.
#include <vector>

#include "engine/render/ScreenDrawList.h"

namespace engine {

class Canvas;
class Graphic;
class ShineEffect;

struct UIElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas it sorts with
    float alpha = 1.0f;        // product of the canvas groups above it
    bool blocksRaycasts = true;
    // Inside a RectMask2D: drawn and hit only within `clip` (screen pixels).
    bool clipped = false;
    ScreenRect clip;
    float greyscale = 0.0f;              // 0..1
    const ShineEffect* shine = nullptr;  // the nearest enabled shine on it or above it
    bool InsideClip(float x, float y) const {
        return !clipped || (x >= clip.x && y >= clip.y && x <= clip.x + clip.width && y <= clip.y + clip.height);
    }
};

class CanvasWalker {
public:
    static void Collect(std::vector<UIElement>& out);
};

}  // namespace engine
