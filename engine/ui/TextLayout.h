#pragma once
// Lays text out in a box: lines broken at spaces (or inside a word too long for a line), each
// line aligned, the block aligned, lines that do not fit dropped when truncating, and the
// largest size that fits for best fit. Used by the UI's Text and the immediate-mode overlay.
//
// Sizes: `fontSize` is in the box's local units; `scale` is screen pixels per local unit (the
// canvas scale), so glyphs are rasterised at fontSize x scale pixels and stay crisp on any window.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    Font* font = nullptr;
    int fontSize = 14;
    float scale = 1.0f;
    float width = 0.0f, height = 0.0f;  // the box, local units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
};

struct LaidGlyph {
    Vector2 min, max;  // local units from the box's bottom-left corner
    Vector2 uvMin, uvMax;
    int page = 0;      // the font's atlas page
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    float width = 0.0f, height = 0.0f;  // widest line and all lines shown, local units
    int lineCount = 0;                  // lines shown
    // Every line fit the box: no word broken or line wider than the box, no line dropped.
    bool fits = true;
};

class TextLayout {
public:
    // Lays out UTF-8 text; with `withGlyphs` the glyph quads are made (and rasterised), else
    // only the measures.
    static TextLayoutResult Layout(std::string_view utf8, const TextSettings& settings, bool withGlyphs);
    // The largest font size in [minSize, maxSize] whose layout fits the box; minSize when none does.
    static int BestFit(std::string_view utf8, TextSettings settings, int minSize, int maxSize);
    // Bytes that are not valid UTF-8 read as U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);
    static int PixelSize(int fontSize, float scale);
};

}  // namespace engine
