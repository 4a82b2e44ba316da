#pragma once
// Triangle geometry made in code. Triangles wind clockwise seen from their front (the usual
// order for a left-handed, y-up world); a mesh may split its indices into sub-meshes, one per
// material slot of its renderer. The desktop renderer uploads a mesh on first use and again
// whenever `version` changes (call Apply after editing).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
public:
    explicit Mesh(std::string name = "mesh") : name(std::move(name)) {}

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // one per vertex, or empty (then recalculated on Apply)
    std::vector<Vector2> uv;       // one per vertex, or empty (all zero)
    std::vector<Color> colors;     // one per vertex, or empty (all white)
    std::vector<std::uint32_t> indices;
    // Empty: one sub-mesh of every index.
    std::vector<SubMesh> subMeshes;

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;

    // Smooth normals from the triangles (shared vertices average their faces).
    void RecalculateNormals();
    // The box around every vertex, and around each sub-mesh's own vertices (all with the
    // sub-meshes as they were at the last RecalculateBounds or Apply: the whole box since).
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    const Bounds& SubMeshBounds(int index) const;

    // Finishes an edit: drops indices that point past the vertices, fills missing normals,
    // recalculates the bounds and marks the mesh for upload.
    void Apply();
    std::uint64_t version() const { return version_; }

private:
    Bounds bounds_;
    std::vector<SubMesh> boundedSubMeshes_;
    std::vector<Bounds> subMeshBounds_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
