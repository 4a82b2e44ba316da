// The engine's font library on SDL2_ttf (FreeType underneath). The library starts once, on
// first use, and stays up for the rest of the process: faces that text components still hold
// when the engine resets close safely whenever they go.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// Only the alpha of what is drawn is kept, so the colour itself does not matter; its full alpha
// leaves the coverage unscaled.
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Copies the alpha of a drawn surface (SDL_ttf draws ARGB) and frees the surface.
bool TakeCoverage(SDL_Surface* drawn, CoverageImage& out) {
    // Null means that SDL_ttf could not draw; `out` is left as it was.
    if (drawn == nullptr) return false;
    SDL_Surface* argb = drawn;
    if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        // Freed before the check, so that a failed conversion does not leak the original.
        SDL_FreeSurface(drawn);
        if (argb == nullptr) return false;
    }
    out.width = argb->w;
    out.height = argb->h;
    out.alpha.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them, while `out` is packed:
        // with a width of 5 and a pitch of 32, row 2 is read from byte 64 and written from index
        // 10.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::uint8_t* into = out.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w);
        // Alpha is the top byte of an ARGB8888 pixel: 0x80FFFFFF gives 128.
        for (int x = 0; x < argb->w; ++x) into[x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

// Owns the font and closes it once, in the destructor, hence no copies. SDL_ttf must still be up
// at that point, so the library is not shut down here.
class TrueTypeFace final : public FontFace {
public:
    explicit TrueTypeFace(TTF_Font* font) : font_(font) {}
    ~TrueTypeFace() override { TTF_CloseFont(font_); }
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;

    int ascent() const override { return TTF_FontAscent(font_); }
    int descent() const override { return TTF_FontDescent(font_); }
    int lineSkip() const override { return TTF_FontLineSkip(font_); }

    bool Glyph(char32_t codepoint, GlyphBox& box) const override {
        return TTF_GlyphMetrics32(font_, codepoint, &box.minX, &box.maxX, &box.minY, &box.maxY, &box.advance) == 0;
    }

    int Kerning(char32_t left, char32_t right) const override {
        return TTF_GetFontKerningSizeGlyphs32(font_, left, right);
    }

    bool DrawGlyph(char32_t codepoint, CoverageImage& out) const override {
        return TakeCoverage(TTF_RenderGlyph32_Blended(font_, codepoint, kWhite), out);
    }

    bool DrawLines(std::string_view utf8, TextAlignment alignment, CoverageImage& out) const override {
        // The alignment is state of the font, so it is set before each drawing rather than once; a
        // value other than Left and Center is taken as right.
        TTF_SetFontWrappedAlign(font_, alignment == TextAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                       : alignment == TextAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                            : TTF_WRAPPED_ALIGN_RIGHT);
        // A string_view need not end in a null character, which the C call requires.
        const std::string text(utf8);
        // Wrapped at the line breaks only.
        return TakeCoverage(TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), kWhite, 0), out);
    }

private:
    TTF_Font* font_;
};

class TrueTypeFontLibrary final : public FontLibrary {
public:
    bool Start(std::string& error) override {
        // TTF_Init counts its calls, so this check keeps Open from raising the count with each
        // face.
        if (TTF_WasInit() > 0) return true;
        if (TTF_Init() == 0) return true;
        error = TTF_GetError();
        return false;
    }

    std::unique_ptr<FontFace> Open(const std::string& path, int pixelSize, FontHinting hinting,
                                   std::string& error) override {
        // Open starts the library itself, so callers need not call Start first.
        if (!Start(error)) return nullptr;
        TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
        if (font == nullptr) {
            error = TTF_GetError();
            return nullptr;
        }
        // Other hinting values leave the font at SDL_ttf's default.
        if (hinting == FontHinting::Light) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        return std::make_unique<TrueTypeFace>(font);
    }
};

}  // namespace

FontLibrary& FontLibrary::Shared() {
    // Never freed: faces may close during static destruction at exit.
    static auto* library = new TrueTypeFontLibrary();
    return *library;
}

}  // namespace engine
