/*
 * Turns a sub-mesh into one indexed draw call, using a program compiled for just the features that
 * surface needs. BeginCamera packs camera, light, ambient and fog state into plain arrays; Draw
 * then chooses fog and lights for the surface, folds the choices into an integer key and asks
 * Variant for the program. Use and SetLights upload only what that program lacks, judged by a
 * camera counter and the light lists it last received. BeginCamera must come before Draw, and the
 * LightSelection given to it must outlive the draws, because only its address is kept.
 */
#include "engine/backend/MeshShading.h"

#include <algorithm>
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
constexpr int kLit = 1, kTextured = 2, kTrilight = 4, kFogOnly = 8, kFogShift = 4, kDirectionalShift = 6, kLocalShift = 9;
// A surface whose nearest point has this much fog or more is drawn in the fog's colour: what
// is left of its own shading is under half a step of an 8-bit channel.
constexpr float kFogOnlyAmount = 0.998f;

// Approximates the sRGB curve with a power of 2.2. Negative channels are raised to 0 first, since
// a negative base with a fractional exponent gives NaN; alpha passes through unchanged.
Color Linear(const Color& c) {
    auto f = [](float v) { return std::pow(std::max(v, 0.0f), 2.2f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// Upper 3x3 of the inverse transpose, column-major.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    // Under a non-uniform scale the model matrix itself would tilt normals off their surface; the
    // inverse transpose keeps them perpendicular.
    const Matrix4x4 n = model.Inverse().Transposed();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
}

// On each axis at most one of the two differences is positive, and a point inside the box gets 0.
// For a box from 0 to 2 on every axis and the point (5, 1, -1) the gaps are 3, 0 and 1, so the
// result is 10.
float SqrDistanceToBox(const Vector3& p, const Bounds& b) {
    const Vector3 lo = b.min(), hi = b.max();
    const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
    const float dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
    const float dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

// Looked up once per program, after it is built, because the same uniform may have a different
// location in each variant.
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

// Uniform values stay with a GL program, so each one remembers what it holds: `camera` is the
// counter value of its last upload, and the lists are the lights last sent. The counter is raised
// before any draw, so the initial 0 marks a new program as out of date.
struct MeshShading::Program {
    GlProgram gl;
    std::unique_ptr<Locations> at;
    std::uint64_t camera = 0;
    LightList directional, local;
};

MeshShading::MeshShading() = default;
MeshShading::~MeshShading() = default;

bool MeshShading::Init(std::string& error) {
    // The key is 1 + 2 + 64 = 67: lit, textured, one directional light, no local lights and no
    // fog.
    return Variant(kLit | kTextured | (1 << kDirectionalShift), error) != nullptr;
}

// Fog mode takes bits 4-5, the directional count bits 6-8 and the local count the bits from 9 up.
// A lit, textured surface with fog mode 2, one directional and three local lights has key 1 + 2 +
// 32 + 64 + 1536 = 1635. A failed build stores nothing, so the next request for that key compiles
// again.
MeshShading::Program* MeshShading::Variant(int key, std::string& error) {
    auto it = programs_.find(key);
    if (it != programs_.end()) return it->second.get();
    const std::string defines = std::string(GlShaderSources::kVersion) +
                                "#define FOG_MODE " + std::to_string((key >> kFogShift) & 3) + "\n" +
                                "#define LIT " + ((key & kLit) ? "1" : "0") + "\n" +
                                "#define TEXTURED " + ((key & kTextured) ? "1" : "0") + "\n" +
                                "#define TRILIGHT " + ((key & kTrilight) ? "1" : "0") + "\n" +
                                "#define FOG_ONLY " + ((key & kFogOnly) ? "1" : "0") + "\n" +
                                "#define DIRECTIONAL_COUNT " + std::to_string((key >> kDirectionalShift) & 7) + "\n" +
                                "#define LOCAL_COUNT " + std::to_string(key >> kLocalShift) + "\n";
    auto program = std::make_unique<Program>();
    const std::string fragment = defines + GlShaderSources::kFragmentHeader + GlShaderSources::kMeshFragment;
    if (!program->gl.Build(GlShaderSources::kMeshVertex, fragment.c_str(), error)) return nullptr;
    program->at = std::make_unique<Locations>(program->gl);
    program->gl.Use();
    // Sampler unit 0 matches the GL_TEXTURE0 that Draw activates. It is set once here, with the
    // program current, because glUniform writes to the current program.
    glUniform1i(program->at->texture, 0);
    // The current program has just changed without going through Use, so the cached pointer is
    // cleared to force a fresh bind.
    bound_ = nullptr;
    return programs_.emplace(key, std::move(program)).first->second.get();
}

// Solves each fog formula for distance. With amount 0.998, linear fog from 10 to 60 gives 59.9; at
// density 0.05 exponential fog gives about 124.3 and the squared form about 49.9. A density of 0
// or less never reaches the amount, hence infinity.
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
                              const LightSelection& lights) {
    // Makes every program's stored counter stale at once, so each uploads the new state when it is
    // next used.
    ++camera_;
    view_ = view;
    projection_ = projection;
    eye_ = eye;
    lights_ = &lights;
    // The arrays have room for four directional and eight local lights, the caps that
    // LightSelection::Choose applies; a longer list would write past their ends.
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
        localPositionRange_[i * 4] = p.x, localPositionRange_[i * 4 + 1] = p.y, localPositionRange_[i * 4 + 2] = p.z;
        localPositionRange_[i * 4 + 3] = l->range;
        localColor_[i * 3] = c.r, localColor_[i * 3 + 1] = c.g, localColor_[i * 3 + 2] = c.b;
        localSpot_[i * 4] = d.x, localSpot_[i * 4 + 1] = d.y, localSpot_[i * 4 + 2] = d.z;
        // Holds the cosine of half the cone angle, so 90 degrees gives about 0.707. The clamp
        // keeps the half angle below 90 and the cosine positive; -2 is lower than any cosine,
        // which sets point lights apart.
        localSpot_[i * 4 + 3] = l->type == LightType::Spot
                                    ? std::cos(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad)
                                    : -2.0f;
    }
    trilight_ = RenderSettings::ambientMode == AmbientMode::Trilight;
    const float k = RenderSettings::ambientIntensity;
    // In flat mode the first entry is the single ambient colour; the equator and ground entries
    // are still filled, but TRILIGHT is then 0.
    const Color ambient[3] = {Linear(trilight_ ? RenderSettings::ambientSkyColor : RenderSettings::ambientLight) * k,
                              Linear(RenderSettings::ambientEquatorColor) * k,
                              Linear(RenderSettings::ambientGroundColor) * k};
    for (int i = 0; i < 3; ++i) ambient_[i * 3] = ambient[i].r, ambient_[i * 3 + 1] = ambient[i].g, ambient_[i * 3 + 2] = ambient[i].b;
    // Shifts the enum up by one so that 0 can mean no fog; the result has to fit the key's two
    // bits.
    fogMode_ = RenderSettings::fog ? static_cast<int>(RenderSettings::fogMode) + 1 : 0;
    // Without fog this is infinite, and so is its square, so the fog-only test in Draw fails for
    // any finite distance.
    fogFullDistance_ = FogDistanceFor(kFogOnlyAmount);
    fogLinear_ = Linear(RenderSettings::fogColor);
}

// Binds before uploading, since the uniform calls below act on the current program. For the rest
// of a camera's draws, a program already served returns early.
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

// Packs the chosen lights to the front of the uniform arrays: with local indices 0 and 2, light
// 2's floats 8-11 move to 4-7. The program must already be current. The count of -1 left by Use
// matches no real list, so the first call after a camera change uploads again, unless the list is
// empty.
void MeshShading::SetLights(Program& program, const LightList& directional, const LightList& local) {
    const Locations& at = *program.at;
    // Equality covers the whole index array, unused slots included; Draw starts from zeroed lists,
    // so equal selections compare equal.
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
            const int from = local.index[i];
            for (int k = 0; k < 4; ++k) p[i * 4 + k] = localPositionRange_[from * 4 + k], s[i * 4 + k] = localSpot_[from * 4 + k];
            for (int k = 0; k < 3; ++k) c[i * 3 + k] = localColor_[from * 3 + k];
        }
        if (local.count > 0) {
            glUniform4fv(at.localPositionRange, local.count, p);
            glUniform3fv(at.localColor, local.count, c);
            glUniform4fv(at.localSpot, local.count, s);
        }
    }
}

