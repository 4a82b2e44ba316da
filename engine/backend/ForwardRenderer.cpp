/*
 * Render walks the cameras, gathers for each a CameraFrame of culled and sorted items, and draws
 * it in passes before the flares and the screen list go on top. Collect fills the item lists, and
 * the draw passes turn them into mesh draws or into quads streamed through one shared vertex
 * buffer. GL state carries over from pass to pass, so each pass sets what it relies on. The mesh
 * shading remembers which program it bound, so code here that binds another one calls
 * meshes_.Unbind() afterwards. Init must have succeeded before Render is called.
 */
#include "engine/backend/ForwardRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/backend/GlShaderSources.h"
#include "engine/backend/LightSelection.h"
#include "engine/backend/MeshShading.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/WorldSpriteBatch.h"

namespace engine {

namespace {

// Materials from this render queue up go to the blended list: 2499 is drawn opaque, 2500 blended.
constexpr int kTransparentQueue = 2500;

// Planes of the view frustum (a·x + b·y + c·z + d >= 0 inside), from a view-projection matrix.
struct Frustum {
    Vector4 planes[6];
    // A point is inside when its clip x, y and z lie between -w and w. Clip x is r0·p and w is
    // r3·p, so x >= -w becomes (r3 + r0)·p >= 0, and x <= w becomes (r3 - r0)·p >= 0. The planes
    // are not normalised, which is enough here because Sees tests just the sign.
    explicit Frustum(const Matrix4x4& m) {
        const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
        auto add = [](const Vector4& a, const Vector4& b, float s) {
            return Vector4{a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s};
        };
        planes[0] = add(r3, r0, 1);
        planes[1] = add(r3, r0, -1);
        planes[2] = add(r3, r1, 1);
        planes[3] = add(r3, r1, -1);
        planes[4] = add(r3, r2, 1);
        planes[5] = add(r3, r2, -1);
    }
    // Reach is how far the box extends along the plane's normal, so a box is dropped once its
    // nearest corner is outside. For the plane x + 5 >= 0 and a centre at x = -7, half-width 3
    // gives -7 + 5 + 3 = 1 and is kept; half-width 1 gives -1 and is dropped. A box outside the
    // frustum near an edge can still pass, which costs a draw but loses nothing visible.
    bool Sees(const Bounds& b) const {
        for (const Vector4& p : planes) {
            const float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
            if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0.0f) return false;
        }
        return true;
    }
};

// GL_FALSE means no transposing, so the matrix's array has to be stored column by column.
void SetMatrix(GLint location, const Matrix4x4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, m.m); }

