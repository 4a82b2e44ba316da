#pragma once
// Turns text into a texture with SDL2_ttf and the DejaVu fonts: white glyphs whose alpha is
// their coverage, so a draw tints them with any colour. Lines split at '\n'. Results are cached
// by text, size and alignment.
//
// The font is looked up at `fontPathOverride` when set, else at $OVERTAKE_FONT when set, else
// at the Debian path of DejaVu Sans. When none can be opened, nothing is drawn and one warning
// is logged (not one per frame).
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct RenderedText {
    std::shared_ptr<const Texture> texture;  // null when there is no font or no text
    int lineHeight = 0;                     // pixels from one line to the next
    int lines = 0;
};

class TextRasterizer {
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kFontPathVariable = "OVERTAKE_FONT";
    static inline std::string fontPathOverride;

    static RenderedText Render(std::string_view text, int pixelSize, TextAlignment alignment = TextAlignment::Left);
    // Whether the font can be opened (tries once per reset).
    static bool FontAvailable();
    // The path that will be tried.
    static std::string FontPath();
    // Closes the fonts, drops the cache and forgets the warning (tests, restarts).
    static void Reset();
};

}  // namespace engine
