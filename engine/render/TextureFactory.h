#pragma once
// Textures made in code: gradients, stripes, noise, road markings and glows. Every result is
// painted when its pixels are first used (Texture::Painted); the same arguments always give
// the same pixels.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct GradientStop {
    float position;  // 0..1
    Color color;
};

struct RoadMarkingStyle {
    int lanes = 2;
    Color asphalt = Color::Hex(0x3A3C3F);
    Color line = Color::Hex(0xE8E6DC);
    Color edgeLine = Color::Hex(0xE8E6DC);
    float lineWidth = 0.025f;   // of the texture's width
    float dashLength = 0.5f;    // of the texture's height that a lane divider is painted
    float edgeInset = 0.03f;    // of the width, from each side to the edge line
    float grain = 0.06f;        // strength of the asphalt's noise
    unsigned seed = 7;
};

class TextureFactory {
public:
    // Colours blended between stops from the bottom (0) to the top (1) row; stops need not be sorted.
    static std::shared_ptr<Texture> VerticalGradient(int width, int height, std::vector<GradientStop> stops);
    // The same from the left (0) to the right (1) column.
    static std::shared_ptr<Texture> HorizontalGradient(int width, int height, std::vector<GradientStop> stops);
    // From `inner` at the centre to `outer` at the edge of the inscribed circle and beyond,
    // falling off smoothly: glows, flares, soft dots.
    static std::shared_ptr<Texture> RadialGlow(int size, const Color& inner, const Color& outer);
    // Stripes `stripeWidth` pixels wide alternating a and b, running across (horizontal) or up
    // (vertical), or slanting at 45 degrees.
    enum class StripeDirection { Horizontal, Vertical, Diagonal };
    static std::shared_ptr<Texture> Stripes(int width, int height, const Color& a, const Color& b, int stripeWidth,
                                            StripeDirection direction);
    // Smooth value noise of a few octaves around `base`, each channel moved by up to ±variation;
    // `cells` is the number of noise cells across the texture (it tiles).
    static std::shared_ptr<Texture> Noise(int width, int height, const Color& base, float variation, int cells,
                                          unsigned seed);
    // A road surface seen from above (u across, v along the road, tiling along v): asphalt with
    // grain, solid edge lines and dashed lane dividers.
    static std::shared_ptr<Texture> RoadMarkings(int width, int height, const RoadMarkingStyle& style);

    // A picture decoded from PNG bytes (at most Png::kMaxSide pixels a side), clamped at its
    // edges, without mipmaps; null when the bytes are not such a picture.
    static std::shared_ptr<Texture> FromPng(std::string_view bytes, std::string name = "picture");

    // Smooth tileable value noise in 0..1 at (x, y) on a grid of `cells` per unit (tests, meshes).
    static float ValueNoise(float x, float y, int cells, unsigned seed);
};

}  // namespace engine
