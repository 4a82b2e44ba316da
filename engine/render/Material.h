#pragma once
// How a surface is drawn: a shader and named properties (colours, floats, textures with their
// tiling). Materials are shared: a renderer's `sharedMaterial` may be drawn by many objects, and
// a change to it reaches all of them; `MeshRenderer::material()` gives the renderer its own
// copy, so a change to one vehicle's paint stays on that vehicle.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    // Property names the built-in shaders read.
    static constexpr const char* kColor = "_Color";                 // base colour (white)
    static constexpr const char* kMainTex = "_MainTex";             // base texture (white)
    static constexpr const char* kEmissionColor = "_EmissionColor"; // Emissive: added light (black)
    static constexpr const char* kGlossiness = "_Glossiness";       // Lit: highlight strength 0..1 (0.2)
    static constexpr const char* kSkyTopColor = "_SkyTopColor";     // Sky: straight up
    static constexpr const char* kSkyHorizonColor = "_SkyHorizonColor";
    static constexpr const char* kSkyBottomColor = "_SkyBottomColor";

    explicit Material(const Shader& shader = Shader::Lit(), std::string name = "material");
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const Shader& shader() const { return *shader_; }
    // Swaps the shader; the properties stay.
    void SetShader(const Shader& shader) { shader_ = &shader; }

    // The render queue: the material's own, or its shader's when none is set (-1).
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void SetColor(std::string_view property, const Color& c);
    // The colour, or white when the property is not set.
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // Shorthands for the base colour and texture.
    Color color() const { return GetColor(kColor); }
    void SetColorValue(const Color& c) { SetColor(kColor, c); }
    std::shared_ptr<const Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<const Texture> t) { SetTexture(kMainTex, std::move(t)); }

    // Properties copied from another material (the shader stays).
    void CopyPropertiesFrom(const Material& other);

private:
    struct TextureSlot {
        std::shared_ptr<const Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };
    TextureSlot& Slot(std::string_view property);
    const Shader* shader_;
    int renderQueue_ = -1;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
