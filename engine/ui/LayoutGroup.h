#pragma once
// Stacks the active children of its object (those with a RectTransform) one after another:
// from the top down (Vertical) or from the left (Horizontal), `spacing` apart, inside
// `padding`. Each child keeps its own size along the stack; across it, a child keeps its size
// and sits at the padding's start, or with `stretchAcross` fills the group's breadth. With
// `fitContent` the group's own rectangle grows or shrinks along the stack to hold them (a
// scroll view's content, a console's lines). A child made inactive leaves no gap.
//
// Every layout pass (Canvas::ForceUpdateCanvases, and so every frame) applies every enabled
// group, inner groups before the groups around them, and nothing is set that is in place.
#include "engine/core/Component.h"

namespace engine {

class LayoutGroup : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    Direction direction = Direction::Vertical;
    float spacing = 0.0f;
    Padding padding;
    bool stretchAcross = true;
    bool fitContent = false;

    // Lays the children (and, fitting, the group) out now.
    void Apply();
    static void ApplyAll();
    static void ResetAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
