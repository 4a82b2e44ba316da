#pragma once
// The engine's one TrueType font library: it finds the faces, opens them at pixel sizes and
// draws glyphs and lines of text as coverage (white ink, alpha). Both text paths draw with it:
// TextRasterizer (text in the world and on the screen overlay) and the UI's Font atlases. The
// platform backend implements it (engine/backend/TrueTypeFontLibrary); nothing here names the
// library underneath.
//
// Where the faces are: the regular face is the file named by $OVERTAKE_FONT when set, else DejaVu
// Sans in the system's DejaVu folder; the bold and monospace faces are DejaVu's, in that folder.
// A `folderOverride` set by code (tests) replaces all of it: every face is looked for under its
// DejaVu file name in that folder, whatever $OVERTAKE_FONT says.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextAlignment.h"

namespace engine {

enum class FontStyle { Regular, Bold, Monospace };

// How strongly outlines are fitted to the pixel grid.
enum class FontHinting { Normal, Light };

// Ink coverage of drawn text, one byte a pixel, rows from the top.
struct CoverageImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// A glyph's outline box from the pen on the baseline (y up) and its advance, in pixels.
struct GlyphBox {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
};

// One face opened at one pixel size; closed when it goes.
class FontFace {
public:
    virtual ~FontFace() = default;
    // Baseline to the top of the tallest glyph, to the lowest point (negative), and baseline to
    // baseline, in pixels.
    virtual int ascent() const = 0;
    virtual int descent() const = 0;
    virtual int lineSkip() const = 0;
    // False when the face cannot measure this code point.
    virtual bool Glyph(char32_t codepoint, GlyphBox& box) const = 0;
    virtual int Kerning(char32_t left, char32_t right) const = 0;
    // The glyph drawn on its own: `ascent()` rows above the baseline, its left edge at the pen
    // moved left by a negative left bearing. False when nothing could be drawn.
    virtual bool DrawGlyph(char32_t codepoint, CoverageImage& out) const = 0;
    // Lines of UTF-8 text split at '\n', lined up as asked. False when nothing could be drawn.
    virtual bool DrawLines(std::string_view utf8, TextAlignment alignment, CoverageImage& out) const = 0;
};

class FontLibrary {
public:
    static constexpr const char* kFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
    static constexpr const char* kMonospaceFile = "DejaVuSansMono.ttf";
    static constexpr const char* kFontPathVariable = "OVERTAKE_FONT";
    static inline std::string folderOverride;

    // The file a face of this style is looked for at.
    static std::string PathOf(FontStyle style);
    // Forgets the folder override (the render module's reset).
    static void ResetLookup() { folderOverride.clear(); }

    // The library; the backend provides it. It starts on first use and stays up while faces it
    // opened are in use.
    static FontLibrary& Shared();
    virtual ~FontLibrary() = default;

    // Starts the library when it is not running yet; false, with the reason, when it cannot.
    virtual bool Start(std::string& error) = 0;
    // The face in this file at a pixel size; null, with the reason, when it cannot be opened.
    virtual std::unique_ptr<FontFace> Open(const std::string& path, int pixelSize, FontHinting hinting,
                                           std::string& error) = 0;
};

}  // namespace engine
