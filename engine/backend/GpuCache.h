#pragma once
// Meshes and textures in GPU memory, uploaded on first use and again whenever their version
// changes, and released once the mesh or texture itself is gone. Needs a current GL context.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> source;
};

struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    std::weak_ptr<const Texture> source;
};

class GpuCache {
public:
    GpuCache() = default;
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache();

    // The uploaded mesh (vertex layout: position, normal, uv, colour at locations 0-3).
    const GpuMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh);
    // The texture's GL name; a null texture gives the white one.
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
    // Frees what belongs to meshes and textures that no longer exist.
    void Sweep();

    int meshCount() const { return static_cast<int>(meshes_.size()); }
    int textureCount() const { return static_cast<int>(textures_.size()); }

private:
    void Upload(GpuMesh& gpu, const Mesh& mesh);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
};

}  // namespace engine