bool MeshShading::Draw(const MeshRenderer& r, int slot, const Material& m, const Bounds& bounds, bool opaque,
                       GpuCache& cache) {
    const SubMesh sub = r.mesh->GetSubMesh(slot);
    if (sub.indexCount == 0 || lights_ == nullptr) return false;
    const std::shared_ptr<const Texture> texture = m.mainTexture();
    const bool lit = m.shader().lit();
    // Measures to the nearest point of the bounds, so the entire surface lies at or beyond the
    // full-fog distance. Squaring both sides avoids a root.
    const bool fogOnly = opaque && SqrDistanceToBox(eye_, bounds) >= fogFullDistance_ * fogFullDistance_;
    LightList directional, local;
    // A fog-only surface adds just one switch to the fog mode, so all such surfaces under one mode
    // share a program whatever their material or lights.
    int key = fogMode_ << kFogShift;
    if (fogOnly) {
        key |= kFogOnly;
    } else {
        if (texture) key |= kTextured;
        if (lit) {
            key |= kLit | (trilight_ ? kTrilight : 0);
            const int layer = r.gameObject()->layer();
            for (std::size_t i = 0; i < lights_->directional.size(); ++i)
                if (lights_->directional[i]->LightsLayer(layer)) directional.index[directional.count++] = static_cast<std::uint8_t>(i);
            for (std::size_t i = 0; i < lights_->local.size(); ++i) {
                const float* at = &localPositionRange_[i * 4];
                // A box that only touches the sphere is left out by the strict comparison. Spots
                // are tested by their full sphere, not their cone, so some kept here may add
                // nothing.
                if (lights_->local[i]->LightsLayer(layer) && SqrDistanceToBox({at[0], at[1], at[2]}, bounds) < at[3] * at[3])
                    local.index[local.count++] = static_cast<std::uint8_t>(i);
            }
            key |= directional.count << kDirectionalShift | local.count << kLocalShift;
        }
    }
    std::string error;
    Program* program = Variant(key, error);
    if (program == nullptr) return false;
    Use(*program);
    const Locations& at = *program->at;

    const Matrix4x4& model = r.transform().LocalToWorld();
    glUniformMatrix4fv(at.model, 1, GL_FALSE, model.m);
    const Color c = m.color();
    glUniform4f(at.color, c.r, c.g, c.b, c.a);
    if (!fogOnly) {
        if (lit) {
            float normal[9];
            NormalMatrix(model, normal);
            glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, normal);
            const float gloss = Mathf::Clamp01(m.GetFloat(Material::kGlossiness, 0.2f));
            glUniform1f(at.gloss, gloss);
            // Gloss from 0 to 1 maps to an exponent from 6 to 96; the default 0.2 gives 24.
            glUniform1f(at.shininess, Mathf::Lerp(6.0f, 96.0f, gloss));
            SetLights(*program, directional, local);
        }
        const bool emissive = m.shader().kind() == Shader::Kind::Emissive;
        // Black is sent for non-emissive materials too, because the program would otherwise keep
        // the emission of an earlier draw.
        const Color e = emissive && m.HasProperty(Material::kEmissionColor) ? Linear(m.GetColor(Material::kEmissionColor))
                                                                              : Color::Black();
        glUniform3f(at.emission, e.r, e.g, e.b);
        if (texture) {
            const Vector2 scale = m.GetTextureScale(Material::kMainTex), offset = m.GetTextureOffset(Material::kMainTex);
            glUniform4f(at.uvTransform, scale.x, scale.y, offset.x, offset.y);
            glActiveTexture(GL_TEXTURE0);
            cache.TextureFor(texture);
        }
    }
    const GpuMesh& gpu = cache.MeshFor(r.mesh);
    glBindVertexArray(gpu.vao);
    // With an index buffer bound in the vertex array, the last argument is a byte offset: a start
    // of 300 indices becomes 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.indexStart) * sizeof(std::uint32_t)));
    return true;
}

}  // namespace engine
