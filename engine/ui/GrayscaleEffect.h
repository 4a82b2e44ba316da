#pragma once
// Turns the graphics of its object, and of everything below it, towards grey: `strength` 0
// leaves their colours as they are, 1 draws them in their luminance alone, values between
// blend the two. A disabled effect does nothing. Effects above one another add up as two grey
// filters do: 1 - (1 - a)(1 - b). The renderer does the work, per pixel, after texturing.
#include "engine/core/Component.h"

namespace engine {

class GrayscaleEffect : public Component {
public:
    float strength = 1.0f;  // 0..1

    // The strength it adds while enabled, clamped to 0..1.
    float EffectiveStrength() const;

protected:
    bool ReceivesCallbacks() const override { return false; }
};

}  // namespace engine
