#pragma once
// A picture in a rectangle: a sprite (or plain colour when there is none), drawn whole, nine-
// sliced (borders keep their size), or filled to `fillAmount` horizontally, vertically or
// around the centre (radial, from an edge, clockwise or not).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical
    // ones, any of them for radial fills (the edge the sweep begins at).
    enum class FillOrigin { Bottom, Right, Top, Left };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
    // Draws the sprite at its own aspect ratio, fitted inside the rectangle around the pivot.
    bool preserveAspect = false;
    // Sprite pixels per canvas unit for nine-slice borders.
    float pixelsPerUnitMultiplier = 1.0f;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void Draw(MeshWriter& out) override;

private:
    void DrawSliced(MeshWriter& out, const Rect& r);
    void DrawFilled(MeshWriter& out, const Rect& r);
};

}  // namespace engine