void SetColor3(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

// Alpha has its own factors. Additive drawing leaves the target's alpha as it was, and normal
// blending keeps an opaque target opaque: source alpha 0.5 over 1 gives 0.5 + 1 · 0.5 = 1.
void SetBlend(bool additive) {
    if (additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

// One thing to draw, used for the opaque list too. The kind decides which pointers are set:
// renderer and material for Mesh, text for Text, sprites for Sprites. They are borrowed, so the
// scene objects must outlive the camera's passes.
struct ForwardRenderer::TransparentItem {
    enum class Kind { Mesh, Text, Sprites } kind = Kind::Mesh;
    float distance = 0.0f;
    const MeshRenderer* renderer = nullptr;
    int slot = 0;
    const Material* material = nullptr;
    Bounds bounds;
    const TextMesh* text = nullptr;
    const WorldSpriteGroup* sprites = nullptr;
};

// The names are still 0 when Init was not called or gave up early, hence the checks.
ForwardRenderer::~ForwardRenderer() {
    if (streamVbo_ != 0) glDeleteBuffers(1, &streamVbo_);
    if (streamVao_ != 0) glDeleteVertexArrays(1, &streamVao_);
    if (emptyVao_ != 0) glDeleteVertexArrays(1, &emptyVao_);
}

// Stops at the first part that fails and leaves the reason in error. The sprite program without
// fog is built here, not on first use, because UseSprites falls back on it when a fogged one does
// not build.
bool ForwardRenderer::Init(std::string& error) {
    if (!meshes_.Init(error)) return false;
    if (!sky_.Build(GlShaderSources::kSkyVertex, GlShaderSources::kSkyFragment, error)) return false;
    if (SpriteProgram(0, error) == nullptr) return false;
    if (!screenList_.Init(error)) return false;
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer also records the buffer bound at this moment in the vertex array.
    // DrawSprites later refills that same buffer, so the layout is set up once; it has to follow
    // SpriteVertex and the sprite shader's inputs: position, texture coordinates, colour.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, r)));
    glBindVertexArray(0);
    // The core profile refuses to draw without a bound vertex array, even for the sky's triangle,
    // which takes no vertex data.
    glGenVertexArrays(1, &emptyVao_);
    // Used for sprite groups and flares that have no texture of their own.
    glow_ = TextureFactory::RadialGlow(64, Color::White(), Color::White().WithAlpha(0.0f));
    glFrontFace(GL_CW);  // meshes wind clockwise seen from the front
    return true;
}

// Expects the target framebuffer to be bound already. Counters start again from zero, and each
// pass adds to them.
void ForwardRenderer::Render(int width, int height) {
    stats_ = {};
    profiler_.BeginFrame();
    // The last frame ended with the screen's own program bound (the screen list binds it without
    // telling the mesh shading): the first surface of this frame must bind its program again.
    meshes_.Unbind();
    glViewport(0, 0, width, height);
    // glClear obeys the scissor test and the depth mask, so settings left from the last frame
    // could clear just a part of the target or leave old depth in it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const std::vector<Camera*> cameras = Camera::allCameras();
    // With no camera nothing else would clear the target, and the UI would be drawn over old
    // pixels.
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // When the pair was drawn together, the second camera is skipped as well: with cameras 0,
        // 1 and 2, a success at 0 makes 2 the next one. Otherwise camera 0 is drawn alone and 1 is
        // then tried with 2.
        if (i + 1 < cameras.size() && RenderBehind(*cameras[i], *cameras[i + 1])) {
            ++i;
            continue;
        }
        RenderCamera(*cameras[i]);
    }
    stats_.cameras = static_cast<int>(cameras.size());
    profiler_.Begin("flares", stats_.drawCalls);
    DrawFlares(width, height);
    profiler_.Begin("ui", stats_.drawCalls);
    stats_.drawCalls += screenList_.Draw(ScreenDrawList::Current(), width, height, cache_);
    profiler_.End(stats_.drawCalls);
    MeshRenderer::drawnLastFrame = stats_.renderers;
    // Sweeps at the end of every 120th frame, after the frame's last use of the cache.
    if (++framesSinceSweep_ >= 120) {
        framesSinceSweep_ = 0;
        cache_.Sweep();
    }
}

// Builds the program for a fog mode on first use and keeps it. fogMode indexes sprites_, so it
// must be 0 to 3. A failed build leaves the slot empty, and the next call tries again.
GlProgram* ForwardRenderer::SpriteProgram(int fogMode, std::string& error) {
    std::unique_ptr<GlProgram>& program = sprites_[static_cast<std::size_t>(fogMode)];
    if (program) return program.get();
    // GLSL wants the version line first, so the define goes between it and the rest of the source.
    const std::string fragment = std::string(GlShaderSources::kVersion) + "#define FOG_MODE " + std::to_string(fogMode) +
                                 "\n" + GlShaderSources::kFragmentHeader + GlShaderSources::kSpriteFragment;
    auto built = std::make_unique<GlProgram>();
    if (!built->Build(GlShaderSources::kSpriteVertex, fragment.c_str(), error)) return nullptr;
    // glUniform1i acts on the bound program, so it must be in use here. The value stays with the
    // program, so setting it once is enough.
    built->Use();
    glUniform1i(built->Uniform("uTexture"), 0);
    program = std::move(built);
    meshes_.Unbind();
    return program.get();
}

// Leaves the returned program bound, ready for its uniforms to be set. If the fogged variant does
// not build, the sprites are drawn without fog and the error text is dropped; after a successful
// Init the fallback exists, so the result is not null.
GlProgram* ForwardRenderer::UseSprites(int fogMode) {
    std::string error;
    GlProgram* p = SpriteProgram(fogMode, error);
    if (p == nullptr) p = SpriteProgram(0, error);
    p->Use();
    meshes_.Unbind();
    return p;
}

// Additive sprites get black as their fog colour: black adds nothing to the picture, while the
// real fog colour would be added on top of a background that already has it.
void ForwardRenderer::SetSpriteFog(GlProgram& p, bool additive) {
    glUniform3f(p.Uniform("uFogParams"), RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                RenderSettings::fogDensity);
    SetColor3(p.Uniform("uFogColor"), additive ? Color::Black() : RenderSettings::fogColor);
}

// Draws one triangle over the whole screen. Needs the depth left by the opaque pass and must come
// before the blended pass, which mixes with the sky's colour.
void ForwardRenderer::DrawSky(const Material& sky, const Matrix4x4& viewProjection, const Vector3& eye) {
    // The full-screen triangle winds the other way from the meshes: with culling left on from
    // the frame before, it would be dropped and the sky kept from the last frame.
    // At the far plane, behind everything drawn: only what the opaque meshes left uncovered is
    // shaded.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is 1.0 and the sky lies at 1.0 too, so the test has to accept equal
    // values; GL_LESS would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    sky_.Use();
    meshes_.Unbind();
    SetMatrix(sky_.Uniform("uInverseViewProjection"), viewProjection.Inverse());
    glUniform3f(sky_.Uniform("uEye"), eye.x, eye.y, eye.z);
    // A skybox material with another kind of shader gives a plain sky, with its colour used for
    // top, horizon and bottom alike.
    const bool gradient = sky.shader().kind() == Shader::Kind::Sky;
    const Color flat = sky.color();
    SetColor3(sky_.Uniform("uTop"), gradient ? sky.GetColor(Material::kSkyTopColor) : flat);
    SetColor3(sky_.Uniform("uHorizon"), gradient ? sky.GetColor(Material::kSkyHorizonColor) : flat);
    SetColor3(sky_.Uniform("uBottom"), gradient ? sky.GetColor(Material::kSkyBottomColor) : flat);
    glUniform1f(sky_.Uniform("uFogBlend"), RenderSettings::fog ? 1.0f : 0.0f);
    SetColor3(sky_.Uniform("uFogColor"), RenderSettings::fogColor);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
}

// For items of kind Mesh, since renderer and material are dereferenced. The call is counted when
// the mesh shading reports that it drew.
void ForwardRenderer::DrawMesh(const TransparentItem& item, bool opaque) {
    if (meshes_.Draw(*item.renderer, item.slot, *item.material, item.bounds, opaque, cache_)) ++stats_.drawCalls;
}

// Takes a triangle list, three vertices per triangle. The sprite program, its uniforms and the
// blend state must be set before the call.
void ForwardRenderer::DrawSprites(const std::vector<SpriteVertex>& vertices,
                                  const std::shared_ptr<const Texture>& texture) {
    if (vertices.empty()) return;
    // Unit 0 is where SpriteProgram points uTexture.
    glActiveTexture(GL_TEXTURE0);
    cache_.TextureFor(texture);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Giving the buffer new storage on each call lets the GL keep the old contents for draws still
    // waiting, instead of stalling until they are done.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++stats_.drawCalls;
}

// The order of the fields matters: members are initialised as declared, and viewProjection, eye,
// frustum and lights are computed from those above them. The camera is held by reference, so a
// CameraFrame is meant to live on the stack while that camera is drawn.
struct ForwardRenderer::CameraFrame {
    explicit CameraFrame(const Camera& camera);
    const Camera& camera;
    Matrix4x4 view, projection, viewProjection;
    Vector3 eye;
    Frustum frustum;
    LightSelection lights;
    const Material* sky;
    std::vector<TransparentItem> opaque, blended;
};

// The eye is the translation of the inverted view matrix. sky stays null unless the camera clears
// to a skybox and one is set, and Clear and the sky pass both go by that.
ForwardRenderer::CameraFrame::CameraFrame(const Camera& c)
    : camera(c), view(c.worldToCameraMatrix()), projection(c.projectionMatrix()), viewProjection(projection * view),
      eye(view.Inverse().GetPosition()), frustum(viewProjection),
      lights(LightSelection::Choose(Light::ActiveLights(), eye)),
      sky(c.clearFlags == CameraClearFlags::Skybox ? RenderSettings::skybox.get() : nullptr) {}

// Fills both lists for one camera without touching the GL, so RenderBehind can look at the result
// before deciding how to draw. Only the opaque list is sorted here; DrawBlended sorts the other.
void ForwardRenderer::Collect(CameraFrame& f) {
    const Camera& camera = f.camera;
    std::vector<TransparentItem>& opaque = f.opaque;
    std::vector<TransparentItem>& blended = f.blended;
    for (const MeshRenderer* r : Object::FindObjectsOfType<MeshRenderer>()) {
        // A renderer without a mesh or with an empty one is skipped before its bounds are asked
        // for.
        if (!r->enabled() || !r->visible || !r->mesh || r->mesh->indices.empty()) continue;
        if (!camera.DrawsLayer(r->gameObject()->layer())) continue;
        const Bounds bounds = r->worldBounds();
        if (!f.frustum.Sees(bounds)) continue;
        ++stats_.renderers;
        const float distance = Vector3::Distance(bounds.center, f.eye);
        // Each submesh becomes an item of its own, because its material decides which list it
        // joins. All slots share the mesh's distance, and the stable sorts keep them in slot order
        // on a tie.
        for (int slot = 0; slot < r->mesh->subMeshCount(); ++slot) {
            const Material* m = r->MaterialForDrawing(slot);
            if (m == nullptr) continue;
            TransparentItem item;
            item.distance = distance;
            item.renderer = r;
            item.slot = slot;
            item.material = m;
            item.bounds = bounds;
            (m->renderQueue() >= kTransparentQueue ? blended : opaque).push_back(item);
        }
    }
    // Texts are not tested against the frustum and go to the blended list whatever their colour.
    for (const TextMesh* t : Object::FindObjectsOfType<TextMesh>()) {
        if (!t->enabled() || t->text.empty() || !camera.DrawsLayer(t->gameObject()->layer())) continue;
        TransparentItem item;
        item.kind = TransparentItem::Kind::Text;
        item.text = t;
        item.distance = Vector3::Distance(t->transform().position(), f.eye);
        blended.push_back(item);
    }
    for (const WorldSpriteGroup& g : WorldSpriteBatch::Current().groups()) {
        if (g.sprites.empty() || !camera.DrawsLayer(g.layer)) continue;
        TransparentItem item;
        item.kind = TransparentItem::Kind::Sprites;
        // Points into the current batch, whose groups must not change until the blended pass is
        // over.
        item.sprites = &g;
        item.distance = Vector3::Distance(g.Centre(), f.eye);
        blended.push_back(item);
    }

    // Opaque: front to back, so hidden surfaces are rejected by depth before shading.
    std::stable_sort(f.opaque.begin(), f.opaque.end(), [](const TransparentItem& a, const TransparentItem& b) {
        // The queue outranks distance: an item of queue 2000 at 50 units is drawn before one of
        // queue 2100 at 5.
        if (a.material->renderQueue() != b.material->renderQueue())
            return a.material->renderQueue() < b.material->renderQueue();
        return a.distance < b.distance;
    });
}

// When a sky will be drawn, only depth is cleared, because the sky fills every pixel the opaque
// meshes leave free. A skybox camera without a sky material falls back to its background colour.
// Depth cameras keep the colours already there, and Nothing clears neither.
void ForwardRenderer::Clear(const CameraFrame& f) {
    const Camera& camera = f.camera;
    GLbitfield clear = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::SolidColor || (camera.clearFlags == CameraClearFlags::Skybox && !f.sky)) {
        const Color bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != CameraClearFlags::Nothing) {
        glDepthMask(GL_TRUE);
        glClear(clear);
    }
}

// BeginCamera hands the mesh shading this camera's matrices and lights and has to come before the
// DrawMesh calls. The state set after it replaces what the last blended pass, flares or UI left
// behind.
void ForwardRenderer::DrawOpaque(const CameraFrame& f) {
    meshes_.BeginCamera(f.view, f.projection, f.eye, f.lights);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Front faces are clockwise (set in Init), so this drops the counterclockwise ones.
    glCullFace(GL_BACK);
    for (const TransparentItem& item : f.opaque) DrawMesh(item, true);
}

// Gives the mesh shading its camera again, since RenderBehind draws another camera's items between
// this camera's opaque and blended passes.
void ForwardRenderer::DrawBlended(CameraFrame& f) {
    meshes_.BeginCamera(f.view, f.projection, f.eye, f.lights);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Farthest first, as blending needs what lies behind to be there already. Render queues play
    // no part in this order.
    std::stable_sort(f.blended.begin(), f.blended.end(), [](const TransparentItem& a, const TransparentItem& b) {
        return a.distance > b.distance;
    });
    // Blended surfaces are hidden by opaque ones but must not hide each other, so depth is tested
    // and not written.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The first two rows of the view matrix are the camera's right and up directions in world
    // space; quads built on them face the screen.
    const Vector3 right{f.view(0, 0), f.view(0, 1), f.view(0, 2)};
    const Vector3 up{f.view(1, 0), f.view(1, 1), f.view(1, 2)};
    std::vector<SpriteVertex> vertices;
    for (const TransparentItem& item : f.blended) {
        const bool additive = (item.kind == TransparentItem::Kind::Mesh &&
                               item.material->shader().kind() == Shader::Kind::Additive) ||
                              (item.kind == TransparentItem::Kind::Sprites && item.sprites->blend == SpriteBlend::Additive);
        // Sorting by distance mixes the kinds, so blending, culling and program are chosen again
        // for each item.
        SetBlend(additive);
        if (item.kind == TransparentItem::Kind::Mesh) {
            glEnable(GL_CULL_FACE);
            DrawMesh(item, false);
            continue;
        }
        glDisable(GL_CULL_FACE);
        // Program 0 has no fog, so the modes are shifted by one: a fog mode of value 1 uses
        // program 2.
        GlProgram& sprites = *UseSprites(RenderSettings::fog ? static_cast<int>(RenderSettings::fogMode) + 1 : 0);
        SetMatrix(sprites.Uniform("uViewProjection"), f.viewProjection);
        glUniform3f(sprites.Uniform("uEye"), f.eye.x, f.eye.y, f.eye.z);
        SetSpriteFog(sprites, additive);
        vertices.clear();
        if (item.kind == TransparentItem::Kind::Text) {
            const TextMesh& t = *item.text;
            const RenderedText rendered = TextRasterizer::Render(t.text, t.fontSize, t.alignment);
            if (!rendered.texture) continue;
            const TextRect rect = t.LocalRect(rendered.texture->width(), rendered.texture->height(), rendered.lineHeight);
            const Matrix4x4& m = t.transform().LocalToWorld();
            // The corners go round the rectangle from (min, min) through (min, max), in the same
            // order as uv. The indices 0, 1, 2 and 0, 2, 3 then make two triangles sharing the
            // diagonal from 0 to 2.
            const Vector3 p[4] = {m.MultiplyPoint3x4({rect.min.x, rect.min.y, 0}), m.MultiplyPoint3x4({rect.min.x, rect.max.y, 0}),
                                  m.MultiplyPoint3x4({rect.max.x, rect.max.y, 0}), m.MultiplyPoint3x4({rect.max.x, rect.min.y, 0})};
            const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const Color c = t.color;
            for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({p[i].x, p[i].y, p[i].z, uv[i][0], uv[i][1], c.r, c.g, c.b, c.a});
            DrawSprites(vertices, rendered.texture);
            continue;
        }
        for (const WorldSprite& s : item.sprites->sprites) {
            Vector3 corners[4];
            const float hx = s.size.x * 0.5f, hy = s.size.y * 0.5f;
            // Compares the squared length, so a stretch of up to a millionth of a unit counts as
            // none and is not normalised.
            if (s.stretch.SqrMagnitude() > 1e-12f) {
                const Vector3 axis = s.stretch.Normalized();
                // At right angles to both the stretch and the line to the eye, so the quad turns
                // about its long axis towards the viewer. Seen end-on, the cross product vanishes
                // and the camera's right is taken instead.
                Vector3 side = Vector3::Cross(axis, (f.eye - s.position)).Normalized();
                if (side == Vector3::Zero()) side = right;
                // The streak trails behind the position and gets half the height added at each
                // end. At the origin, with stretch (0, 0, 4) and height 1, it runs from z = -4.5
                // to 0.5, a length of 5.
                const Vector3 tail = s.position - s.stretch - axis * hy, head = s.position + axis * hy;
                corners[0] = tail - side * hx, corners[1] = head - side * hx;
                corners[2] = head + side * hx, corners[3] = tail + side * hx;
            } else {
                // Rotation is in degrees and turns the quad in the screen's plane: at 90, its
                // right side points along the camera's up and its top along the camera's left.
                const float a = s.rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
                const Vector3 r = right * ca + up * sa, u = up * ca - right * sa;
                corners[0] = s.position - r * hx - u * hy, corners[1] = s.position - r * hx + u * hy;
                corners[2] = s.position + r * hx + u * hy, corners[3] = s.position + r * hx - u * hy;
            }
            const float uv[4][2] = {{s.uvMin.x, s.uvMin.y}, {s.uvMin.x, s.uvMax.y}, {s.uvMax.x, s.uvMax.y}, {s.uvMax.x, s.uvMin.y}};
            for (int i : {0, 1, 2, 0, 2, 3})
                vertices.push_back({corners[i].x, corners[i].y, corners[i].z, uv[i][0], uv[i][1], s.color.r, s.color.g,
                                    s.color.b, s.color.a});
        }
        // One draw call per group. The sprites keep their order in the group; only whole groups
        // are sorted by distance.
        DrawSprites(vertices, item.sprites->texture ? item.sprites->texture : glow_);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Each Begin passes the draw calls made so far, which lets the profiler tell the passes apart. The
// sky comes before the blended items, so that they mix with it.
void ForwardRenderer::RenderCamera(const Camera& camera) {
    CameraFrame f(camera);
    profiler_.Begin("clear", stats_.drawCalls);
    Clear(f);
    profiler_.Begin("opaque", stats_.drawCalls);
    Collect(f);
    DrawOpaque(f);
    if (f.sky) {
        profiler_.Begin("sky", stats_.drawCalls);
        DrawSky(*f.sky, f.viewProjection, f.eye);
    }
    profiler_.Begin("transparent", stats_.drawCalls);
    DrawBlended(f);
}

bool ForwardRenderer::RenderBehind(const Camera& back, const Camera& front) {
    // The front camera clears only depth, so wherever its opaque surfaces are drawn nothing of
    // the back camera is seen. When the back camera draws nothing opaque (a sky and what is
    // blended over it), the front camera's opaque surfaces go first and the back camera's
    // drawing is pushed to the far plane behind them: it shades only the pixels left uncovered.
    if (front.clearFlags != CameraClearFlags::Depth || back.clearFlags == CameraClearFlags::Nothing) return false;
    CameraFrame b(back);
    Collect(b);
    // Up to here nothing has been drawn, so on false Render can still draw both cameras one by
    // one.
    if (!b.opaque.empty()) return false;
    CameraFrame f(front);
    profiler_.Begin("clear", stats_.drawCalls);
    // Clears for both cameras: the front one would clear just the depth, and that has not been
    // written since.
    Clear(b);
    profiler_.Begin("opaque", stats_.drawCalls);
    Collect(f);
    DrawOpaque(f);
    profiler_.Begin("sky", stats_.drawCalls);
    // Every depth now becomes 1.0, which passes only where the buffer still holds its cleared 1.0.
    // A front surface at 0.9 hides the sky and the back camera's blended items.
    glDepthRange(1.0, 1.0);
    if (b.sky) DrawSky(*b.sky, b.viewProjection, b.eye);
    DrawBlended(b);
    // The front camera's blended items need their real depths again, to be tested against its
    // opaque surfaces.
    glDepthRange(0.0, 1.0);
    profiler_.Begin("transparent", stats_.drawCalls);
    DrawBlended(f);
    return true;
}

// Sets the sprite program up for positions in pixels, with (0, 0) at the bottom left; in a window
// 1280 wide, x = 640 is the middle. Depth is ignored, and the caller turns blending off again.
void ForwardRenderer::BeginScreenSpace(int width, int height, bool additive) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    SetBlend(additive);
    GlProgram& sprites = *UseSprites(0);
    SetMatrix(sprites.Uniform("uViewProjection"),
              Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1));
}

void ForwardRenderer::DrawFlares(int width, int height) {
    const auto flares = Object::FindObjectsOfType<LensFlare>();
    const Camera* camera = Camera::main();
    // Without a main camera, the last one in the list, which is drawn last, places the flares.
    if (camera == nullptr) {
        const auto all = Camera::allCameras();
        if (!all.empty()) camera = all.back();
    }
    if (flares.empty() || camera == nullptr) return;
    BeginScreenSpace(width, height, true);
    for (const LensFlare* f : flares) {
        if (f->visibility() <= 0.0f) continue;
        const Vector3 p = camera->WorldToScreenPoint(f->transform().position());
        // Half the size, measured from the centre: a flare of 100 pixels at x = 300 covers 250 to
        // 350.
        const float h = f->PixelSize(height) * 0.5f;
        // Scaling the colour by visibility makes a partly hidden flare fainter.
        const Color c = f->color * f->visibility();
        const float x0 = p.x - h, x1 = p.x + h, y0 = p.y - h, y1 = p.y + h;
        const std::vector<SpriteVertex> v = {{x0, y0, 0, 0, 0, c.r, c.g, c.b, c.a}, {x0, y1, 0, 0, 1, c.r, c.g, c.b, c.a},
                                             {x1, y1, 0, 1, 1, c.r, c.g, c.b, c.a}, {x0, y0, 0, 0, 0, c.r, c.g, c.b, c.a},
                                             {x1, y1, 0, 1, 1, c.r, c.g, c.b, c.a}, {x1, y0, 0, 1, 0, c.r, c.g, c.b, c.a}};
        DrawSprites(v, f->texture ? f->texture : glow_);
    }
    glDisable(GL_BLEND);
}

std::vector<std::uint8_t> ForwardRenderer::ReadPixels(int width, int height) {
    // Four bytes a pixel, so 2 by 3 pixels take 24. The sizes are widened before multiplying, so a
    // large image does not overflow int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    // Rows are written without padding, matching the size of the buffer exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace engine
