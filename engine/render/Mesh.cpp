/*
 * Holds the upkeep that follows an edit to a mesh's public arrays. Apply filters the triangles
 * first, then repairs the per-vertex arrays, then measures the bounds, as each step relies on the
 * one before. Sub-mesh bounds are stored with a copy of the ranges they were measured for, which
 * SubMeshBounds uses to detect later changes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

SubMesh Mesh::GetSubMesh(int index) const {
    if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
    SubMesh s = subMeshes[static_cast<std::size_t>(index)];
    const auto total = static_cast<std::uint32_t>(indices.size());
    // The start is clamped first so that total - indexStart cannot wrap below zero. With 12
    // indices, a range of start 9 and count 6 becomes start 9 and count 3.
    s.indexStart = std::min(s.indexStart, total);
    s.indexCount = std::min(s.indexCount, total - s.indexStart);
    return s;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Area-weighted: the cross product's length is twice the triangle's area.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        n = n.Normalized();
        // A vertex in no triangle, or whose faces cancel out, has no direction of its own and
        // points up.
        if (n == Vector3::Zero()) n = Vector3::Up();
    }
}

void Mesh::RecalculateBounds() {
    boundedSubMeshes_.clear();
    subMeshBounds_.clear();
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
    boundedSubMeshes_ = subMeshes;
    for (int i = 0; i < static_cast<int>(subMeshes.size()); ++i) {
        // GetSubMesh clamps the range, so k stays inside indices; the vertex each index names is
        // still checked below.
        const SubMesh s = GetSubMesh(i);
        bool any = false;
        Vector3 sl, sh;
        for (std::uint32_t k = s.indexStart; k < s.indexStart + s.indexCount; ++k) {
            if (indices[k] >= vertices.size()) continue;
            const Vector3& v = vertices[indices[k]];
            sl = any ? Vector3::Min(sl, v) : v;
            sh = any ? Vector3::Max(sh, v) : v;
            any = true;
        }
        // A sub-mesh without a usable vertex takes the whole box, which keeps this list in step
        // with subMeshes.
        subMeshBounds_.push_back(any ? Bounds::FromMinMax(sl, sh) : bounds_);
    }
}

const Bounds& Mesh::SubMeshBounds(int index) const {
    // Only the ranges are compared, so after moving vertices the bounds must be recalculated by
    // the caller.
    const bool current = boundedSubMeshes_.size() == subMeshes.size() &&
                         std::equal(subMeshes.begin(), subMeshes.end(), boundedSubMeshes_.begin(),
                                    [](const SubMesh& a, const SubMesh& b) {
                                        return a.indexStart == b.indexStart && a.indexCount == b.indexCount;
                                    });
    if (!current || index < 0 || index >= static_cast<int>(subMeshBounds_.size())) return bounds_;
    return subMeshBounds_[static_cast<std::size_t>(index)];
}

void Mesh::Apply() {
    const auto count = static_cast<std::uint32_t>(vertices.size());
    // A triangle with any index out of range goes whole, so the rest keep their corners.
    std::vector<std::uint32_t> kept;
    kept.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < count && indices[i + 1] < count && indices[i + 2] < count)
            kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    // Leftover indices that form no full triangle are dropped too: 7 indices keep at most 6.
    if (kept.size() != indices.size()) {
        indices.swap(kept);
        // The ranges counted into the old index list, so the mesh falls back to one sub-mesh of
        // every index.
        subMeshes.clear();
    }
    // Normals that match the vertex count are kept as they are, even if vertices have moved.
    if (normals.size() != vertices.size()) RecalculateNormals();
    if (!uv.empty() && uv.size() != vertices.size()) uv.resize(vertices.size());
    if (!colors.empty() && colors.size() != vertices.size()) colors.resize(vertices.size(), Color::White());
    RecalculateBounds();
    ++version_;
}

}  // namespace engine
