/*
 * Turns a screen draw list into pixels on the CPU, with y running upwards from the bottom row.
 * Draw walks the batches in list order, so later ones blend over earlier ones, and hands each
 * group of three vertices to DrawTriangle. For each covered pixel centre that function
 * interpolates texture coordinates and colour, samples the texture, applies the batch's effect and
 * blends the result into the image. The finished image can be read pixel by pixel or written as a
 * PNG.
 */
#include "support/ScreenRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "engine/storage/Png.h"

namespace testsupport {

using engine::Color;
using engine::ScreenVertex;
using engine::Texture;
using engine::Vector2;

RasterImage::RasterImage(int width, int height, Color clear)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), clear) {}

// Coordinates outside the image read the nearest edge pixel, so the image must be at least 1 x 1.
// Ref does no such clamping.
Color RasterImage::At(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

bool RasterImage::WritePng(const std::string& path) const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u);
    // Adding 0.5 rounds to the nearest step, as the cast alone would cut off: 0.5 becomes 127.5 +
    // 0.5 = 128. Values outside 0 to 1 are clamped first.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        rgba[i * 4u + 0] = byte(c.r);
        rgba[i * 4u + 1] = byte(c.g);
        rgba[i * 4u + 2] = byte(c.b);
        rgba[i * 4u + 3] = byte(c.a);
    }
    const std::optional<std::string> png = engine::Png::Encode(width_, height_, rgba, engine::Png::Alpha::Keep);
    if (!png) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(png->data(), 1, png->size(), f) == png->size();
    // The close comes first in the test so that the file is closed even after a short write. Its
    // result counts too, since buffered bytes may only reach the disk then.
    return std::fclose(f) == 0 && written;
}

