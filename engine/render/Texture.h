#pragma once
// A texture made in code: RGBA, 8 bits a channel, rows bottom to top. The desktop renderer
// uploads it on first use and again whenever `version` changes; headless runs only keep pixels.
#include <cstdint>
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
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& mutablePixels() { return pixels_; }

    // A 1x1 opaque white texture shared by everything drawn without one.
    static std::shared_ptr<Texture> White();

private:
    int width_, height_;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
