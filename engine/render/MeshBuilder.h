#pragma once
// Merges parts into one mesh: each part is placed by a matrix, tinted through the vertex
// colours, and put in a sub-mesh slot (one slot per material of the renderer that draws the
// result). A vehicle body, its glass and its lights become one mesh of three sub-meshes, drawn
// in three calls instead of dozens.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    // Adds every triangle of `part` (all its sub-meshes) to slot `slot` (0 or more). A mirroring
    // matrix keeps the faces facing out.
    MeshBuilder& Add(const Mesh& part, const Matrix4x4& placement = Matrix4x4::Identity(), int slot = 0,
                     const Color& tint = Color::White());
    // Shorthand: a box of `size` centred at `centre`.
    MeshBuilder& AddBox(const Vector3& centre, const Vector3& size, int slot = 0, const Color& tint = Color::White());

    int slotCount() const { return static_cast<int>(slots_.size()); }
    // The merged mesh: one sub-mesh per slot from 0 to the highest used (empty slots stay empty).
    std::shared_ptr<Mesh> Build(std::string name = "merged") const;

private:
    std::vector<Vector3> vertices_, normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<std::uint32_t>> slots_;
};

}  // namespace engine
