/*
 * Draws text into textures, keeping the open faces and the finished results in one shared state.
 * Render tries the cache first, then gets the face for the size, draws the ink and turns it into a
 * white texture. A failure to start the library or open a face stops further attempts until Reset.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

constexpr std::size_t kCacheLimit = 256;

struct State {
    bool failed = false;  // the face could not be opened: warned once
    std::map<int, std::unique_ptr<FontFace>> faces;
    std::map<std::tuple<std::string, int, int>, RenderedText> cache;
};

State& S() {
    static State s;
    return s;
}

const FontFace* FaceOfSize(int size) {
    State& s = S();
    // One failure blocks all sizes, even those whose face is already open.
    if (s.failed) return nullptr;
    if (auto it = s.faces.find(size); it != s.faces.end()) return it->second.get();
    FontLibrary& library = FontLibrary::Shared();
    std::string error;
    if (!library.Start(error)) {
        s.failed = true;
        Log::Warning("Text cannot be drawn: the font library did not start: " + error);
        return nullptr;
    }
    const std::string path = FontLibrary::PathOf(FontStyle::Regular);
    std::unique_ptr<FontFace> face = library.Open(path, size, FontHinting::Normal, error);
    if (!face) {
        s.failed = true;
        Log::Warning("Text will not be drawn: cannot open the font '" + path + "': " + error);
        return nullptr;
    }
    return s.faces.emplace(size, std::move(face)).first->second.get();
}

std::shared_ptr<Texture> ToTexture(const CoverageImage& ink) {
    auto t = std::make_shared<Texture>(ink.width, ink.height, "text");
    t->wrapMode = WrapMode::Clamp;
    t->mipmaps = false;
    // The ink runs top to bottom, textures bottom to top.
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) t->SetPixel32(x, ink.height - 1 - y, 255, 255, 255, ink.At(x, y));
    t->Apply();
    return t;
}

}  // namespace

// Probes with one ordinary size; the face it opens stays in the map for later use by Render.
bool TextRasterizer::FontAvailable() { return FaceOfSize(32) != nullptr; }

RenderedText TextRasterizer::Render(std::string_view text, int pixelSize, TextAlignment alignment) {
    // Clamped before the key is built, so sizes 600 and 512 share one cache entry.
    pixelSize = std::clamp(pixelSize, 4, 512);
    State& s = S();
    auto key = std::make_tuple(std::string(text), pixelSize, static_cast<int>(alignment));
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;

    RenderedText out;
    const FontFace* face = FaceOfSize(pixelSize);
    if (face == nullptr) return out;
    out.lineHeight = face->lineSkip();
    // "a\nb" has one newline and so two lines; a newline at the end counts an empty last line.
    out.lines = text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // Text made only of newlines keeps its line count and height but gets no texture.
    if (!text.empty() && text.find_first_not_of('\n') != std::string_view::npos) {
        CoverageImage ink;
        if (face->DrawLines(text, alignment, ink)) out.texture = ToTexture(ink);
    }
    // A full cache is emptied whole rather than by age. Textures that callers still hold live on
    // through their shared pointers.
    if (s.cache.size() >= kCacheLimit) s.cache.clear();
    s.cache.emplace(std::move(key), out);
    return out;
}

void TextRasterizer::Reset() {
    State& s = S();
    s.cache.clear();
    s.faces.clear();
    s.failed = false;
}

}  // namespace engine
