#pragma once
// A texture made in code: RGBA, 8 bits a channel, rows bottom to top. The desktop renderer
// uploads it on first use and again whenever `version` changes; headless runs only keep pixels.
// A painted texture (Painted) makes its pixels when they are first read or written: a run that
// never draws it never pays for them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture {
public:
    Texture(int width, int height, std::string name = "texture");

    using Painter = std::function<void(Texture&)>;
    // A texture whose pixels `paint` makes, on their first use. Painting is not a change: the
    // version stays as it was.
    static std::shared_ptr<Texture> Painted(int width, int height, std::string name, Painter paint);
    // Paints more over the pixels: at once when they exist, else after the painting still due.
    void ThenPaint(Painter paint);
    // Whether the pixels exist yet.
    bool painted() const { return painters_.empty(); }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;
    bool mipmaps = true;

    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    // Writes a pixel given as 8-bit channels.
    void SetPixel32(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void Fill(const Color& c);
    // After writing pixels: marks the texture for upload.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }
    const std::vector<std::uint8_t>& pixels() const {
        Paint();
        return pixels_;
    }
    std::vector<std::uint8_t>& mutablePixels() {
        Paint();
        return pixels_;
    }

    // A 1x1 opaque white texture shared by everything drawn without one.
    static std::shared_ptr<Texture> White();

private:
    // Makes the pixels if they are still due (they are made once, however they are first used).
    void Paint() const {
        if (!painters_.empty()) RunPainters();
    }
    void RunPainters() const;

    int width_, height_;
    std::string name_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::vector<Painter> painters_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
