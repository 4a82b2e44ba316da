// The overtake executable: opens the saved game, starts the first scene (which loads every saved
// group), plays in a window (or headless, or offscreen for a screenshot; see
// engine/backend/PlatformRun.h) and prints what it loaded.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/backend/PlatformRun.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HeadlessRun.h"

namespace {

struct Options {
    bool headless = false;
    std::string dataDir;
    int frames = 0;  // 0: not given
    std::string screenshot;
    std::string inputScript;
    int addCash = 0;
    int addGold = 0;
};

constexpr const char* kUsage =
    "usage: overtake [--headless] [--data-dir PATH] [--frames N] [--screenshot FILE.png]\n"
    "                [--input-script FILE] [--add-cash N] [--add-gold N]\n"
    "  --headless     run without a window and without sound, and print a summary\n"
    "  --data-dir     keep the saved game in PATH (default: $OVERTAKE_DATA_DIR,\n"
    "                 $XDG_DATA_HOME/overtake, ~/.local/share/overtake)\n"
    "  --frames N     frames to play (default: 120 headless, until the window closes)\n"
    "  --screenshot FILE.png  play offscreen (no display needed) and write the last frame\n"
    "  --input-script FILE    feed timed key, axis and pointer events from FILE\n"
    "  --add-cash N   add N cash after start-up and save (shows that saves persist)\n"
    "  --add-gold N   add N gold after start-up and save\n";

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Returns the options, or nothing after printing why they are wrong.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "overtake: %s needs a value\n", argv[i]);
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        auto number = [&](int minimum, int& out) -> bool {
            const std::string_view name = arg;
            const auto text = value();
            if (!text) return false;
            const auto parsed = ParseInt(*text);
            if (!parsed || *parsed < minimum) {
                std::fprintf(stderr, "overtake: %.*s wants a whole number of at least %d, not '%.*s'\n",
                             static_cast<int>(name.size()), name.data(), minimum,
                             static_cast<int>(text->size()), text->data());
                return false;
            }
            out = *parsed;
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            const auto text = value();
            if (!text || text->empty()) return std::nullopt;
            options.dataDir = std::string(*text);
        } else if (arg == "--frames") {
            if (!number(1, options.frames)) return std::nullopt;
        } else if (arg == "--screenshot" || arg == "--input-script") {
            const auto text = value();
            if (!text || text->empty()) return std::nullopt;
            (arg == "--screenshot" ? options.screenshot : options.inputScript) = std::string(*text);
        } else if (arg == "--add-cash") {
            if (!number(0, options.addCash)) return std::nullopt;
        } else if (arg == "--add-gold") {
            if (!number(0, options.addGold)) return std::nullopt;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "overtake: unknown option '%s'\n%s", argv[i], kUsage);
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) return 2;
    // A store that cannot be opened (its folder included) is reported by the store itself; the
    // game then runs from defaults, and every save reports that it was not kept.
    const std::string dataDir = engine::DataDirectory::Resolve(options->dataDir);
    engine::PlayerPrefs::Open(engine::DataDirectory::StoreFilePath(dataDir));

    game::RegisterGameScenes();
    if (!engine::SceneManager::LoadScene(game::FirstSceneBuildIndex())) return 1;
    engine::RunOptions run;
    run.headless = options->headless;
    run.frames = options->frames;
    run.screenshotPath = options->screenshot;
    run.inputScriptPath = options->inputScript;
    const engine::RunOutcome outcome = engine::PlatformRun::Run(run);
    if (!outcome.error.empty()) std::fprintf(stderr, "overtake: %s\n", outcome.error.c_str());

    const bool saved = game::HeadlessRun::ApplyEarnings(options->addCash, options->addGold);
    std::fputs(game::HeadlessRun::Summary(outcome.framesRun, options->addCash, options->addGold, saved).c_str(), stdout);
    std::fflush(stdout);
    engine::PlayerPrefs::Close();
    // Objects go while the engine's registries still exist, not in static destruction.
    engine::Engine::Reset();
    return saved && outcome.ok ? 0 : 1;
}
