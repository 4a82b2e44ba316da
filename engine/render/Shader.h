#pragma once
// The built-in shaders. A shader is chosen by name (Shader::Find) or directly; materials point
// at one and may swap it at any time.
//   Lit          colour × texture × vertex colour, lit by the scene's lights, ambient and fog
//   Unlit        colour × texture × vertex colour, fogged, no lighting
//   Transparent  like Lit, blended by alpha in the transparent pass (drawn back to front)
//   Emissive     like Lit, plus the emission colour added unlit (lamps, signs, tail lights)
//   Sky          a vertical gradient (top, horizon, bottom colours) behind everything
//   Additive     unlit, added onto what is behind (glows, flares)
#include <string_view>

namespace engine {

class Shader {
public:
    enum class Kind { Lit, Unlit, Transparent, Emissive, Sky, Additive };

    static const Shader& Get(Kind kind);
    // A built-in shader by name ("Lit", "Unlit", ...), or null.
    static const Shader* Find(std::string_view name);
    static const Shader& Lit() { return Get(Kind::Lit); }
    static const Shader& Unlit() { return Get(Kind::Unlit); }
    static const Shader& Transparent() { return Get(Kind::Transparent); }
    static const Shader& Emissive() { return Get(Kind::Emissive); }
    static const Shader& Sky() { return Get(Kind::Sky); }
    static const Shader& Additive() { return Get(Kind::Additive); }

    Kind kind() const { return kind_; }
    std::string_view name() const { return name_; }
    // Render queue of materials that do not set their own: 1000 sky, 2000 opaque, 3000 blended.
    int renderQueue() const { return queue_; }
    bool blended() const { return kind_ == Kind::Transparent || kind_ == Kind::Additive; }
    bool lit() const { return kind_ == Kind::Lit || kind_ == Kind::Transparent || kind_ == Kind::Emissive; }

    constexpr Shader(Kind kind, std::string_view name, int queue) : kind_(kind), name_(name), queue_(queue) {}

private:
    Kind kind_;
    std::string_view name_;
    int queue_;
};

}  // namespace engine
