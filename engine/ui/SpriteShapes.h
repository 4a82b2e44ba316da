#pragma once
// Signed distances (pixels, negative inside) of the shapes the code-made sprites are drawn
// from, and the coverage that anti-aliases their edges.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "engine/math/Vector2.h"

namespace engine::SpriteShapes {

inline float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// Coverage of a pixel whose centre is `d` pixels from the edge.
inline float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float Intersect(float a, float b) { return std::max(a, b); }

inline float Circle(Vector2 p, Vector2 c, float r) { return Length(p - c) - r; }
inline float Ring(Vector2 p, Vector2 c, float r, float halfWidth) { return std::fabs(Length(p - c) - r) - halfWidth; }
inline float RoundedBox(Vector2 p, Vector2 c, Vector2 half, float radius) {
    const Vector2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
inline float Box(Vector2 p, Vector2 c, Vector2 half) { return RoundedBox(p, c, half, 0.0f); }
// A stroke from a to b with round ends.
inline float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 pa = p - a, ba = b - a;
    const float h = std::clamp(Vector2::Dot(pa, ba) / std::max(Vector2::Dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return Length(pa - ba * h) - halfWidth;
}
// A filled polygon (any winding, simple outline).
inline float Polygon(Vector2 p, std::initializer_list<Vector2> points) {
    const Vector2* v = points.begin();
    const std::size_t n = points.size();
    float d = Vector2::Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const float h = std::clamp(Vector2::Dot(w, e) / std::max(Vector2::Dot(e, e), 1e-6f), 0.0f, 1.0f);
        const Vector2 b = w - e * h;
        d = std::min(d, Vector2::Dot(b, b));
        const bool c0 = p.y >= v[i].y, c1 = p.y < v[j].y, c2 = e.x * w.y > e.y * w.x;
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
    }
    return s * std::sqrt(d);
}
// Angle of p around c in degrees, 0 at +x, counter-clockwise, in [0, 360).
inline float AngleAround(Vector2 p, Vector2 c) {
    float a = std::atan2(p.y - c.y, p.x - c.x) * 57.29578f;
    return a < 0 ? a + 360.0f : a;
}

}  // namespace engine::SpriteShapes
