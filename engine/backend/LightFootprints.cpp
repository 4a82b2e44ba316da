#include "engine/backend/LightFootprints.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// What one more draw call costs on a software renderer, in pixels shaded by one light more: a
// piece is cut off only where it saves more shading than this.
constexpr long long kDrawCost = 6000;

Vector4 ToClip(const Matrix4x4& m, const Vector3& p) { return m * Vector4{p.x, p.y, p.z, 1.0f}; }

// How many of `mask`'s lights have footprints meeting `rect`, and which.
std::uint32_t LightsMeeting(const std::vector<PixelRect>& footprints, std::uint32_t mask, const PixelRect& rect) {
    std::uint32_t meeting = 0;
    for (std::uint32_t rest = mask; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        if (!footprints[static_cast<std::size_t>(i)].Intersect(rect).empty()) meeting |= 1u << i;
    }
    return meeting;
}

long long Shading(const PixelRect& rect, std::uint32_t lights) { return rect.area() * std::popcount(lights); }

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.empty()) return {};
    return r;
}

Bounds LightFootprints::Reach(const Vector3& position, float range) {
    return {position, Vector3{range, range, range}};
}

Bounds LightFootprints::Reach(const Vector3& position, const Vector3& forward, float range, float spotAngle) {
    const float half = std::clamp(spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
    if (half >= 0.5f * Mathf::PI) return Reach(position, range);
    // The cone's side runs straight from the apex to the rim of its cap, so the box's corners
    // are the apex, the rim's extremes and the sphere's own extremes where they lie inside the
    // cone.
    const float cosHalf = std::cos(half);
    const Vector3 capCentre = position + forward * (range * cosHalf);
    const float rim = range * std::sin(half);
    const float p[3] = {position.x, position.y, position.z};
    const float c[3] = {capCentre.x, capCentre.y, capCentre.z};
    const float f[3] = {forward.x, forward.y, forward.z};
    float lo[3], hi[3];
    for (int k = 0; k < 3; ++k) {
        const float spread = rim * std::sqrt(std::max(0.0f, 1.0f - f[k] * f[k]));
        lo[k] = std::min(p[k], c[k] - spread);
        hi[k] = std::max(p[k], c[k] + spread);
        if (f[k] >= cosHalf) hi[k] = p[k] + range;
        if (-f[k] >= cosHalf) lo[k] = p[k] - range;
    }
    return Bounds::FromMinMax({lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]});
}

void LightFootprints::Begin(const Matrix4x4& viewProjection, int width, int height) {
    viewProjection_ = viewProjection;
    screen_ = {0, 0, std::max(0, width), std::max(0, height)};
    reach_.clear();
    cones_.clear();
}

int LightFootprints::AddLight(const Bounds& reach, std::optional<ConeReach> cone) {
    reach_.push_back(reach);
    cones_.push_back(std::move(cone));
    return static_cast<int>(reach_.size()) - 1;
}

PixelRect LightFootprints::Project(const Bounds& world) const {
    const Vector3 lo = world.min(), hi = world.max();
    Vector4 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = ToClip(viewProjection_, {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    // What lies in front of the near plane (z >= -w in clip space): the corners there, and
    // where the box's edges cross it.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    auto take = [&](const Vector4& c) {
        const float x = c.x / c.w, y = c.y / c.w;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    };
    for (int i = 0; i < 8; ++i) {
        const float di = corners[i].z + corners[i].w;
        if (di >= 0.0f && corners[i].w > 0.0f) take(corners[i]);
        for (int axis = 1; axis < 8; axis <<= 1) {
            const int j = i | axis;
            if (j == i) continue;
            const float dj = corners[j].z + corners[j].w;
            if ((di < 0.0f) == (dj < 0.0f)) continue;
            const float t = di / (di - dj);
            const Vector4& a = corners[i];
            const Vector4& b = corners[j];
            const Vector4 crossing{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                                   a.w + (b.w - a.w) * t};
            if (crossing.w > 0.0f) take(crossing);
        }
    }
    if (!(minX <= maxX) || !(minY <= maxY)) return {};
    const float w = static_cast<float>(screen_.x1), h = static_cast<float>(screen_.y1);
    // Far outside the screen the numbers only need to stay on their side of it.
    auto pixel = [](float ndc, float size) { return (std::clamp(ndc, -4.0f, 4.0f) * 0.5f + 0.5f) * size; };
    const PixelRect r{static_cast<int>(std::floor(pixel(minX, w))) - 1, static_cast<int>(std::floor(pixel(minY, h))) - 1,
                      static_cast<int>(std::ceil(pixel(maxX, w))) + 1, static_cast<int>(std::ceil(pixel(maxY, h))) + 1};
    return r.Intersect(screen_);
}

void LightFootprints::Split(const Bounds& world, std::uint32_t mask, std::vector<LitPiece>& out) {
    const PixelRect rect = Project(world);
    if (rect.empty()) return;
    footprints_.assign(reach_.size(), PixelRect{});
    const Vector3 lo = world.min(), hi = world.max();
    std::uint32_t lights = 0;
    for (std::uint32_t rest = mask; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        if (i >= lightCount()) break;
        const Bounds& r = reach_[static_cast<std::size_t>(i)];
        const Vector3 rlo = Vector3::Max(lo, r.min()), rhi = Vector3::Min(hi, r.max());
        if (rlo.x > rhi.x || rlo.y > rhi.y || rlo.z > rhi.z) continue;
        Bounds part = Bounds::FromMinMax(rlo, rhi);
        // A spot reaches only what of that lies inside its cone.
        if (const auto& cone = cones_[static_cast<std::size_t>(i)]; cone && !cone->ClipTo(part, part)) continue;
        footprints_[static_cast<std::size_t>(i)] = Project(part).Intersect(rect);
        if (!footprints_[static_cast<std::size_t>(i)].empty()) lights |= 1u << i;
    }
    Cut(rect, lights, out);
}

void LightFootprints::Cut(const PixelRect& rect, std::uint32_t mask, std::vector<LitPiece>& out) const {
    const std::uint32_t lights = LightsMeeting(footprints_, mask, rect);
    // The best single cut along a footprint's edge; cut there while it pays, and again in each half.
    long long best = Shading(rect, lights);
    PixelRect bestA, bestB;
    for (std::uint32_t rest = lights; rest != 0; rest &= rest - 1) {
        const PixelRect& f = footprints_[static_cast<std::size_t>(std::countr_zero(rest))];
        const int cuts[4] = {f.x0, f.x1, f.y0, f.y1};
        for (int k = 0; k < 4; ++k) {
            const bool vertical = k < 2;
            const int at = cuts[k];
            if (vertical ? (at <= rect.x0 || at >= rect.x1) : (at <= rect.y0 || at >= rect.y1)) continue;
            PixelRect a = rect, b = rect;
            if (vertical) {
                a.x1 = b.x0 = at;
            } else {
                a.y1 = b.y0 = at;
            }
            const long long cost = kDrawCost + Shading(a, LightsMeeting(footprints_, lights, a)) +
                                   Shading(b, LightsMeeting(footprints_, lights, b));
            if (cost < best) best = cost, bestA = a, bestB = b;
        }
    }
    if (bestA.empty()) {
        out.push_back({rect, lights});
        return;
    }
    Cut(bestA, lights, out);
    Cut(bestB, lights, out);
}

}  // namespace engine
