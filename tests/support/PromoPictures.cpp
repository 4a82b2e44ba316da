/*
 * Paints a road running to a hilly horizon, pixel by pixel, and encodes it as a PNG. A pixel's
 * colour depends only on its position as fractions of the width and height, the aspect ratio and
 * the chosen look, so the scene scales to any size. Layers go on back to front: sky, sun, ridge,
 * ground, road, and last the darkened edge.
 */
#include "support/PromoPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/storage/Png.h"

namespace testsupport {

namespace {

using engine::Color;

// Sun position and ridge height are fractions of the picture, measured from the left and the
// bottom; ridgeWaves is the number of sine periods across the width.
struct Look {
    Color skyLow, skyHigh, sun, ridge, ground, road, line;
    float sunX, sunY, ridgeHeight, ridgeWaves;
};

const Look kLooks[2] = {
    {Color::Hex(0xff9a5a), Color::Hex(0x3b2f6b), Color::Hex(0xffe3a1), Color::Hex(0x23264a), Color::Hex(0x1f5f7a),
     Color::Hex(0x30343d), Color::Hex(0xffd35c), 0.7f, 0.62f, 0.10f, 3.0f},
    {Color::Hex(0xcfe9ff), Color::Hex(0x3d7fd6), Color::Hex(0xfffbe8), Color::Hex(0xf2f6fb), Color::Hex(0x6c8aa3),
     Color::Hex(0x3a3f47), Color::Hex(0xf4f6fb), 0.25f, 0.8f, 0.22f, 2.0f},
};

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Color PixelAt(const Look& look, float u, float v, float aspect) {
    const float horizon = 0.42f;
    Color c = Color::Lerp(look.skyLow, look.skyHigh, Smooth(horizon, 1.0f, v));
    // The sun, with a soft glow.
    const float dx = (u - look.sunX) * aspect, dy = v - look.sunY;
    // The horizontal distance was scaled by the aspect ratio, which keeps the sun round in a wide
    // picture.
    const float d = std::sqrt(dx * dx + dy * dy);
    c = Color::Lerp(c, look.sun, 0.35f * (1.0f - Smooth(0.0f, 0.3f, d)));
    c = Color::Lerp(c, look.sun, 1.0f - Smooth(0.085f, 0.095f, d));
    // A ridge of hills along the horizon.
    const float ridge = horizon + look.ridgeHeight * (0.55f + 0.45f * std::sin(u * 6.2832f * look.ridgeWaves + 1.3f)) *
                                      (0.6f + 0.4f * std::sin(u * 17.0f));
    // Both sine factors stay positive, so the ridge never dips below the horizon. Its colour takes
    // on some of the low sky's towards its foot.
    if (v < ridge) c = Color::Lerp(look.ridge, look.skyLow, 0.25f * (ridge - v) / look.ridgeHeight);
    if (v < horizon) {
        c = Color::Lerp(look.ground, look.ridge, v / horizon * 0.4f);
        // The road narrows to a point on the horizon; a dashed line down its middle.
        const float depth = (horizon - v) / horizon;  // 0 at the horizon, 1 at the bottom
        // Half the road's width: 0.02 at the horizon, 0.23 midway, 0.44 at the bottom.
        const float half = 0.02f + 0.42f * depth;
        const float off = std::fabs(u - 0.5f);
        if (off < half) {
            c = look.road;
            // The reciprocal changes faster near the horizon, so dashes shorten with distance.
            // Depth 0.35 gives 2.5, a gap.
            const float dash = std::fmod(1.0f / (depth + 0.05f), 1.0f);
            if (off < 0.012f * (0.3f + depth) && dash < 0.5f) c = look.line;
            if (std::fabs(off - half * 0.94f) < 0.006f * (0.3f + depth)) c = look.line;
        }
    }
    // A darker edge all round.
    const float edge = std::min(std::min(u, 1.0f - u) * aspect, std::min(v, 1.0f - v));
    // Distances to the edge are in units of the height, so the dark border is equally thick on all
    // sides.
    return Color::Lerp(c * 0.55f, c, Smooth(0.0f, 0.08f, edge)).WithAlpha(1.0f);
}

// Clamping first keeps out-of-range colours from wrapping around in the byte.
std::uint8_t Byte(float x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::string PromoPicturePng(int width, int height, int theme) {
    // Any theme other than 1 gets the first look.
    const Look& look = kLooks[theme == 1 ? 1 : 0];
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sampled at pixel centres; row 0 is the bottom of the scene.
            const Color c = PixelAt(look, (static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                    (static_cast<float>(y) + 0.5f) / static_cast<float>(height), aspect);
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
            rgba[i] = Byte(c.r);
            rgba[i + 1] = Byte(c.g);
            rgba[i + 2] = Byte(c.b);
            rgba[i + 3] = 255;
        }
    }
    // An empty string means that encoding failed.
    return engine::Png::Encode(width, height, rgba, engine::Png::Alpha::Opaque).value_or(std::string());
}

}  // namespace testsupport
