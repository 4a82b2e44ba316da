#pragma once
// Turns text into a texture with the engine's font library (FontLibrary.h) in its regular face:
// white glyphs whose alpha is their coverage, so a draw tints them with any colour. Lines split
// at '\n'. Results are cached by text, size and alignment.
//
// When the face cannot be opened, nothing is drawn and one warning is logged (not one per frame).
#include <memory>
#include <string_view>

#include "engine/render/TextAlignment.h"
#include "engine/render/Texture.h"

namespace engine {

struct RenderedText {
    std::shared_ptr<const Texture> texture;  // null when there is no font or no text
    int lineHeight = 0;                     // pixels from one line to the next
    int lines = 0;
};

class TextRasterizer {
public:
    static RenderedText Render(std::string_view text, int pixelSize, TextAlignment alignment = TextAlignment::Left);
    // Whether the face can be opened (tries once per reset).
    static bool FontAvailable();
    // Closes the faces, drops the cache and forgets the warning (tests, restarts).
    static void Reset();
};

}  // namespace engine
