#include "engine/ui/MenuIcons.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/SpriteShapes.h"

namespace engine::MenuIcons {

namespace {

using namespace SpriteShapes;
using V = Vector2;

Color Shaded(float shade, float coverage) { return {shade, shade, shade, Mathf::Clamp01(coverage)}; }

float StarAt(V p, V c, float outer, float inner) {
    V pts[10];
    for (int i = 0; i < 10; ++i) {
        const float a = (90.0f + static_cast<float>(i) * 36.0f) * Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        pts[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    return Polygon(p, {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7], pts[8], pts[9]});
}

}  // namespace

Color CardFrame(V p, V s) {
    const float d = RoundedBox(p, s * 0.5f, s * 0.5f - V{1, 1}, 18);
    // A rim a little darker than the face, and the face lit from above.
    const float rim = 1.0f - 0.2f * Coverage(-d - 3.5f);
    const float light = 0.9f + 0.1f * Mathf::Clamp01(p.y / s.y);
    return Shaded(rim * light, Coverage(d));
}

Color CardGlow(V p, V s) {
    const float d = RoundedBox(p, s * 0.5f, s * 0.5f - V{14, 14}, 12);
    // Clear over the card, bright at its edge, fading out over 13 pixels.
    const float t = Mathf::Clamp01(1.0f - (d - 1.5f) / 12.0f);
    return Shaded(1, std::min(Coverage(-d), d < 1.5f ? 1.0f : t * t));
}

Color SlotFrame(V p, V s) {
    const float d = RoundedBox(p, s * 0.5f, s * 0.5f - V{1, 1}, 12);
    return Shaded(1, Coverage(d) * (0.35f + 0.65f * Coverage(-d - 4.5f)));
}

Color SlotSelected(V p, V s) {
    const float outer = RoundedBox(p, s * 0.5f, s * 0.5f - V{1, 1}, 14);
    return Shaded(1, Coverage(Subtract(outer, outer + 5.0f)));
}

Color BadgeDot(V p, V s) {
    const float d = Circle(p, s * 0.5f, s.x * 0.5f - 2.0f);
    return Shaded(0.82f + 0.18f * Mathf::Clamp01(p.y / s.y), Coverage(d));
}

Color Ribbon(V p, V s) {
    // A banner with notched ends and a fold shading its lower edge.
    const float h = s.y, w = s.x;
    const float d = Polygon(p, {V{2, 2}, V{14, h * 0.5f}, V{2, h - 2}, V{w - 2, h - 2}, V{w - 14, h * 0.5f}, V{w - 2, 2}});
    return Shaded(p.y < 8.0f ? 0.82f : 1.0f, Coverage(d));
}

Color TickBadge(V p, V s) {
    const V c = s * 0.5f;
    const float disc = Circle(p, c, s.x * 0.5f - 2.0f);
    const V k = s / 96.0f;
    const float tick = Union(Segment(p, V{26, 48} * k.x, V{42, 32} * k.x, 6.5f * k.x), Segment(p, V{42, 32} * k.x, V{72, 64} * k.x, 6.5f * k.x));
    return Shaded(1, Coverage(Subtract(disc, tick)));
}

Color StarOutline(V p, V s) {
    const float star = StarAt(p, V{s.x * 0.5f, s.y * 0.48f}, s.x * 0.46f, s.x * 0.19f);
    return Shaded(1, Coverage(std::fabs(star) - 3.0f));
}

Color Gold(V p, V) {
    // A cut gem: a crown of three facets over a point, each facet its own shade.
    const float gem = Polygon(p, {V{12, 60}, V{30, 82}, V{66, 82}, V{84, 60}, V{48, 12}});
    float shade = 1.0f;
    if (p.y < 60.0f) shade = p.x < 48.0f ? 0.84f : 0.68f;
    else if (p.x < 36.0f || p.x > 60.0f) shade = 0.9f;
    // Facet edges a shade deeper.
    const float edges = std::min({std::fabs(p.y - 60.0f), Segment(p, V{36, 60}, V{48, 12}, 0), Segment(p, V{60, 60}, V{48, 12}, 0)});
    if (edges < 1.2f) shade *= 0.85f;
    return Shaded(shade, Coverage(gem));
}

Color ColorSwatch(V p, V s) {
    // A drop of paint, lit from the top left.
    const V c = s * 0.5f;
    const float r = s.x * 0.5f - 3.0f;
    const V q = (p - c) / r;
    const float light = Mathf::Clamp01(0.5f + 0.5f * (-q.x * 0.45f + q.y * 0.65f));
    const float spot = Mathf::Clamp01(1.0f - Length(q - V{-0.35f, 0.4f}) / 0.3f);
    return Shaded(std::min(1.0f, 0.62f + 0.3f * light + 0.25f * spot), Coverage(Circle(p, c, r)));
}

Color DecalSwatch(V p, V s) {
    // A tile with bold stripes across it and a flame licking up its middle.
    const float tile = RoundedBox(p, s * 0.5f, s * 0.5f - V{2, 2}, 10);
    const float u = (p.x + p.y) / 14.0f;
    const bool stripe = u - std::floor(u) < 0.5f;
    const float flame = Union(Circle(p, V{s.x * 0.5f, s.y * 0.36f}, s.x * 0.2f),
                              Polygon(p, {V{s.x * 0.32f, s.y * 0.36f}, V{s.x * 0.5f, s.y * 0.9f}, V{s.x * 0.68f, s.y * 0.36f}}));
    const float a = Coverage(flame) > 0.5f ? 1.0f : (stripe ? 0.9f : 0.45f);
    return Shaded(1, Coverage(tile) * a);
}

Color GloveSwatch(V p, V s) {
    const V k = s / 96.0f;
    auto at = [k](float x, float y) { return V{x * k.x, y * k.y}; };
    const float palm = RoundedBox(p, at(48, 42), at(22, 20), 9 * k.x);
    float fingers = 99.0f;
    const float xs[4] = {32, 43.5f, 55, 66};
    const float tops[4] = {78, 84, 82, 74};
    for (int i = 0; i < 4; ++i) fingers = Union(fingers, Segment(p, at(xs[i], 50), at(xs[i], tops[i]), 5.2f * k.x));
    const float thumb = Segment(p, at(30, 34), at(14, 54), 6 * k.x);
    const float cuff = RoundedBox(p, at(48, 16), at(20, 8), 3 * k.x);
    const float glove = Union(Union(palm, fingers), Union(thumb, cuff));
    // The cuff a shade deeper, and a seam across the knuckles.
    float shade = p.y < 24.0f * k.y ? 0.78f : 1.0f;
    if (std::fabs(p.y - 56.0f * k.y) < 1.2f && p.x > 26.0f * k.x && p.x < 72.0f * k.x) shade *= 0.8f;
    return Shaded(shade, Coverage(glove));
}

}  // namespace engine::MenuIcons
