#pragma once
// Text in the world: a label lying in its object's x-y plane, reading along +x and facing -z
// (towards a camera that looks along +z), drawn in the transparent pass.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextAnchor.h"

namespace engine {


struct TextRect {
    Vector2 min, max;  // in the object's x-y plane, local units
};

class TextMesh : public Component {
public:
    std::string text;
    int fontSize = 64;           // pixels the glyphs are drawn at (sharpness)
    float characterSize = 1.0f;  // local height of one line
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::White();

    // The local rectangle that text drawn `pixelWidth` by `pixelHeight` pixels covers, a line being
    // `lineHeight` pixels (empty when nothing is drawn).
    TextRect LocalRect(int pixelWidth, int pixelHeight, int lineHeight) const;
};

}  // namespace engine
