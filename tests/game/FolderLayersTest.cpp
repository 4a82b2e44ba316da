// The direction of includes between the top folders of the source tree. Every folder sits in a
// layer and includes only its own layer and the layers below it, so no two layers need each
// other: the engine knows nothing of the game, the texts and data tables know nothing of the
// state that reads them or the components they describe, and only the app includes the scene
// builders. Reads the include lines of every source file under engine/, game/ and app/.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first. "game" is the top of game/ itself (the build settings CMake generates there).
const std::vector<std::vector<std::string>> kLayers = {
    {"engine"},
    // Texts, data tables and the plain types they are written in.
    {"game/resources", "game"},
    {"game/state"},
    // One layer: the advertisement manager shows the menus' toast, and the menus tell it of every
    // screen change.
    {"game/menus", "game/services"},
    {"game/ride"},
    {"game/scenes"},
    {"app"},
};

const char* const kSourceRoots[] = {"engine", "game", "app"};

// The folder a path from the top of the tree belongs to: engine/ and app/ as a whole, game/ by
// its first folder. Empty for a path outside them (a relative include, say).
std::string FolderOf(const std::string& path) {
    const std::size_t first = path.find('/');
    if (first == std::string::npos) return "";
    const std::string top = path.substr(0, first);
    if (top == "engine" || top == "app") return top;
    if (top != "game") return "";
    const std::size_t second = path.find('/', first + 1);
    return second == std::string::npos ? "game" : path.substr(0, second);
}

// The layer of a folder; -1 when the table has none.
int LayerOf(const std::string& folder) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        for (const std::string& f : kLayers[i]) {
            if (f == folder) return static_cast<int>(i);
        }
    }
    return -1;
}

// Why a file may not include a header; empty when it may.
std::string Breach(const std::string& file, const std::string& header) {
    const int from = LayerOf(FolderOf(file));
    const int to = LayerOf(FolderOf(header));
    if (from < 0) return "the file's folder has no layer";
    if (to < 0) return "the header names no folder of the layers";
    if (to > from) return "the header's folder is in a higher layer";
    return "";
}

struct Include {
    std::string file;
    int line;
    std::string header;
};

std::vector<Include> SourceIncludes() {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    const fs::path top(OVERTAKE_SOURCE_DIR);
    std::vector<Include> includes;
    for (const char* root : kSourceRoots) {
        for (const auto& entry : fs::recursive_directory_iterator(top / root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in")) continue;
            const std::string file = fs::relative(entry.path(), top).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::smatch match;
                if (std::regex_search(text, match, kInclude)) includes.push_back({file, line, match[1]});
            }
        }
    }
    return includes;
}

TEST(FolderLayersTest, TheRuleAllowsOnlyTheOwnLayerAndTheLayersBelow) {
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/core/Object.cpp", "engine/math/Vector3.h", true},
        {"engine/core/Object.cpp", "game/state/GameSettings.h", false},
        {"game/resources/ClimateTable.h", "game/resources/Climate.h", true},
        {"game/resources/ClimateTable.h", "game/ride/look/ClimateControl.h", false},
        {"game/resources/BikeRows.h", "game/state/BikeValues.h", false},
        {"game/state/PrefsCipher.cpp", "game/BuildConfig.h", true},
        {"game/state/Levels.cpp", "game/resources/LevelRows.h", true},
        {"game/state/Levels.cpp", "game/menus/navigation/MenuUiState.h", false},
        {"game/menus/ToastManager.cpp", "game/services/AdAndAnalyticsManager.h", true},
        {"game/services/AdAndAnalyticsManager.cpp", "game/menus/navigation/ToastManager.h", true},
        {"game/services/AdAndAnalyticsManager.cpp", "game/ride/flow/GameUI.h", false},
        {"game/ride/flow/GameUI.cpp", "game/menus/navigation/MenuUiState.h", true},
        {"game/ride/flow/GameUI.cpp", "game/scenes/RideSceneBuilder.h", false},
        {"game/scenes/RideSceneBuilder.cpp", "game/ride/flow/GameUI.h", true},
        {"game/scenes/RideSceneBuilder.cpp", "app/CommandLine.h", false},
        {"app/main.cpp", "game/scenes/GameScenes.h", true},
        {"game/ride/flow/GameUI.cpp", "GameUI.h", false},
        {"game/tools/Tool.cpp", "engine/core/Object.h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Breach(c.file, c.header).empty(), c.allowed) << c.file << " including " << c.header;
    }
}

TEST(FolderLayersTest, EverySourceFileIncludesOnlyItsOwnLayerAndTheLayersBelow) {
    const std::vector<Include> includes = SourceIncludes();
    ASSERT_FALSE(includes.empty()) << "no include lines read under " << OVERTAKE_SOURCE_DIR;
    for (const Include& include : includes) {
        const std::string breach = Breach(include.file, include.header);
        EXPECT_TRUE(breach.empty()) << include.file << ":" << include.line << " includes " << include.header << ": "
                                    << breach;
    }
}

}  // namespace
