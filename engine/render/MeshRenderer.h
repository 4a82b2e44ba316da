#pragma once
// Draws a mesh with materials, one per sub-mesh. The shared materials may be drawn by many
// renderers; material()/materials() give this renderer its own copies on first use (named
// "<name> (Instance)"), which from then on are drawn instead and take every change without
// touching the shared ones. SetSharedMaterial drops the renderer's own copy of that slot.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    // A copy draws the same mesh with the same shared materials, and its own copies of the
    // materials the original had made its own.
    MeshRenderer(const MeshRenderer& other);
    MeshRenderer& operator=(const MeshRenderer&) = delete;

    std::shared_ptr<Mesh> mesh;

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of slot 0 (made on first call from the shared material, or a
    // new Lit material when there is none).
    Material* material();
    // Own copies of every slot.
    std::vector<Material*> materials();

    // What draws slot i: the own copy when there is one, else the shared material (may be null).
    const Material* MaterialForDrawing(int slot) const;
    bool HasOwnMaterial(int slot) const;

    // Bounds of the mesh in world space, and of one of its sub-meshes.
    Bounds worldBounds() const;
    Bounds SubMeshWorldBounds(int slot) const;
    // Drawn only while this is true (and the component is enabled on an active object).
    bool visible = true;

    // Renderers drawn this frame by the desktop renderer, for statistics (0 headless).
    static inline int drawnLastFrame = 0;

private:
    Material* OwnCopy(std::size_t slot);
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<std::shared_ptr<Material>> own_;  // parallel to shared_, null where not made
};

}  // namespace engine
