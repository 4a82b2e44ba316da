#pragma once
// An axis-aligned box: centre and half-size. Meshes keep their local bounds; renderers give
// them in world space for culling, sorting and the lens flares' line-of-sight test.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size on each axis

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

    void Encapsulate(const Vector3& p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

    bool Contains(const Vector3& p) const {
        const Vector3 d = p - center;
        return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
    }

    // The world box around this local box under an affine matrix.
    Bounds Transformed(const Matrix4x4& m) const {
        const Vector3 c = m.MultiplyPoint3x4(center);
        Vector3 e;
        for (int row = 0; row < 3; ++row) {
            const float v = std::fabs(m(row, 0)) * extents.x + std::fabs(m(row, 1)) * extents.y +
                            std::fabs(m(row, 2)) * extents.z;
            (row == 0 ? e.x : row == 1 ? e.y : e.z) = v;
        }
        return {c, e};
    }

    // Distance along the ray (origin + t * direction, t >= 0) to where it enters the box, or a
    // negative number when it misses. A ray starting inside hits at 0.
    float IntersectRay(const Vector3& origin, const Vector3& direction) const {
        float tMin = 0.0f, tMax = std::numeric_limits<float>::infinity();
        const float o[3] = {origin.x, origin.y, origin.z};
        const float d[3] = {direction.x, direction.y, direction.z};
        const Vector3 lo = min(), hi = max();
        const float l[3] = {lo.x, lo.y, lo.z};
        const float h[3] = {hi.x, hi.y, hi.z};
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < l[i] || o[i] > h[i]) return -1.0f;
                continue;
            }
            float t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return -1.0f;
        }
        return tMin;
    }
};

}  // namespace engine
