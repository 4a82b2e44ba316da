#include "engine/render/TextRasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::size_t kCacheLimit = 256;

struct State {
    bool ttfReady = false;
    bool failed = false;  // the font could not be opened: warned once
    std::map<int, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int>, RenderedText> cache;
};

State& S() {
    static State s;
    return s;
}

TTF_Font* FontOfSize(int size) {
    State& s = S();
    if (s.failed) return nullptr;
    if (auto it = s.fonts.find(size); it != s.fonts.end()) return it->second;
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            s.failed = true;
            Log::Warning(std::string("Text cannot be drawn: the font library did not start: ") + TTF_GetError());
            return nullptr;
        }
        s.ttfReady = true;
    }
    const std::string path = TextRasterizer::FontPath();
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) {
        s.failed = true;
        Log::Warning("Text will not be drawn: cannot open the font '" + path + "': " + TTF_GetError());
        return nullptr;
    }
    s.fonts[size] = font;
    return font;
}

std::shared_ptr<Texture> ToTexture(SDL_Surface* rendered) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return nullptr;
    auto t = std::make_shared<Texture>(rgba->w, rgba->h, "text");
    t->wrapMode = WrapMode::Clamp;
    t->mipmaps = false;
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Surfaces run top to bottom, textures bottom to top.
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) t->SetPixel32(x, rgba->h - 1 - y, 255, 255, 255, row[x * 4 + 3]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    t->Apply();
    return t;
}

}  // namespace

std::string TextRasterizer::FontPath() {
    if (!fontPathOverride.empty()) return fontPathOverride;
    if (const char* env = std::getenv(kFontPathVariable); env != nullptr && *env != '\0') return env;
    return kDefaultFontPath;
}

bool TextRasterizer::FontAvailable() { return FontOfSize(32) != nullptr; }

RenderedText TextRasterizer::Render(std::string_view text, int pixelSize, TextAlignment alignment) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    State& s = S();
    auto key = std::make_tuple(std::string(text), pixelSize, static_cast<int>(alignment));
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;

    RenderedText out;
    TTF_Font* font = FontOfSize(pixelSize);
    if (font == nullptr) return out;
    out.lineHeight = TTF_FontLineSkip(font);
    out.lines = text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (!text.empty() && text.find_first_not_of('\n') != std::string_view::npos) {
        TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : alignment == TextAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                           : TTF_WRAPPED_ALIGN_RIGHT);
        const std::string copy(text);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (surface != nullptr) {
            out.texture = ToTexture(surface);
            SDL_FreeSurface(surface);
        }
    }
    if (s.cache.size() >= kCacheLimit) s.cache.clear();
    s.cache.emplace(std::move(key), out);
    return out;
}

void TextRasterizer::Reset() {
    State& s = S();
    s.cache.clear();
    for (auto& [size, font] : s.fonts) TTF_CloseFont(font);
    s.fonts.clear();
    if (s.ttfReady) TTF_Quit();
    s.ttfReady = false;
    s.failed = false;
    fontPathOverride.clear();
}

}  // namespace engine
