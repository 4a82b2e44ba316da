#pragma once
// Clips everything below it to its rectangle on screen (the axis-aligned bounds of its
// corners): graphics are drawn only inside it and pointers hit them only inside it. Masks
// inside masks clip to the overlap. What scroll views show their content through.
#include "engine/core/Component.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

class RectMask2D : public Component {
public:
    // The screen rectangle it clips to (empty without a RectTransform).
    ScreenRect ScreenClip() const;

protected:
    bool ReceivesCallbacks() const override { return false; }
};

}  // namespace engine
