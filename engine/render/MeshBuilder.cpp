/*
 * Collects the vertices of all added parts in common arrays and their triangles in one index list
 * per slot. Add bakes the placement and tint into the vertices, and Build joins the slot lists
 * into a single index buffer. Build copies and changes nothing here, so parts can be added
 * afterwards and the mesh built again.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

#include "engine/render/MeshFactory.h"

namespace engine {

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Matrix4x4& placement, int slot, const Color& tint) {
    slot = std::max(0, slot);
    if (static_cast<int>(slots_.size()) <= slot) slots_.resize(static_cast<std::size_t>(slot) + 1);
    // Taken before any vertex is pushed: after a first part of 24 vertices, index 3 of the next
    // part becomes 27.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
    const Matrix4x4 normalMatrix = placement.Inverse().Transposed();
    const bool mirrored = placement.Determinant() < 0.0f;
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        vertices_.push_back(placement.MultiplyPoint3x4(part.vertices[i]));
        const Vector3 n = i < part.normals.size() ? part.normals[i] : Vector3::Up();
        normals_.push_back(normalMatrix.MultiplyVector(n).Normalized());
        uv_.push_back(i < part.uv.size() ? part.uv[i] : Vector2{});
        colors_.push_back((i < part.colors.size() ? part.colors[i] : Color::White()) * tint);
    }
    auto& out = slots_[static_cast<std::size_t>(slot)];
    const auto count = static_cast<std::uint32_t>(part.vertices.size());
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        // A negative determinant reverses the winding; swapping two corners turns it back.
        if (mirrored) std::swap(b, c);
        out.insert(out.end(), {base + a, base + b, base + c});
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddBox(const Vector3& centre, const Vector3& size, int slot, const Color& tint) {
    // One unit box is built on first use and shared by later calls, since Add only reads it.
    static const std::shared_ptr<Mesh> unit = MeshFactory::Box(Vector3::One());
    return Add(*unit, Matrix4x4::TRS(centre, Quaternion::Identity(), size), slot, tint);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto m = std::make_shared<Mesh>(std::move(name));
    m->vertices = vertices_;
    m->normals = normals_;
    m->uv = uv_;
    m->colors = colors_;
    for (const auto& slot : slots_) {
        // Slots of 6 and 3 indices give the ranges (0, 6) and (6, 3).
        const auto start = static_cast<std::uint32_t>(m->indices.size());
        m->indices.insert(m->indices.end(), slot.begin(), slot.end());
        m->subMeshes.push_back({start, static_cast<std::uint32_t>(slot.size())});
    }
    m->Apply();
    return m;
}

}  // namespace engine
