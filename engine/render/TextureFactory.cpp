/*
 * Makes gradient, glow, stripe, noise and road textures from formulas, and textures from PNG
 * bytes. The generated ones hand Texture::Painted a painter that holds its parameters by value, so
 * it can run long after the caller's arguments are gone. Road markings paint noise first and blend
 * lines over it, and the noise is a sum of ValueNoise octaves built on hashed lattice points.
 * FromPng decodes at once and may return null.
 */
#include "engine/render/TextureFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/storage/Png.h"

namespace engine {

namespace {

// Needs the stops in ascending order. Outside their range the nearest end colour holds; between
// stops at 0.2 and 0.6, t = 0.3 gives k = 0.25. Two stops at one position make a hard edge.
Color SampleStops(const std::vector<GradientStop>& stops, float t) {
    if (stops.empty()) return Color::White();
    if (t <= stops.front().position) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].position) {
            const float span = stops[i].position - stops[i - 1].position;
            const float k = span > 0.0f ? (t - stops[i - 1].position) / span : 1.0f;
            return Color::Lerp(stops[i - 1].color, stops[i].color, k);
        }
    }
    return stops.back().color;
}

std::shared_ptr<Texture> Gradient(int width, int height, std::vector<GradientStop> stops, bool vertical) {
    // Stable, so stops at the same position keep the caller's order, which decides the colour on
    // each side of a hard edge.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.position < b.position; });
    auto t = Texture::Painted(width, height, vertical ? "vertical gradient" : "horizontal gradient",
                              [stops = std::move(stops), vertical](Texture& t) {
                                  const int steps = vertical ? t.height() : t.width();
                                  for (int i = 0; i < steps; ++i) {
                                      // Dividing by steps - 1 puts the first and last lines
                                      // exactly on 0 and 1: five lines sample 0, 0.25, 0.5, 0.75
                                      // and 1. A single line samples 0.
                                      const float at = steps > 1 ? static_cast<float>(i) / static_cast<float>(steps - 1) : 0.0f;
                                      const Color c = SampleStops(stops, at);
                                      if (vertical) {
                                          for (int x = 0; x < t.width(); ++x) t.SetPixel(x, i, c);
                                      } else {
                                          for (int y = 0; y < t.height(); ++y) t.SetPixel(i, y, c);
                                      }
                                  }
                              });
    // With repeat, filtering at one end would blend in the colour of the other.
    t->wrapMode = WrapMode::Clamp;
    return t;
}

// Mixes in unsigned arithmetic, which wraps on overflow, so the same point and seed give the same
// value on each call. Using seed + 1 keeps seed 0 from dropping its term.
std::uint32_t Hash(int x, int y, unsigned seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      (seed + 1u) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

float Lattice(int x, int y, int cells, unsigned seed) {
    // % keeps the sign in C++, so the second step is needed: with 4 cells, -1 becomes 3. Wrapping
    // both coordinates is what makes the noise tile.
    const int wx = ((x % cells) + cells) % cells, wy = ((y % cells) + cells) % cells;
    return static_cast<float>(Hash(wx, wy, seed) & 0xFFFFu) / 65535.0f;
}

}  // namespace

// Repeats every 1 in x and y. With 4 cells, x = 0.3 lies 0.2 of the way from lattice column 1 to
// column 2.
float TextureFactory::ValueNoise(float x, float y, int cells, unsigned seed) {
    cells = std::max(1, cells);
    const float fx = x * static_cast<float>(cells), fy = y * static_cast<float>(cells);
    // floor, not a plain cast, so negative coordinates also go to the lattice point below them.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    // Easing the weights flattens the slope at the lattice points, where straight blending would
    // show creases.
    const float tx = Mathf::SmoothStep(0, 1, fx - static_cast<float>(ix));
    const float ty = Mathf::SmoothStep(0, 1, fy - static_cast<float>(iy));
    const float a = Lattice(ix, iy, cells, seed), b = Lattice(ix + 1, iy, cells, seed);
    const float c = Lattice(ix, iy + 1, cells, seed), d = Lattice(ix + 1, iy + 1, cells, seed);
    return Mathf::LerpUnclamped(Mathf::LerpUnclamped(a, b, tx), Mathf::LerpUnclamped(c, d, tx), ty);
}

std::shared_ptr<Texture> TextureFactory::VerticalGradient(int width, int height, std::vector<GradientStop> stops) {
    return Gradient(width, height, std::move(stops), true);
}

std::shared_ptr<Texture> TextureFactory::HorizontalGradient(int width, int height, std::vector<GradientStop> stops) {
    return Gradient(width, height, std::move(stops), false);
}

std::shared_ptr<Texture> TextureFactory::RadialGlow(int size, const Color& inner, const Color& outer) {
    auto t = Texture::Painted(size, size, "glow", [inner, outer](Texture& t) {
        const float half = static_cast<float>(t.width()) * 0.5f;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                // Measured at pixel centres to keep the glow symmetric: a size of 4 gives -0.75,
                // -0.25, 0.25 and 0.75.
                const float dx = (static_cast<float>(x) + 0.5f - half) / half;
                const float dy = (static_cast<float>(y) + 0.5f - half) / half;
                // Corners lie beyond the circle; without the cap, pow would get a negative base
                // with a fractional exponent and return NaN.
                const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                // A bright core with a long soft tail.
                const float k = std::pow(1.0f - r, 2.2f);
                t.SetPixel(x, y, Color::Lerp(outer, inner, k));
            }
    });
    t->wrapMode = WrapMode::Clamp;
    return t;
}

