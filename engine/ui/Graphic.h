#pragma once
// Something a canvas draws: an image, a text, a particle system. It has a colour, may catch
// pointers (`raycastTarget`) and builds its triangles in its RectTransform's local space when
// the UI is drawn. A graphic draws only inside a canvas, on an object with a RectTransform.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/MeshWriter.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Catches pointers (and so blocks what lies below it).
    bool raycastTarget = true;
    // Multiplied into the colour when drawn: set by the control that shows its state through
    // this graphic (a button's colour transition).
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on the object or above it.
    Canvas* canvas() const;

    virtual void Draw(MeshWriter& out) = 0;
    // Whether a pointer at this local point (inside the rectangle) hits the graphic.
    virtual bool IsRaycastLocationValid(Vector2 /*local*/) const { return true; }
};

}  // namespace engine
