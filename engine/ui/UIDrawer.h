#pragma once
// Fills the screen draw list with every canvas's graphics, in CanvasWalker's order, each with
// the opacity of the canvas groups above it, the clip of the masks above it and the image
// effects above it; elements that are fully transparent or clipped away are skipped.
namespace engine {

class ScreenDrawList;

class UIDrawer {
public:
    static void Draw(ScreenDrawList& list);
};

}  // namespace engine
