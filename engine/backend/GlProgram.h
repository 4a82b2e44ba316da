#pragma once
// An OpenGL shader program built from vertex and fragment source, with its uniform locations
// looked up once. Needs a current OpenGL 3.3 context.
#include <epoxy/gl.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure returns false and says why in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }
    // -1 for a uniform the program does not have (the GL then ignores it).
    GLint Uniform(const char* name);

private:
    GLuint id_ = 0;
    // Looked up by the name as given, without making a string of it each time.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace engine
