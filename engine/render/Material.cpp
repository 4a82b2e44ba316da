/*
 * Keeps a material's properties in three separate maps: colours, floats and texture slots. Setters
 * create an entry on first use, while getters only look up and fall back to a default, so reading
 * never adds a property. A texture, its scale and its offset share one slot and can be set in any
 * order.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {

// A property is looked up by its name as given; the name is copied into a string only when the
// property is set for the first time (some are set on every step).
template <class Map, class Value>
void Assign(Map& properties, std::string_view property, const Value& value) {
    // The maps compare with std::less<>, which lets find take the string_view without building a
    // string.
    if (auto it = properties.find(property); it != properties.end()) {
        it->second = value;
    } else {
        properties.emplace(std::string(property), value);
    }
}

}  // namespace

// Only the shader's address is kept, so the shader must outlive the material.
Material::Material(const Shader& shader, std::string name) : name(std::move(name)), shader_(&shader) {}

Material::TextureSlot& Material::Slot(std::string_view property) {
    auto it = textures_.find(property);
    // A new slot has no texture, scale (1, 1) and offset (0, 0), so setting one part leaves the
    // others at their defaults.
    if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureSlot{}).first;
    return it->second;
}

void Material::SetColor(std::string_view property, const Color& c) { Assign(colors_, property, c); }

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetFloat(std::string_view property, float v) { Assign(floats_, property, v); }

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    Slot(property).texture = std::move(texture);
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    Slot(property).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    Slot(property).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

bool Material::HasProperty(std::string_view property) const {
    // A slot made by setting only a scale or offset counts too, even though its texture is null.
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

void Material::CopyPropertiesFrom(const Material& other) {
    // This replaces rather than merges: properties set only on this material disappear. Texture
    // pointers are shared, and the name and render queue stay.
    colors_ = other.colors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
}

}  // namespace engine
