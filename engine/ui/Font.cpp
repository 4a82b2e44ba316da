/*
 * Measures glyphs and packs their coverage into atlas textures, with one shared font per style.
 * Metrics, Glyph and Kerning all go through SizeAt, which opens a face for a pixel size on first
 * request; Glyph measures a codepoint once and calls Rasterise only on demand. The sizes of a font
 * share its pages and a single packer, which describes the last page only. Without a face the
 * measuring calls return estimates and nothing is rasterised.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kPageSize = 1024;

// Estimates when the face is missing, as fractions of the pixel size.
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackAscent = 0.93f;
constexpr float kFallbackDescent = -0.24f;
constexpr float kFallbackLineHeight = 1.17f;

// One font a style.
std::array<std::shared_ptr<Font>, 3>& Cache() {
    static std::array<std::shared_ptr<Font>, 3> cache;
    return cache;
}

// Faces already reported missing: the warning comes once per face, not once per text.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

// A page of white, fully transparent texels.
std::shared_ptr<Texture> NewPage(const std::string& fontName) {
    auto page = std::make_shared<Texture>(kPageSize, kPageSize, fontName + " glyphs");
    auto& px = page->mutablePixels();
    // Only alpha is cleared: bilinear sampling at a glyph's edge then blends towards transparent
    // white and does not darken the edge.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    page->filterMode = FilterMode::Bilinear;
    page->wrapMode = WrapMode::Clamp;
    page->mipmaps = false;
    return page;
}
}  // namespace

struct Font::Size {
    // Null when this size could not be opened; the code below tests it before each use.
    std::unique_ptr<FontFace> face;
    FontMetrics metrics;
    std::unordered_map<char32_t, GlyphInfo> glyphs;
};

Font::Font(std::string path) : path_(std::move(path)), fileName_(std::filesystem::path(path_).filename().string()) {
    // Probe the file once; every size opens its own face later.
    std::string error;
    available_ = FontLibrary::Shared().Open(path_, 16, FontHinting::Normal, error) != nullptr;
    // insert().second is true only the first time a path is added, so another font on the same
    // path stays quiet until Reset clears the set.
    if (!available_ && Reported().insert(path_).second)
        Log::Warning("The font '" + path_ + "' could not be opened (" + error + "); text will not draw");
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Of(FontStyle style) {
    // A reference into the cache, so filling it below stores the font. The style's value is the
    // index: a further style needs a larger array.
    std::shared_ptr<Font>& slot = Cache()[static_cast<std::size_t>(style)];
    if (!slot) slot.reset(new Font(FontLibrary::PathOf(style)));
    return slot;
}

void Font::Reset() {
    // Drops only the cache's share: a font still held elsewhere lives on with its pages, while the
    // next Of makes a new one.
    for (auto& font : Cache()) font.reset();
    Reported().clear();
}

Font::Size& Font::SizeAt(int pixelSize) {
    // Clamped before the lookup, so sizes 0 and 1 share one entry. The entries are held by
    // pointer, so the returned reference survives later insertions.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto& slot = sizes_[pixelSize];
    if (slot) return *slot;
    slot = std::make_unique<Size>();
    const float px = static_cast<float>(pixelSize);
    if (available_) {
        std::string error;
        slot->face = FontLibrary::Shared().Open(path_, pixelSize, FontHinting::Light, error);
    }
    if (slot->face) {
        slot->metrics = {static_cast<float>(slot->face->ascent()), static_cast<float>(slot->face->descent()),
                         static_cast<float>(slot->face->lineSkip())};
    } else {
        // At 100 pixels this gives an ascent of 93, a descent of -24 and a line height of 117.
        slot->metrics = {kFallbackAscent * px, kFallbackDescent * px, kFallbackLineHeight * px};
    }
    return *slot;
}

FontMetrics Font::Metrics(int pixelSize) { return SizeAt(pixelSize).metrics; }

const GlyphInfo& Font::Glyph(char32_t codepoint, int pixelSize, bool rasterise) {
    Size& size = SizeAt(pixelSize);
    // The entry is made and measured once; a later call with `rasterise` adds the bitmap to the
    // same entry. References to map elements survive rehashing, so returned glyphs stay valid as
    // others are added.
    auto [it, inserted] = size.glyphs.try_emplace(codepoint);
    GlyphInfo& g = it->second;
    if (inserted) {
        GlyphBox box;
        if (size.face && size.face->Glyph(codepoint, box)) {
            g.advance = static_cast<float>(box.advance);
        } else {
            // pixelSize is still the caller's value here, so it is clamped again: a request for
            // 500 advances 0.6 * 300 = 180.
            g.advance = kFallbackAdvance * static_cast<float>(std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
        }
    }
    // Page -1 means not tried yet. Page 0 without a bitmap means tried and blank, so test
    // hasBitmap before using page.
    if (rasterise && size.face && g.page < 0 && !g.hasBitmap) Rasterise(size, codepoint, g);
    return g;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    Size& size = SizeAt(pixelSize);
    if (!size.face) return 0.0f;
    return static_cast<float>(size.face->Kerning(left, right));
}

void Font::Rasterise(Size& size, char32_t codepoint, GlyphInfo& g) {
    // Marks the glyph as tried, so a blank glyph (space) is not rendered again.
    g.page = 0;
    CoverageImage ink;
    if (!size.face->DrawGlyph(codepoint, ink)) return;
    // Crop to the ink.
    int x0 = ink.width, x1 = -1, y0 = ink.height, y1 = -1;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.At(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // Without any ink x1 is still -1, and the glyph keeps its advance but gets no bitmap.
    if (x1 < x0) return;
    GlyphBox box;
    size.face->Glyph(codepoint, box);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (!packer_) {
        packer_ = std::make_unique<ShelfPacker>(kPageSize, kPageSize);
        pages_.push_back(NewPage(fileName_));
    }
    auto place = packer_->Insert(w, h);
    if (!place) {
        // The packer starts afresh for the new page. The full page stays in pages_, so the page
        // indexes of earlier glyphs remain right.
        packer_->Clear();
        pages_.push_back(NewPage(fileName_));
        place = packer_->Insert(w, h);
    }
    if (!place) return;
    Texture& page = *pages_.back();
    // Texture rows run bottom to top; the ink's top to bottom.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) page.SetPixel32(place->x + x, place->y + (h - 1 - y), 255, 255, 255, ink.At(x0 + x, y0 + y));
    page.Apply();
    g.page = static_cast<int>(pages_.size()) - 1;
    g.hasBitmap = true;
    g.width = w;
    g.height = h;
    // The ink's left edge is the pen, moved left by a negative left bearing; its row `ascent`
    // is the baseline.
    g.left = x0 + std::min(box.minX, 0);
    // With an ascent of 20 and the first inked row at 6, the top lies 14 pixels above the
    // baseline.
    g.top = size.face->ascent() - y0;
    const float inv = 1.0f / static_cast<float>(kPageSize);
    g.uvMin = {static_cast<float>(place->x) * inv, static_cast<float>(place->y) * inv};
    g.uvMax = {static_cast<float>(place->x + w) * inv, static_cast<float>(place->y + h) * inv};
}

}  // namespace engine
