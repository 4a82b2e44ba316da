/*
 * Mirrors meshes and textures into GL objects, keyed by their address. Each entry holds a weak
 * reference, which tells whether the address still belongs to the same object, and the version
 * last uploaded. MeshFor and TextureFor compare both and upload only on a difference; Sweep drops
 * entries whose owner has died.
 */
#include "engine/backend/GpuCache.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {

// Interleaved layout of 12 floats, normally 48 bytes a vertex; the attribute offsets in Upload are
// taken from it.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

void Release(GpuMesh& m) {
    if (m.ibo != 0) glDeleteBuffers(1, &m.ibo);
    if (m.vbo != 0) glDeleteBuffers(1, &m.vbo);
    if (m.vao != 0) glDeleteVertexArrays(1, &m.vao);
    m = {};
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [key, m] : meshes_) Release(m);
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
}

void GpuCache::Upload(GpuMesh& gpu, const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& p = mesh.vertices[i];
        // Attribute arrays may be shorter than the positions; the vertices they do not cover get
        // an up normal, zero uv and white.
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::Up();
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    // The vertex array must be bound first: it records the index buffer binding, and each
    // attribute pointer captures the vertex buffer bound at that moment.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    gpu.version = mesh.version();
}

// The mesh must not be null, since its version is read. The returned reference survives later
// insertions, but not a Sweep that erases its entry.
const GpuMesh& GpuCache::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& gpu = meshes_[mesh.get()];
    // The same address may belong to a new mesh once the old one is gone.
    if (gpu.source.lock() != mesh) {
        gpu.source = mesh;
        // 0 stands for "not uploaded", which relies on live meshes reporting other versions. The
        // GL names stay, so Upload refills the old buffers.
        gpu.version = 0;
    }
    if (gpu.version != mesh->version()) Upload(gpu, *mesh);
    return gpu;
}

GLuint GpuCache::TextureFor(const std::shared_ptr<const Texture>& requested) {
    // The static pointer keeps the white texture alive, so Sweep never finds its entry expired.
    static const std::shared_ptr<const Texture> white = Texture::White();
    const std::shared_ptr<const Texture>& texture = requested ? requested : white;
    GpuTexture& gpu = textures_[texture.get()];
    if (gpu.source.lock() != texture) {
        gpu.source = texture;
        gpu.version = 0;
    }
    if (gpu.id == 0) glGenTextures(1, &gpu.id);
    // Bound even when nothing is uploaded, so the caller finds the texture on the active unit.
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (gpu.version != texture->version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels().data());
        const bool point = texture->filterMode == FilterMode::Point;
        // A mipmap filter on a texture without its mip levels would leave it incomplete, so the
        // filter below follows this flag. Filter and wrap are set only on upload, and a change to
        // them needs a new version to reach GL.
        const bool mips = texture->mipmaps && !point;
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        const GLint wrap = texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        gpu.version = texture->version();
    }
    return gpu.id;
}

// Deletes GL objects, so a current context is needed; erase returns the next entry, which keeps
// each loop's iterator valid.
void GpuCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
