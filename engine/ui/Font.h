#pragma once
// A TrueType face for the UI and the text overlay, drawn with the engine's font library
// (engine/render/FontLibrary.h, which also says where the faces are) into glyph atlases (engine
// Textures: white, coverage in alpha). Works headless: TrueType drawing needs no window.
//
// Sizes are pixel sizes. Glyphs are measured and rasterised on first use per size; a glyph's
// bitmap goes into the font's atlas pages (1024 x 1024, a new page when one is full).
//
// A face that cannot be opened (file missing, library failing) logs one warning, draws nothing
// and measures with fallback metrics, so layout still works.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/ShelfPacker.h"

namespace engine {

struct GlyphInfo {
    float advance = 0;     // pixels the pen moves
    bool hasBitmap = false;
    int width = 0, height = 0;  // bitmap size in pixels
    int left = 0, top = 0;      // bitmap's top-left corner from the pen, pixels (top is above the baseline)
    int page = -1;              // atlas page of the bitmap
    Vector2 uvMin, uvMax;       // bitmap in the page (uv y up)
};

struct FontMetrics {
    float ascent = 0;      // baseline to top of the tallest glyph, pixels
    float descent = 0;     // baseline to the lowest point, pixels (negative)
    float lineHeight = 0;  // baseline to baseline
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The face of a style, opened once and shared.
    static std::shared_ptr<Font> Of(FontStyle style);
    static std::shared_ptr<Font> Default() { return Of(FontStyle::Regular); }
    static std::shared_ptr<Font> DefaultBold() { return Of(FontStyle::Bold); }
    static std::shared_ptr<Font> DefaultMonospace() { return Of(FontStyle::Monospace); }
    // Closes every face and forgets the atlases.
    static void Reset();

    // The face's file, and its name.
    const std::string& path() const { return path_; }
    const std::string& fileName() const { return fileName_; }
    // False when the face could not be opened: nothing draws, measures are estimates.
    bool available() const { return available_; }

    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 300;
    FontMetrics Metrics(int pixelSize);
    // A glyph at a size; with `rasterise` its bitmap is put into an atlas page too.
    const GlyphInfo& Glyph(char32_t codepoint, int pixelSize, bool rasterise);
    float Kerning(char32_t left, char32_t right, int pixelSize);

    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    explicit Font(std::string path);
    struct Size;
    Size& SizeAt(int pixelSize);
    void Rasterise(Size& size, char32_t codepoint, GlyphInfo& glyph);

    std::string path_;
    std::string fileName_;
    bool available_ = false;
    std::map<int, std::unique_ptr<Size>> sizes_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unique_ptr<ShelfPacker> packer_;
};

}  // namespace engine
