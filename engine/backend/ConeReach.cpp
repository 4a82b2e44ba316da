#include "engine/backend/ConeReach.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr int kSides = 8;
constexpr float kPad = 0.01f;

// Keeps the part of a convex polygon where p[axis] * sign >= limit * sign.
void ClipAxis(std::vector<Vector3>& polygon, std::vector<Vector3>& scratch, int axis, float limit, float sign) {
    scratch.clear();
    auto at = [axis](const Vector3& p) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& a = polygon[i];
        const Vector3& b = polygon[(i + 1) % n];
        const float da = (at(a) - limit) * sign, db = (at(b) - limit) * sign;
        if (da >= 0.0f) scratch.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) scratch.push_back(a + (b - a) * (da / (da - db)));
    }
    polygon.swap(scratch);
}

}  // namespace

std::optional<ConeReach> ConeReach::Of(const Vector3& apex, const Vector3& axis, float range, float spotAngle) {
    const float half = std::clamp(spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
    if (half >= 0.5f * Mathf::PI || !(range > 0.0f)) return std::nullopt;
    // Two directions across the axis.
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    const Vector3 u = Vector3::Cross(axis, helper).Normalized();
    const Vector3 w = Vector3::Cross(axis, u);
    // The octagon about the cone's circle where it meets the sphere, and the same at the range.
    const float radius = range * std::sin(half) / std::cos(Mathf::PI / kSides);
    const Vector3 rimCentre = apex + axis * (range * std::cos(half));
    const Vector3 tipCentre = apex + axis * range;
    std::vector<Vector3> rim, tip;
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kSides;
        const Vector3 across = (u * std::cos(a) + w * std::sin(a)) * radius;
        rim.push_back(rimCentre + across);
        tip.push_back(tipCentre + across);
    }
    ConeReach c;
    for (int i = 0; i < kSides; ++i) {
        const int j = (i + 1) % kSides;
        c.faces_.push_back({apex, rim[static_cast<std::size_t>(i)], rim[static_cast<std::size_t>(j)]});
        c.faces_.push_back({rim[static_cast<std::size_t>(i)], tip[static_cast<std::size_t>(i)], tip[static_cast<std::size_t>(j)],
                            rim[static_cast<std::size_t>(j)]});
    }
    c.faces_.push_back(tip);
    // Each face's plane, turned to face the inside (where the solid's centre lies).
    const Vector3 inside = apex + axis * (range * 0.5f);
    for (const auto& face : c.faces_) {
        Vector3 n = Vector3::Cross(face[1] - face[0], face[2] - face[0]).Normalized();
        float offset = Vector3::Dot(n, face[0]);
        if (Vector3::Dot(n, inside) < offset) n = n * -1.0f, offset = -offset;
        c.normals_.push_back(n);
        c.offsets_.push_back(offset);
    }
    return c;
}

bool ConeReach::ClipTo(const Bounds& box, Bounds& out) const {
    // A centimetre more all round: a flat box (a road's top) would otherwise lose the faces
    // that cross it to rounding between its two equal sides.
    const Vector3 pad{kPad, kPad, kPad};
    const Vector3 lo = box.min() - pad, hi = box.max() + pad;
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    bool any = false;
    Vector3 pmin, pmax;
    auto take = [&](const Vector3& p) {
        pmin = any ? Vector3::Min(pmin, p) : p;
        pmax = any ? Vector3::Max(pmax, p) : p;
        any = true;
    };
    // The corners of the solid's part inside the box lie on the solid's faces cut to the box,
    // or are corners of the box inside the solid.
    std::vector<Vector3> polygon, scratch;
    for (const auto& face : faces_) {
        polygon = face;
        for (int axis = 0; axis < 3 && !polygon.empty(); ++axis) {
            ClipAxis(polygon, scratch, axis, los[axis], 1.0f);
            if (!polygon.empty()) ClipAxis(polygon, scratch, axis, his[axis], -1.0f);
        }
        for (const Vector3& p : polygon) take(p);
    }
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        bool inside = true;
        for (std::size_t f = 0; f < normals_.size() && inside; ++f)
            inside = Vector3::Dot(normals_[f], corner) >= offsets_[f] - 1e-4f;
        if (inside) take(corner);
    }
    if (any) out = Bounds::FromMinMax(pmin, pmax);
    return any;
}

}  // namespace engine
