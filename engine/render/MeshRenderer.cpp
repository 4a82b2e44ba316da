/*
 * Manages two parallel lists of materials per slot: shared ones, and private copies made on
 * demand. Asking for material() or materials() creates the copies, and drawing prefers a copy over
 * the shared material. Setting a shared material discards the copy in that slot, which would
 * otherwise go on hiding it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

// The mesh and shared materials stay common to both renderers, but private copies are duplicated
// so that repainting one leaves the other alone. Empty slots stay empty and keep using the shared
// material.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(), mesh(other.mesh), visible(other.visible), shared_(other.shared_) {
    own_.resize(other.own_.size());
    for (std::size_t i = 0; i < other.own_.size(); ++i)
        if (other.own_[i]) own_[i] = std::make_shared<Material>(*other.own_[i]);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (shared_.empty()) shared_.resize(1);
    if (own_.size() < shared_.size()) own_.resize(shared_.size());
    shared_[0] = std::move(m);
    // Pointers handed out earlier by material() do not keep the copy alive, so fetch them again
    // after this.
    own_[0].reset();
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    shared_ = std::move(materials);
    own_.assign(shared_.size(), nullptr);
}

Material* MeshRenderer::OwnCopy(std::size_t slot) {
    if (shared_.size() <= slot) shared_.resize(slot + 1);
    if (own_.size() < shared_.size()) own_.resize(shared_.size());
    // The copy is made once and then reused; later changes to the shared material no longer reach
    // this slot.
    if (!own_[slot]) {
        if (shared_[slot]) {
            own_[slot] = std::make_shared<Material>(*shared_[slot]);
            own_[slot]->name = shared_[slot]->name + " (Instance)";
        } else {
            own_[slot] = std::make_shared<Material>(Shader::Lit(), "material (Instance)");
        }
    }
    return own_[slot].get();
}

Material* MeshRenderer::material() { return OwnCopy(0); }

std::vector<Material*> MeshRenderer::materials() {
    std::vector<Material*> all;
    // Gives every slot its own copy, and at least one slot even when no material was set.
    for (std::size_t i = 0; i < std::max<std::size_t>(shared_.size(), 1); ++i) all.push_back(OwnCopy(i));
    return all;
}

const Material* MeshRenderer::MaterialForDrawing(int slot) const {
    if (slot < 0) return nullptr;
    const auto i = static_cast<std::size_t>(slot);
    // Reads without creating a copy, so drawing leaves materials shared.
    if (i < own_.size() && own_[i]) return own_[i].get();
    if (i < shared_.size()) return shared_[i].get();
    return nullptr;
}

bool MeshRenderer::HasOwnMaterial(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < own_.size() && own_[static_cast<std::size_t>(slot)] != nullptr;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {transform().position(), {}};
    return mesh->bounds().Transformed(transform().LocalToWorld());
}

Bounds MeshRenderer::SubMeshWorldBounds(int slot) const {
    if (!mesh) return {transform().position(), {}};
    return mesh->SubMeshBounds(slot).Transformed(transform().LocalToWorld());
}

}  // namespace engine
