#include "engine/backend/MeshShading.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/backend/GlShaderSources.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

// A variant's key: its switches, then the fog's mode and the two light counts.
constexpr int kLit = 1, kTrilight = 4, kFogOnly = 8, kFogShift = 4, kDirectionalShift = 6, kLocalShift = 9;
// A surface whose nearest point has this much fog or more is drawn in the fog's colour: what
// is left of its own shading is under half a step of an 8-bit channel.
constexpr float kFogOnlyAmount = 0.998f;

Color Linear(const Color& c) {
    auto f = [](float v) { return std::pow(std::max(v, 0.0f), 2.2f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// Upper 3x3 of the inverse transpose, column-major.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Matrix4x4 n = model.Inverse().Transposed();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return std::fabs(a.center.x - b.center.x) <= a.extents.x + b.extents.x &&
           std::fabs(a.center.y - b.center.y) <= a.extents.y + b.extents.y &&
           std::fabs(a.center.z - b.center.z) <= a.extents.z + b.extents.z;
}

float SqrDistanceToBox(const Vector3& p, const Bounds& b) {
    const Vector3 lo = b.min(), hi = b.max();
    const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
    const float dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
    const float dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

struct MeshShading::Locations {
    GLint model, normalMatrix, view, projection, eye, color, emission, gloss, shininess, uvTransform;
    GLint directionalDirection, directionalColor;
    GLint localPositionRange, localColor, localSpot;
    GLint ambient, fogParams, fogColorLinear, texture;

    explicit Locations(GlProgram& p)
        : model(p.Uniform("uModel")), normalMatrix(p.Uniform("uNormalMatrix")), view(p.Uniform("uView")),
          projection(p.Uniform("uProjection")), eye(p.Uniform("uEye")), color(p.Uniform("uColor")),
          emission(p.Uniform("uEmissionLinear")), gloss(p.Uniform("uGloss")), shininess(p.Uniform("uShininess")),
          uvTransform(p.Uniform("uUvTransform")), directionalDirection(p.Uniform("uDirectionalDirection")), directionalColor(p.Uniform("uDirectionalColor")),
          localPositionRange(p.Uniform("uLocalPositionRange")),
          localColor(p.Uniform("uLocalColor")), localSpot(p.Uniform("uLocalSpot")), ambient(p.Uniform("uAmbient")),
          fogParams(p.Uniform("uFogParams")), fogColorLinear(p.Uniform("uFogColorLinear")),
          texture(p.Uniform("uTexture")) {}
};

struct MeshShading::Program {
    GlProgram gl;
    std::unique_ptr<Locations> at;
    std::uint64_t camera = 0, draw = 0;
    LightList directional, local;
};

MeshShading::MeshShading() = default;
MeshShading::~MeshShading() = default;

bool MeshShading::Init(std::string& error) {
    return Variant(kLit | (1 << kDirectionalShift), error) != nullptr;
}

MeshShading::Program* MeshShading::Variant(int key, std::string& error) {
    auto it = programs_.find(key);
    if (it != programs_.end()) return it->second.get();
    const std::string defines = std::string(GlShaderSources::kVersion) +
                                "#define FOG_MODE " + std::to_string((key >> kFogShift) & 3) + "\n" +
                                "#define LIT " + ((key & kLit) ? "1" : "0") + "\n" +
                                "#define TRILIGHT " + ((key & kTrilight) ? "1" : "0") + "\n" +
                                "#define FOG_ONLY " + ((key & kFogOnly) ? "1" : "0") + "\n" +
                                "#define DIRECTIONAL_COUNT " + std::to_string((key >> kDirectionalShift) & 7) + "\n" +
                                "#define LOCAL_COUNT " + std::to_string(key >> kLocalShift) + "\n";
    auto program = std::make_unique<Program>();
    const std::string fragment = defines + GlShaderSources::kFragmentHeader + GlShaderSources::kMeshFragment;
    if (!program->gl.Build(GlShaderSources::kMeshVertex, fragment.c_str(), error)) return nullptr;
    program->at = std::make_unique<Locations>(program->gl);
    program->gl.Use();
    glUniform1i(program->at->texture, 0);
    bound_ = nullptr;
    return programs_.emplace(key, std::move(program)).first->second.get();
}

float MeshShading::FogDistanceFor(float amount) {
    if (!RenderSettings::fog) return std::numeric_limits<float>::infinity();
    const float density = RenderSettings::fogDensity;
    switch (RenderSettings::fogMode) {
        case FogMode::Linear: {
            const float start = RenderSettings::fogStartDistance, end = RenderSettings::fogEndDistance;
            return end - start <= 0.0f ? end : start + (end - start) * amount;
        }
        case FogMode::Exponential:
            return density > 0.0f ? -std::log(1.0f - amount) / density : std::numeric_limits<float>::infinity();
        case FogMode::ExponentialSquared:
            return density > 0.0f ? std::sqrt(-std::log(1.0f - amount)) / density : std::numeric_limits<float>::infinity();
    }
    return std::numeric_limits<float>::infinity();
}

void MeshShading::BeginCamera(const Matrix4x4& view, const Matrix4x4& projection, const Vector3& eye,
                              const LightSelection& lights, int width, int height) {
    ++camera_;
    footprints_.Begin(projection * view, width, height);
    view_ = view;
    projection_ = projection;
    eye_ = eye;
    lights_ = &lights;
    for (std::size_t i = 0; i < lights.directional.size(); ++i) {
        const Light* l = lights.directional[i];
        const Vector3 d = l->transform().Forward().Normalized();
        const Color c = Linear(l->color) * std::max(0.0f, l->intensity);
        directionalDirection_[i * 3] = d.x, directionalDirection_[i * 3 + 1] = d.y, directionalDirection_[i * 3 + 2] = d.z;
        directionalColor_[i * 3] = c.r, directionalColor_[i * 3 + 1] = c.g, directionalColor_[i * 3 + 2] = c.b;
    }
    for (std::size_t i = 0; i < lights.local.size(); ++i) {
        const Light* l = lights.local[i];
        const Vector3 p = l->transform().position();
        const Vector3 d = l->transform().Forward().Normalized();
        const Color c = Linear(l->color) * std::max(0.0f, l->intensity);
        LocalLight& to = local_[i];
        to.position = p;
        to.range = l->range;
        to.positionRange[0] = p.x, to.positionRange[1] = p.y, to.positionRange[2] = p.z;
        to.positionRange[3] = 1.0f / std::max(l->range, 1e-4f);
        to.color[0] = c.r, to.color[1] = c.g, to.color[2] = c.b;
        // A spot's factor smooths from 0 at the cone's edge to 1 a quarter of the way from
        // there to its axis, in cosines: (cos - edge) / (quarter), as a dot product with the
        // direction to the light plus a constant. A point light's is 1.
        const bool spot = l->type == LightType::Spot;
        const float edge = std::cos(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad);
        const float scale = 1.0f / std::max((1.0f - edge) * 0.25f, 1e-6f);
        const Vector3 toward = spot ? d * -scale : Vector3::Zero();
        to.spot[0] = toward.x, to.spot[1] = toward.y, to.spot[2] = toward.z;
        to.spot[3] = spot ? -edge * scale : 1.0f;
        if (spot) {
            footprints_.AddLight(LightFootprints::Reach(p, d, l->range, l->spotAngle), ConeReach::Of(p, d, l->range, l->spotAngle));
        } else {
            footprints_.AddLight(LightFootprints::Reach(p, l->range));
        }
    }
    trilight_ = RenderSettings::ambientMode == AmbientMode::Trilight;
    const float k = RenderSettings::ambientIntensity;
    const Color ambient[3] = {Linear(trilight_ ? RenderSettings::ambientSkyColor : RenderSettings::ambientLight) * k,
                              Linear(RenderSettings::ambientEquatorColor) * k,
                              Linear(RenderSettings::ambientGroundColor) * k};
    for (int i = 0; i < 3; ++i) ambient_[i * 3] = ambient[i].r, ambient_[i * 3 + 1] = ambient[i].g, ambient_[i * 3 + 2] = ambient[i].b;
    fogMode_ = RenderSettings::fog ? static_cast<int>(RenderSettings::fogMode) + 1 : 0;
    fogFullDistance_ = FogDistanceFor(kFogOnlyAmount);
    fogLinear_ = Linear(RenderSettings::fogColor);
}

void MeshShading::Use(Program& program) {
    if (bound_ != &program) {
        program.gl.Use();
        bound_ = &program;
    }
    if (program.camera == camera_) return;
    program.camera = camera_;
    const Locations& at = *program.at;
    glUniformMatrix4fv(at.view, 1, GL_FALSE, view_.m);
    glUniformMatrix4fv(at.projection, 1, GL_FALSE, projection_.m);
    glUniform3f(at.eye, eye_.x, eye_.y, eye_.z);
    glUniform3fv(at.ambient, 3, ambient_);
    glUniform3f(at.fogParams, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity);
    glUniform3f(at.fogColorLinear, fogLinear_.r, fogLinear_.g, fogLinear_.b);
    // The lights are the camera's now: whatever list was uploaded before is stale.
    program.directional.count = program.local.count = -1;
}

void MeshShading::SetLights(Program& program, const LightList& directional, const LightList& local) {
    const Locations& at = *program.at;
    if (!(program.directional == directional)) {
        program.directional = directional;
        float d[12], c[12];
        for (int i = 0; i < directional.count; ++i)
            for (int k = 0; k < 3; ++k) {
                d[i * 3 + k] = directionalDirection_[directional.index[i] * 3 + k];
                c[i * 3 + k] = directionalColor_[directional.index[i] * 3 + k];
            }
        if (directional.count > 0) {
            glUniform3fv(at.directionalDirection, directional.count, d);
            glUniform3fv(at.directionalColor, directional.count, c);
        }
    }
    if (!(program.local == local)) {
        program.local = local;
        float p[32], c[24], s[32];
        for (int i = 0; i < local.count; ++i) {
            const LocalLight& from = local_[local.index[i]];
            for (int k = 0; k < 4; ++k) p[i * 4 + k] = from.positionRange[k], s[i * 4 + k] = from.spot[k];
            for (int k = 0; k < 3; ++k) c[i * 3 + k] = from.color[k];
        }
        if (local.count > 0) {
            glUniform4fv(at.localPositionRange, local.count, p);
            glUniform3fv(at.localColor, local.count, c);
            glUniform4fv(at.localSpot, local.count, s);
        }
    }
}

struct MeshShading::Surface {
    const MeshRenderer& renderer;
    const Material& material;
    int key;  // the variant's switches and fog, without the light counts
    bool lit, fogOnly;
    std::uint32_t indexCount, indexStart;
};

void MeshShading::SetSurface(Program& program, const Surface& s) {
    if (program.draw == draw_) return;
    program.draw = draw_;
    const Locations& at = *program.at;
    const Material& m = s.material;
    const Matrix4x4& model = s.renderer.transform().LocalToWorld();
    glUniformMatrix4fv(at.model, 1, GL_FALSE, model.m);
    const Color c = m.color();
    glUniform4f(at.color, c.r, c.g, c.b, c.a);
    if (s.fogOnly) return;
    if (s.lit) {
        float normal[9];
        NormalMatrix(model, normal);
        glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, normal);
        const float gloss = Mathf::Clamp01(m.GetFloat(Material::kGlossiness, 0.2f));
        glUniform1f(at.gloss, gloss);
        glUniform1f(at.shininess, Mathf::Lerp(6.0f, 96.0f, gloss));
    }
    const bool emissive = m.shader().kind() == Shader::Kind::Emissive;
    const Color e = emissive && m.HasProperty(Material::kEmissionColor) ? Linear(m.GetColor(Material::kEmissionColor))
                                                                          : Color::Black();
    glUniform3f(at.emission, e.r, e.g, e.b);
    const Vector2 scale = m.GetTextureScale(Material::kMainTex), offset = m.GetTextureOffset(Material::kMainTex);
    glUniform4f(at.uvTransform, scale.x, scale.y, offset.x, offset.y);
}

bool MeshShading::DrawPiece(const Surface& s, const LightList& directional, std::uint32_t localMask) {
    LightList local;
    for (std::uint32_t rest = localMask; rest != 0; rest &= rest - 1)
        local.index[local.count++] = static_cast<std::uint8_t>(std::countr_zero(rest));
    int key = s.key;
    if (s.lit) key |= directional.count << kDirectionalShift | local.count << kLocalShift;
    std::string error;
    Program* program = Variant(key, error);
    if (program == nullptr) return false;
    Use(*program);
    SetSurface(*program, s);
    if (s.lit) SetLights(*program, directional, local);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(s.indexStart) * sizeof(std::uint32_t)));
    return true;
}

