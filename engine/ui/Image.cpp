/*
 * Turns an image's settings into quads or a triangle fan in its rectangle's local space. Draw
 * settles the rectangle, narrowing it to keep the aspect ratio, then passes it to DrawSliced or
 * DrawFilled or emits one plain quad. Each path takes its texture and uvs from SourceOf, so an
 * image without a sprite runs through the same code as plain colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/Sprites.h"

namespace engine {

namespace {

struct Source {
    std::shared_ptr<const Texture> texture;
    Vector2 uvMin, uvMax;
};

Source SourceOf(const std::shared_ptr<Sprite>& sprite) {
    if (sprite && sprite->texture) return {sprite->texture, sprite->uvMin, sprite->uvMax};
    // Both uv corners are the same white point, so whatever UvAt interpolates between them is
    // white and only the vertex colour shows.
    const Vector2 w = Sprites::WhiteUV();
    return {Sprites::WhiteTexture(), w, w};
}

Vector2 UvAt(const Source& s, const Rect& r, Vector2 p) {
    // A side of zero length maps to uvMin instead of dividing by zero.
    const float tx = r.width != 0 ? (p.x - r.x) / r.width : 0.0f;
    const float ty = r.height != 0 ? (p.y - r.y) / r.height : 0.0f;
    return {s.uvMin.x + (s.uvMax.x - s.uvMin.x) * tx, s.uvMin.y + (s.uvMax.y - s.uvMin.y) * ty};
}

// Where a ray from the centre at `degrees` leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float degrees) {
    const Vector2 c = r.center();
    const float a = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)};
    // The nearer of the two sides the ray meets wins; a ray almost parallel to a side skips it. In
    // a 200 x 100 rectangle at 45 degrees the distances are about 141 and 71, so the ray leaves
    // through the top, 50 right of and 50 above the centre.
    float t = 1e30f;
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, r.width * 0.5f / std::fabs(d.x));
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, r.height * 0.5f / std::fabs(d.y));
    return c + d * t;
}

float Wrap360(float a) {
    // fmod keeps the sign of its argument, so -90 stays -90 here and becomes 270 below.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

void Image::SetNativeSize() {
    if (auto* rt = rectTransform(); rt != nullptr && sprite) rt->SetSizeDelta(sprite->size / std::max(pixelsPerUnitMultiplier, 1e-4f));
}

void Image::Draw(MeshWriter& out) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    if (preserveAspect && sprite && type != Type::Sliced && sprite->size.x > 0 && sprite->size.y > 0) {
        const float aspect = sprite->size.x / sprite->size.y;
        const Vector2 pv = rt->pivot();
        // The spare length is shared out by the pivot: a square sprite in a 200 x 100 rectangle
        // becomes 100 wide, and a pivot of 0.5 moves it 50 to the right.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * pv.x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * pv.y;
            r.height = h;
        }
    }
    // A sliced image without a sprite or borders falls through to the plain quad.
    if (type == Type::Sliced && sprite && sprite->hasBorder()) {
        DrawSliced(out, r);
    } else if (type == Type::Filled) {
        DrawFilled(out, r);
    } else {
        const Source s = SourceOf(sprite);
        out.AddQuad(s.texture, r.min(), r.max(), s.uvMin, s.uvMax, color * tint);
    }
}

void Image::DrawSliced(MeshWriter& out, const Rect& r) {
    const Source s = SourceOf(sprite);
    const float ppu = std::max(pixelsPerUnitMultiplier, 1e-4f);
    float l = sprite->borderLeft / ppu, b = sprite->borderBottom / ppu;
    float rr = sprite->borderRight / ppu, t = sprite->borderTop / ppu;
    // Borders wider than the rectangle shrink together.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 10 in a width of 20 become 15 and 5; they meet, and the middle column
        // is empty.
        const float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0) {
        const float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const Vector2 uvSize = s.uvMax - s.uvMin;
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    // The uvs use the sprite's unscaled borders, so a shrunken border still shows its whole strip
    // of the picture, only smaller.
    const float us[4] = {s.uvMin.x, s.uvMin.x + uvSize.x * sprite->borderLeft / sprite->size.x,
                         s.uvMax.x - uvSize.x * sprite->borderRight / sprite->size.x, s.uvMax.x};
    const float vs[4] = {s.uvMin.y, s.uvMin.y + uvSize.y * sprite->borderBottom / sprite->size.y,
                         s.uvMax.y - uvSize.y * sprite->borderTop / sprite->size.y, s.uvMax.y};
    const Color c = color * tint;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips columns and rows that have no extent, such as a border of zero.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            out.AddQuad(s.texture, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c);
        }
}

void Image::DrawFilled(MeshWriter& out, const Rect& r) {
    const float fill = Mathf::Clamp01(fillAmount);
    // Negated so that a NaN arriving here returns too.
    if (!(fill > 0.0f)) return;
    const Source s = SourceOf(sprite);
    const Color c = color * tint;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vector2 mn = r.min(), mx = r.max();
        if (fillMethod == FillMethod::Horizontal) {
            if (fillOrigin == FillOrigin::Right) mn.x = mx.x - r.width * fill;
            else mx.x = mn.x + r.width * fill;
        } else {
            if (fillOrigin == FillOrigin::Top) mn.y = mx.y - r.height * fill;
            else mx.y = mn.y + r.height * fill;
        }
        // The uvs are taken against the full rectangle, so a partial fill cuts the picture off
        // instead of squeezing it: a fill of 0.25 from the left shows its left quarter.
        out.AddQuad(s.texture, mn, mx, UvAt(s, r, mn), UvAt(s, r, mx), c);
        return;
    }
    if (fill >= 1.0f) {
        out.AddQuad(s.texture, r.min(), r.max(), s.uvMin, s.uvMax, c);
        return;
    }
    // Radial: a fan from the centre through the rectangle's corners inside the sweep.
    float start = 270.0f;
    // Angles run counter-clockwise from the right, with y up, so the default of 270 is the bottom
    // edge.
    if (fillOrigin == FillOrigin::Right) start = 0.0f;
    if (fillOrigin == FillOrigin::Top) start = 90.0f;
    if (fillOrigin == FillOrigin::Left) start = 180.0f;
    const float sweep = fill * 360.0f;
    const float dir = fillClockwise ? -1.0f : 1.0f;
    std::vector<float> offsets{0.0f};
    const Vector2 ctr = r.center();
    for (const Vector2 corner : {r.min(), Vector2{r.x, r.y + r.height}, r.max(), Vector2{r.x + r.width, r.y}}) {
        const float a = std::atan2(corner.y - ctr.y, corner.x - ctr.x) * Mathf::Rad2Deg;
        // How far the sweep turns before it reaches this corner. In a square, clockwise from the
        // bottom, the bottom-left corner is at 45 and the top-left at 135; a fill of 0.5 sweeps
        // 180 and takes in both, but not the top-right at 225.
        const float rel = Wrap360(dir * (a - start));
        if (rel > 0.0f && rel < sweep) offsets.push_back(rel);
    }
    // The corners were visited in a fixed order, but the fan needs them in sweep order. The sweep
    // itself exceeds every kept offset, so it goes last.
    std::sort(offsets.begin(), offsets.end());
    offsets.push_back(sweep);
    std::vector<UIVertex> tris;
    const UIVertex centre{ctr, UvAt(s, r, ctr), c};
    // Each neighbouring pair of offsets makes one triangle with the centre. The corner offsets
    // keep the triangles' outer edges on the rectangle's sides instead of cutting across its
    // corners.
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        const Vector2 a = EdgePoint(r, start + dir * offsets[i]);
        const Vector2 b = EdgePoint(r, start + dir * offsets[i + 1]);
        tris.push_back(centre);
        tris.push_back({a, UvAt(s, r, a), c});
        tris.push_back({b, UvAt(s, r, b), c});
    }
    out.Add(s.texture, tris.data(), tris.size());
}

}  // namespace engine
