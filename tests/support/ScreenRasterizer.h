#pragma once
// A small software rasteriser for the screen draw list: triangles with affine texture
// coordinates, point or bilinear sampling (clamped or repeated, as each texture says),
// vertex colours multiplying the texture, batch effects (greyscale, shine), straight-alpha
// "over" blending and clip rectangles.
// Lets tests look at UI pixels without a window, and serves as the reference the desktop
// renderer's output is compared with.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ScreenDrawList.h"

namespace testsupport {

class RasterImage {
public:
    RasterImage(int width, int height, engine::Color clear);
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel (x, y) with the origin at the bottom-left, like screen coordinates.
    engine::Color At(int x, int y) const;
    engine::Color& Ref(int x, int y) { return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]; }
    // Writes an 8-bit RGBA PNG (top row first, as image viewers expect). False on failure.
    bool WritePng(const std::string& path) const;

private:
    int width_, height_;
    std::vector<engine::Color> pixels_;
};

class ScreenRasterizer {
public:
    static void Draw(const engine::ScreenDrawList& list, RasterImage& target);
    static engine::Color Sample(const engine::Texture& texture, engine::Vector2 uv);
};

}  // namespace testsupport
