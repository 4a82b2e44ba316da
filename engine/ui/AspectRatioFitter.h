#pragma once
// Sizes the rectangle of its object to an aspect ratio (width / height):
//   WidthControlsHeight  the height follows the width;
//   HeightControlsWidth  the width follows the height;
//   FitInParent          as large as fits inside the parent's rectangle;
//   EnvelopeParent       as small as covers the parent's rectangle;
//   None                 leaves it alone.
// The two parent modes stretch the anchors over the parent, set the size beyond them and the
// anchored position to zero (so a centred pivot centres it on the parent). Every layout pass (Canvas::ForceUpdateCanvases, and so
// every frame) applies every enabled fitter, and enabling one applies it at once.
#include "engine/core/Component.h"

namespace engine {

class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;

    // Lays the rectangle out now (nothing is set that is in place already).
    void Apply();
    static void ApplyAll();
    static void ResetAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