namespace {

int Wrap(int i, int n, bool repeat) {
    if (repeat) {
        i %= n;
        // The remainder of a negative number is negative or zero in C++: with n = 4, index -1
        // gives -1 and is moved to 3.
        return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
}

// The batch's effect on one pixel, as the desktop renderer's program applies it.
Color Effect(Color c, const engine::ScreenEffect& fx, Vector2 p) {
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    c = {c.r + (grey - c.r) * fx.greyscale, c.g + (grey - c.g) * fx.greyscale, c.b + (grey - c.b) * fx.greyscale, c.a};
    if (fx.shine && fx.shineColor.a > 0.0f) {
        const float d = std::fabs(p.x * fx.shineNormal.x + p.y * fx.shineNormal.y - fx.shineOffset);
        // The lower bound keeps a half width of zero from dividing by zero.
        const float t = std::clamp(d / std::max(fx.shineHalfWidth, 1e-6f), 0.0f, 1.0f);
        // A smooth falloff: full light on the line (t = 0), half at t = 0.5 (0.25 * 2 = 0.5), none
        // from the half width outwards.
        const float light = fx.shineColor.a * (1.0f - t * t * (3.0f - 2.0f * t));
        c = {std::min(1.0f, c.r + fx.shineColor.r * light), std::min(1.0f, c.g + fx.shineColor.g * light),
             std::min(1.0f, c.b + fx.shineColor.b * light), c.a};
    }
    return c;
}

// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to
// b. For (0,0), (4,0), (0,4) it is 16.
float Edge(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Pixels on an edge shared by two triangles belong to one of them only: left edges and
// horizontal top edges (for counter-clockwise triangles) are in.
bool TopLeft(Vector2 a, Vector2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; }

void DrawTriangle(const ScreenVertex& v0, const ScreenVertex& v1In, const ScreenVertex& v2In, const Texture* tex,
                  const engine::ScreenBatch& batch, RasterImage& img) {
    ScreenVertex v1 = v1In, v2 = v2In;
    float area = Edge(v0.position, v1.position, v2.position);
    if (area == 0.0f) return;
    // Either winding is drawn: swapping two whole vertices makes the triangle counter-clockwise,
    // which the inside tests and TopLeft rely on.
    if (area < 0.0f) {
        std::swap(v1, v2);
        area = -area;
    }
    float minX = std::min({v0.position.x, v1.position.x, v2.position.x});
    float maxX = std::max({v0.position.x, v1.position.x, v2.position.x});
    float minY = std::min({v0.position.y, v1.position.y, v2.position.y});
    float maxY = std::max({v0.position.y, v1.position.y, v2.position.y});
    if (batch.clip) {
        minX = std::max(minX, batch.clipRect.x);
        minY = std::max(minY, batch.clipRect.y);
        maxX = std::min(maxX, batch.clipRect.x + batch.clipRect.width);
        maxY = std::min(maxY, batch.clipRect.y + batch.clipRect.height);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(img.width() - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(img.height() - 1, static_cast<int>(std::ceil(maxY)));
    const bool tl0 = TopLeft(v1.position, v2.position), tl1 = TopLeft(v2.position, v0.position),
               tl2 = TopLeft(v0.position, v1.position);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The box above was rounded outwards to whole pixels, so the clip is tested again at
            // the centre: a clip starting at x = 10.7 lets column 10 into the box, but its centre
            // 10.5 is rejected.
            if (batch.clip && (p.x < batch.clipRect.x || p.y < batch.clipRect.y || p.x > batch.clipRect.x + batch.clipRect.width ||
                               p.y > batch.clipRect.y + batch.clipRect.height))
                continue;
            const float w0 = Edge(v1.position, v2.position, p), w1 = Edge(v2.position, v0.position, p),
                        w2 = Edge(v0.position, v1.position, p);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if ((w0 == 0 && !tl0) || (w1 == 0 && !tl1) || (w2 == 0 && !tl2)) continue;
            // Each weight comes from the edge opposite its vertex, and the three add up to 1. With
            // area 16, w0 = 8 gives the first vertex a share of 0.5.
            const float b0 = w0 / area, b1 = w1 / area, b2 = w2 / area;
            const Vector2 uv = v0.uv * b0 + v1.uv * b1 + v2.uv * b2;
            const Color vc = v0.color * b0 + v1.color * b1 + v2.color * b2;
            const Color src = Effect((tex ? ScreenRasterizer::Sample(*tex, uv) : Color::White()) * vc, batch.effect, p);
            Color& dst = img.Ref(x, y);
            const float a = std::clamp(src.a, 0.0f, 1.0f);
            dst = {src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a), a + dst.a * (1 - a)};
        }
}

}  // namespace

// Texel centres lie at half coordinates, so bilinear sampling shifts by 0.5 first. In a texture 4
// wide, u = 0.5 gives 2 - 0.5 = 1.5, an even mix of texels 1 and 2; point sampling takes texel 2.
Color ScreenRasterizer::Sample(const Texture& t, Vector2 uv) {
    const bool repeat = t.wrapMode == engine::WrapMode::Repeat;
    const float fx = uv.x * static_cast<float>(t.width()), fy = uv.y * static_cast<float>(t.height());
    if (t.filterMode == engine::FilterMode::Point)
        return t.GetPixel(Wrap(static_cast<int>(std::floor(fx)), t.width(), repeat), Wrap(static_cast<int>(std::floor(fy)), t.height(), repeat));
    const float sx = fx - 0.5f, sy = fy - 0.5f;
    const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
    const float tx = sx - static_cast<float>(ix), ty = sy - static_cast<float>(iy);
    auto px = [&](int x, int y) { return t.GetPixel(Wrap(x, t.width(), repeat), Wrap(y, t.height(), repeat)); };
    const Color c00 = px(ix, iy), c10 = px(ix + 1, iy), c01 = px(ix, iy + 1), c11 = px(ix + 1, iy + 1);
    return (c00 * (1 - tx) + c10 * tx) * (1 - ty) + (c01 * (1 - tx) + c11 * tx) * ty;
}

void ScreenRasterizer::Draw(const engine::ScreenDrawList& list, RasterImage& target) {
    for (const auto& batch : list.batches()) {
        const Texture* tex = batch.texture.get();
        // Vertices left over after the last full triangle are ignored: 7 vertices draw two
        // triangles.
        for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3)
            DrawTriangle(batch.vertices[i], batch.vertices[i + 1], batch.vertices[i + 2], tex, batch, target);
    }
}

}  // namespace testsupport
