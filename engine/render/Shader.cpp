/*
 * Looks up the built-in shaders in one constant table, so the references and pointers handed out
 * stay valid for the whole run.
 */
#include "engine/render/Shader.h"

namespace engine {

namespace {
constexpr Shader kShaders[] = {
    {Shader::Kind::Lit, "Lit", 2000},          {Shader::Kind::Unlit, "Unlit", 2000},
    {Shader::Kind::Transparent, "Transparent", 3000}, {Shader::Kind::Emissive, "Emissive", 2000},
    {Shader::Kind::Sky, "Sky", 1000},          {Shader::Kind::Additive, "Additive", 3000},
};
}  // namespace

const Shader& Shader::Get(Kind kind) {
    for (const Shader& s : kShaders)
        if (s.kind() == kind) return s;
    // Each kind has a row, so only a value outside the enum falls back to Lit.
    return kShaders[0];
}

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : kShaders)
        if (s.name() == name) return &s;
    return nullptr;
}

}  // namespace engine
