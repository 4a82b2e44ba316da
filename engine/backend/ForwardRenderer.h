#pragma once
// Draws a frame with OpenGL 3.3 (core profile; Mesa's software renderer is enough). For each
// enabled camera, by depth:
//   1. clear as the camera says;
//   2. the opaque pass: meshes of render queue below 2500 on the camera's layers inside its view,
//      front to back, lit by the ambient light, up to four directional lights and the eight point
//      or spot lights nearest the camera (each light only on the layers of its culling mask and
//      only on the meshes it reaches), fogged (see MeshShading);
//   3. the sky gradient, for a Sky material on RenderSettings::skybox, behind what was drawn;
//   4. the transparent pass: blended meshes, text meshes and world sprite groups, back to front,
//      depth-tested without writing depth.
// Then over everything: the lens flares (additive, as seen by the main camera) and the
// screen-space draw list (the UI, ScreenListRenderer).
// Needs a current GL context from creation to destruction.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/GlProgram.h"
#include "engine/backend/GpuCache.h"
#include "engine/backend/MeshShading.h"
#include "engine/backend/PassProfiler.h"
#include "engine/backend/ScreenListRenderer.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Material;
struct LightSelection;

class ForwardRenderer {
public:
    ForwardRenderer() = default;
    ForwardRenderer(const ForwardRenderer&) = delete;
    ForwardRenderer& operator=(const ForwardRenderer&) = delete;
    ~ForwardRenderer();

    // Builds the programs and buffers; false with a reason when the GL cannot.
    bool Init(std::string& error);
    // Draws the whole frame into the current framebuffer of this size in pixels.
    void Render(int width, int height);
    // The framebuffer's pixels, RGBA, rows from the bottom up.
    static std::vector<std::uint8_t> ReadPixels(int width, int height);

    struct Stats {
        int cameras = 0;
        int drawCalls = 0;
        int renderers = 0;
    };
    const Stats& stats() const { return stats_; }
    // Large surfaces drawn in pieces, each lit only by the lights that reach it (see
    // MeshShading); on unless turned off, to compare.
    void SetDrawInPieces(bool on) { meshes_.SetDrawInPieces(on); }
    // Measuring the passes of each frame (slows drawing: see PassProfiler).
    PassProfiler& profiler() { return profiler_; }
    const PassProfiler& profiler() const { return profiler_; }

private:
    struct SpriteVertex {
        float x, y, z, u, v, r, g, b, a;
    };
    struct TransparentItem;

    // What one camera draws this frame, gathered before drawing.
    struct CameraFrame;

    void RenderCamera(const Camera& camera);
    // Draws two cameras in one go when the later one hides the earlier one; false when it cannot.
    bool RenderBehind(const Camera& back, const Camera& front);
    void Collect(CameraFrame& frame);
    void Clear(const CameraFrame& frame);
    void DrawOpaque(const CameraFrame& frame);
    void DrawBlended(CameraFrame& frame);
    void DrawSky(const Material& sky, const Matrix4x4& viewProjection, const Vector3& eye);
    GlProgram* SpriteProgram(int fogMode, std::string& error);
    GlProgram* UseSprites(int fogMode);
    void SetSpriteFog(GlProgram& program, bool additive);
    void DrawMesh(const TransparentItem& item, bool opaque);
    void DrawSprites(const std::vector<SpriteVertex>& vertices, const std::shared_ptr<const Texture>& texture);
    void BeginScreenSpace(int width, int height, bool additive);
    void DrawFlares(int width, int height);

    MeshShading meshes_;
    GlProgram sky_;
    std::array<std::unique_ptr<GlProgram>, 4> sprites_;  // by fog mode
    ScreenListRenderer screenList_;
    GpuCache cache_;
    GLuint streamVao_ = 0, streamVbo_ = 0, emptyVao_ = 0;
    std::shared_ptr<Texture> glow_;
    Stats stats_;
    PassProfiler profiler_;
    int framesSinceSweep_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