int MeshShading::Draw(const MeshRenderer& r, int slot, const Material& m, const Bounds& bounds, bool opaque,
                      GpuCache& cache) {
    const SubMesh sub = r.mesh->GetSubMesh(slot);
    if (sub.indexCount == 0 || lights_ == nullptr) return 0;
    ++draw_;
    const std::shared_ptr<const Texture> texture = m.mainTexture();
    const bool fogOnly = opaque && SqrDistanceToBox(eye_, bounds) >= fogFullDistance_ * fogFullDistance_;
    const bool lit = !fogOnly && m.shader().lit();
    int key = fogMode_ << kFogShift;
    if (fogOnly) key |= kFogOnly;
    if (lit) key |= kLit | (trilight_ ? kTrilight : 0);
    const Surface surface{r, m, key, lit, fogOnly, sub.indexCount, sub.indexStart};

    LightList directional;
    std::uint32_t local = 0;
    if (lit) {
        const int layer = r.gameObject()->layer();
        for (std::size_t i = 0; i < lights_->directional.size(); ++i)
            if (lights_->directional[i]->LightsLayer(layer)) directional.index[directional.count++] = static_cast<std::uint8_t>(i);
        for (std::size_t i = 0; i < lights_->local.size(); ++i) {
            const LocalLight& light = local_[i];
            if (lights_->local[i]->LightsLayer(layer) && SqrDistanceToBox(light.position, bounds) < light.range * light.range &&
                Overlap(footprints_.reach(static_cast<int>(i)), bounds))
                local |= 1u << i;
        }
    }
    pieces_.clear();
    if (local != 0 && inPieces_) footprints_.Split(bounds, local, pieces_);
    if (pieces_.empty()) pieces_.push_back({footprints_.screen(), local});
    if (!fogOnly) {
        glActiveTexture(GL_TEXTURE0);
        cache.TextureFor(texture);
    }
    const GpuMesh& gpu = cache.MeshFor(r.mesh);
    glBindVertexArray(gpu.vao);
    if (pieces_.size() == 1) return DrawPiece(surface, directional, pieces_[0].lights) ? 1 : 0;
    // Outside its piece, each draw is cut away; the pieces do not overlap, so every pixel is
    // drawn once, as by a single draw.
    glEnable(GL_SCISSOR_TEST);
    int calls = 0;
    for (const LitPiece& piece : pieces_) {
        const PixelRect& p = piece.rect;
        glScissor(p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0);
        if (DrawPiece(surface, directional, piece.lights)) ++calls;
    }
    glDisable(GL_SCISSOR_TEST);
    return calls;
}

}  // namespace engine
