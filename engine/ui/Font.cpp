#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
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

std::map<std::string, std::shared_ptr<Font>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>> cache;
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
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    page->filterMode = FilterMode::Bilinear;
    page->wrapMode = WrapMode::Clamp;
    page->mipmaps = false;
    return page;
}

bool EnsureLibrary() {
    if (TTF_WasInit() > 0) return true;
    return TTF_Init() == 0;
}
}  // namespace

struct Font::Size {
    TTF_Font* face = nullptr;
    FontMetrics metrics;
    std::unordered_map<char32_t, GlyphInfo> glyphs;
    ~Size() {
        if (face != nullptr && TTF_WasInit() > 0) TTF_CloseFont(face);
    }
};

Font::Font(std::string fileName) : fileName_(std::move(fileName)) {
    const std::string path = directory + "/" + fileName_;
    bool ok = EnsureLibrary();
    if (ok) {
        // Probe the file once; every size opens its own face later.
        TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
        ok = probe != nullptr;
        if (probe != nullptr) TTF_CloseFont(probe);
    }
    available_ = ok;
    if (!ok && Reported().insert(path).second)
        Log::Warning("The font '" + path + "' could not be opened (" + TTF_GetError() + "); text will not draw");
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& fileName) {
    auto& cache = Cache();
    auto it = cache.find(fileName);
    if (it != cache.end()) return it->second;
    std::shared_ptr<Font> font(new Font(fileName));
    cache.emplace(fileName, font);
    return font;
}

std::shared_ptr<Font> Font::Default() { return Load(kDefaultFile); }
std::shared_ptr<Font> Font::DefaultBold() { return Load(kBoldFile); }
std::shared_ptr<Font> Font::DefaultMonospace() { return Load(kMonospaceFile); }

void Font::Reset() {
    Cache().clear();
    Reported().clear();
    directory = "/usr/share/fonts/truetype/dejavu";
}

Font::Size& Font::SizeAt(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto& slot = sizes_[pixelSize];
    if (slot) return *slot;
    slot = std::make_unique<Size>();
    const float px = static_cast<float>(pixelSize);
    if (available_) slot->face = TTF_OpenFont((directory + "/" + fileName_).c_str(), pixelSize);
    if (slot->face != nullptr) {
        TTF_SetFontHinting(slot->face, TTF_HINTING_LIGHT);
        slot->metrics = {static_cast<float>(TTF_FontAscent(slot->face)), static_cast<float>(TTF_FontDescent(slot->face)),
                         static_cast<float>(TTF_FontLineSkip(slot->face))};
    } else {
        slot->metrics = {kFallbackAscent * px, kFallbackDescent * px, kFallbackLineHeight * px};
    }
    return *slot;
}

FontMetrics Font::Metrics(int pixelSize) { return SizeAt(pixelSize).metrics; }

const GlyphInfo& Font::Glyph(char32_t codepoint, int pixelSize, bool rasterise) {
    Size& size = SizeAt(pixelSize);
    auto [it, inserted] = size.glyphs.try_emplace(codepoint);
    GlyphInfo& g = it->second;
    if (inserted) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (size.face != nullptr && TTF_GlyphMetrics32(size.face, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
            g.advance = static_cast<float>(advance);
        } else {
            g.advance = kFallbackAdvance * static_cast<float>(std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
        }
    }
    if (rasterise && size.face != nullptr && g.page < 0 && !g.hasBitmap) Rasterise(size, codepoint, g);
    return g;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    Size& size = SizeAt(pixelSize);
    if (size.face == nullptr) return 0.0f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(size.face, left, right));
}

void Font::Rasterise(Size& size, char32_t codepoint, GlyphInfo& g) {
    // Marks the glyph as tried, so a blank glyph (space) is not rendered again.
    g.page = 0;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(size.face, codepoint, white);
    if (surface == nullptr) return;
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (argb == nullptr) return;
    }
    SDL_LockSurface(argb);
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // Crop to the ink.
    int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(size.face, codepoint, &minx, &maxx, &miny, &maxy, &advance);
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        if (!packer_) {
            packer_ = std::make_unique<ShelfPacker>(kPageSize, kPageSize);
            pages_.push_back(NewPage(fileName_));
        }
        auto place = packer_->Insert(w, h);
        if (!place) {
            packer_->Clear();
            pages_.push_back(NewPage(fileName_));
            place = packer_->Insert(w, h);
        }
        if (place) {
            Texture& page = *pages_.back();
            // Texture rows run bottom to top; the surface's top to bottom.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    page.SetPixel32(place->x + x, place->y + (h - 1 - y), 255, 255, 255, alphaAt(x0 + x, y0 + y));
            page.Apply();
            g.page = static_cast<int>(pages_.size()) - 1;
            g.hasBitmap = true;
            g.width = w;
            g.height = h;
            // The surface's left edge is the pen, moved left by a negative left bearing; its
            // row `ascent` is the baseline.
            g.left = x0 + std::min(minx, 0);
            g.top = TTF_FontAscent(size.face) - y0;
            const float inv = 1.0f / static_cast<float>(kPageSize);
            g.uvMin = {static_cast<float>(place->x) * inv, static_cast<float>(place->y) * inv};
            g.uvMax = {static_cast<float>(place->x + w) * inv, static_cast<float>(place->y + h) * inv};
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

}  // namespace engine
