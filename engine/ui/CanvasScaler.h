#pragma once
// Decides the scale factor of the root canvas on its object: a constant factor, or one that
// scales a layout made for a reference resolution to the screen, matching its width, its
// height or a blend of both (blended in log space, so that halving one and doubling the
// other cancel out), or expanding or shrinking to fit.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RuntimeOnly.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;

    // Pixels per canvas unit on a screen of this size (always above zero).
    float ScaleFactorFor(Vector2 screenSize) const;

protected:
    bool ReceivesCallbacks() const override { return false; }

private:
    // The settings and screen size a factor was worked out for. The canvas asks more than once
    // a frame, nearly always with the same ones, so the last answer is kept.
    struct Inputs {
        ScaleMode mode;
        float scaleFactor;
        Vector2 referenceResolution;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        Vector2 screen;
        bool SameAs(const Inputs& other) const;
    };
    struct Answer {
        bool known = false;
        Inputs inputs{};
        float factor = 1.0f;
    };
    static float Compute(const Inputs& in);
    mutable RuntimeOnly<Answer> last_;
};

}  // namespace engine
