#pragma once
// Lets pointers hit the graphics of the canvas on its object (a root canvas, or a nested one
// that sorts itself; nested canvases that draw inside their parent are hit through the
// parent's raycaster). A canvas without one is seen but never touched.
#include "engine/core/Component.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
public:
    // Whether the canvas's object has an enabled raycaster.
    static bool On(const Canvas& canvas);

protected:
    bool ReceivesCallbacks() const override { return false; }
};

}  // namespace engine