std::shared_ptr<Texture> TextureFactory::Stripes(int width, int height, const Color& a, const Color& b, int stripeWidth,
                                                 StripeDirection direction) {
    // Zero would divide by zero in the painter.
    stripeWidth = std::max(1, stripeWidth);
    return Texture::Painted(width, height, "stripes", [a, b, stripeWidth, direction](Texture& t) {
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                const int along = direction == StripeDirection::Horizontal ? y
                                  : direction == StripeDirection::Vertical ? x
                                                                           : x + y;
                // A width of 4 gives a for 0 to 3, b for 4 to 7, then a again. Repeats join
                // without a seam when the size along the pattern is a multiple of twice the stripe
                // width.
                t.SetPixel(x, y, (along / stripeWidth) % 2 == 0 ? a : b);
            }
    });
}

namespace {

void PaintRoadMarkings(Texture& texture, const RoadMarkingStyle& style);

void PaintNoise(Texture& tex, const Color& base, float variation, int cells, unsigned seed) {
    Texture* t = &tex;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            // u and v stop short of 1, the point where the next repeat starts, so the first column
            // is not doubled at the seam.
            const float u = static_cast<float>(x) / static_cast<float>(t->width());
            const float v = static_cast<float>(y) / static_cast<float>(t->height());
            float n = 0.0f, amplitude = 0.5f, total = 0.0f;
            for (int octave = 0; octave < 3; ++octave) {
                // From 16 cells the octaves use 16, 32 and 64, weighted 0.5, 0.25 and 0.125. Whole
                // cell counts let each octave tile, and separate seeds keep their lattices from
                // matching.
                n += TextureFactory::ValueNoise(u, v, cells << octave, seed + static_cast<unsigned>(octave)) * amplitude;
                total += amplitude;
                amplitude *= 0.5f;
            }
            // Dividing by total brings the sum back to 0..1, then to -variation..variation: 0.75
            // with a variation of 0.1 shifts by 0.05. All three channels move together, and
            // SetPixel clamps what leaves the range.
            const float shift = (n / total * 2.0f - 1.0f) * variation;
            t->SetPixel(x, y, {base.r + shift, base.g + shift, base.b + shift, base.a});
        }
}

}  // namespace

std::shared_ptr<Texture> TextureFactory::Noise(int width, int height, const Color& base, float variation, int cells,
                                               unsigned seed) {
    return Texture::Painted(width, height, "noise",
                            [base, variation, cells, seed](Texture& t) { PaintNoise(t, base, variation, cells, seed); });
}

std::shared_ptr<Texture> TextureFactory::RoadMarkings(int width, int height, const RoadMarkingStyle& style) {
    return Texture::Painted(width, height, "road markings", [style](Texture& texture) { PaintRoadMarkings(texture, style); });
}

namespace {

void PaintRoadMarkings(Texture& texture, const RoadMarkingStyle& style) {
    Texture* t = &texture;
    // Must come first, because the lines blend with the pixels already there.
    PaintNoise(*t, style.asphalt, style.grain, 16, style.seed);
    const int lanes = std::max(1, style.lanes);
    const float w = static_cast<float>(t->width());
    // At least half a pixel, so a thin line on a small texture does not fade away.
    const float halfLine = std::max(0.5f, style.lineWidth * w * 0.5f);
    auto paint = [&](float centreX, const Color& c, bool dashed) {
        for (int y = 0; y < t->height(); ++y) {
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(t->height());
            // One dash fills the lower part of each repeat: a dashLength of 0.4 on 100 rows paints
            // rows 0 to 39.
            if (dashed && v > style.dashLength) continue;
            for (int x = 0; x < t->width(); ++x) {
                // Anti-aliased edge: the pixel's overlap with the line.
                const float d = std::fabs(static_cast<float>(x) + 0.5f - centreX);
                // With halfLine 2, a pixel centre 2.25 away is covered by 0.25, and one 2.5 or
                // more away is left alone.
                const float cover = Mathf::Clamp01(halfLine + 0.5f - d);
                if (cover <= 0.0f) continue;
                t->SetPixel(x, y, Color::Lerp(t->GetPixel(x, y), c, cover));
            }
        }
    };
    const float inset = style.edgeInset * w;
    paint(inset, style.edgeLine, false);
    paint(w - inset, style.edgeLine, false);
    // Dividers split the space between the edge lines evenly: width 100, inset 10 and 4 lanes put
    // them at 30, 50 and 70. A single lane has none.
    for (int lane = 1; lane < lanes; ++lane)
        paint(inset + (w - 2.0f * inset) * static_cast<float>(lane) / static_cast<float>(lanes), style.line, true);
}

}  // namespace

std::shared_ptr<Texture> TextureFactory::FromPng(std::string_view bytes, std::string name) {
    std::optional<PngImage> picture = Png::Decode(bytes);
    if (!picture) return nullptr;
    auto t = std::make_shared<Texture>(picture->width, picture->height, std::move(name));
    t->wrapMode = WrapMode::Clamp;
    t->mipmaps = false;
    // Replaces the whole buffer without converting it, so the decoder has to deliver width ×
    // height × 4 bytes in the texture's own row order.
    t->mutablePixels() = std::move(picture->rgba);
    t->Apply();
    return t;
}

}  // namespace engine
