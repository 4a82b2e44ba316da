// The platform (window and events, OpenGL, text, sound) stays behind engine/backend: no other
// engine header includes its libraries or names their types, so nothing above the backend is
// tied to them and every other target builds without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct PlatformLibrary {
    const char* name;
    std::regex pattern;  // its includes and its type and function names
    const char* backendHeader;  // a backend header that does use it: the pattern is not blind
};

const std::vector<PlatformLibrary>& Libraries() {
    static const std::vector<PlatformLibrary> libraries = {
        {"SDL2", std::regex(R"(#\s*include\s*[<"](SDL2/)?SDL(?!_ttf)[A-Za-z_]*\.h|\bSDL_(?!ttf)[A-Za-z])"), "engine/backend/SdlInput.h"},
        {"SDL2_ttf", std::regex(R"(#\s*include\s*[<"](SDL2/)?SDL_ttf|\bTTF_[A-Za-z])"), nullptr},
        {"OpenAL", std::regex(R"(#\s*include\s*[<"]AL/|\bALC?(uint|int|enum|float|double|boolean|sizei|device|context)\b|\balc?[A-Z][a-z]+[A-Z])"),
         nullptr},
        {"OpenGL", std::regex(R"(#\s*include\s*[<"](epoxy|GL)/|\bGL(uint|int|enum|float|sizei|boolean|bitfield|char)\b|\bgl[A-Z][a-z]+[A-Z0-9])"),
         "engine/backend/GpuCache.h"},
    };
    return libraries;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every header of the engine outside the backend, relative to the source folder.
std::vector<std::string> EngineHeadersAboveTheBackend() {
    const fs::path root = OVERTAKE_SOURCE_DIR;
    std::vector<std::string> headers;
    for (const auto& entry : fs::recursive_directory_iterator(root / "engine")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        if (relative.starts_with("engine/backend/")) continue;
        headers.push_back(relative);
    }
    return headers;
}

TEST(PlatformHeadersTest, NoEngineHeaderOutsideTheBackendIncludesOrNamesAPlatformLibrary) {
    const std::vector<std::string> headers = EngineHeadersAboveTheBackend();
    // The walk found the engine's headers (a wrong folder would pass everything).
    ASSERT_NE(std::find(headers.begin(), headers.end(), "engine/core/Object.h"), headers.end());
    ASSERT_NE(std::find(headers.begin(), headers.end(), "engine/render/FontLibrary.h"), headers.end());
    for (const std::string& header : headers) {
        const std::string text = Read(fs::path(OVERTAKE_SOURCE_DIR) / header);
        ASSERT_FALSE(text.empty()) << header;
        for (const PlatformLibrary& library : Libraries()) {
            std::smatch found;
            EXPECT_FALSE(std::regex_search(text, found, library.pattern))
                << header << " names " << library.name << ": '" << found.str() << "'";
        }
    }
}

TEST(PlatformHeadersTest, ThePatternsFindEachLibraryWhereItIsUsed) {
    struct Case {
        const char* line;
        const char* library;
    };
    const Case cases[] = {
        {"#include <SDL2/SDL.h>", "SDL2"},
        {"#include \"SDL.h\"", "SDL2"},
        {"bool Handle(const SDL_Event& event);", "SDL2"},
        {"#include <SDL2/SDL_ttf.h>", "SDL2_ttf"},
        {"TTF_Font* face = nullptr;", "SDL2_ttf"},
        {"#include <AL/al.h>", "OpenAL"},
        {"ALuint source = 0;", "OpenAL"},
        {"ALCdevice* device;", "OpenAL"},
        {"alcOpenDevice(nullptr);", "OpenAL"},
        {"#include <epoxy/gl.h>", "OpenGL"},
        {"GLuint program_ = 0;", "OpenGL"},
        {"glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, nullptr);", "OpenGL"},
    };
    for (const Case& c : cases) {
        const std::string line = c.line;
        for (const PlatformLibrary& library : Libraries()) {
            const bool expected = std::string(library.name) == c.library;
            EXPECT_EQ(std::regex_search(line, library.pattern), expected) << library.name << " on: " << c.line;
        }
    }
    // And in the backend's own headers, which may.
    for (const PlatformLibrary& library : Libraries()) {
        if (library.backendHeader == nullptr) continue;
        EXPECT_TRUE(std::regex_search(Read(fs::path(OVERTAKE_SOURCE_DIR) / library.backendHeader), library.pattern))
            << library.name << " in " << library.backendHeader;
    }
    // Words of the engine's own that look alike are not the platform.
    for (const char* line : {"// SDL's offscreen video driver draws it", "int ALL_LAYERS = -1;", "float global = 0;",
                             "RenderSettings::globalAmbient", "enum class Alignment { Left };"}) {
        for (const PlatformLibrary& library : Libraries())
            EXPECT_FALSE(std::regex_search(std::string(line), library.pattern)) << library.name << " on: " << line;
    }
}

}  // namespace
