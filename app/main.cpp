// The overtake executable: takes its data folder, opens the saved game, starts the first scene
// (which loads every saved group), plays in a window (or headless, or offscreen for a
// screenshot; see engine/backend/PlatformRun.h) and prints what it loaded.
//
// Exit codes: see app::CommandLine (0 done, 1 the save failed, 2 refused command line or no data
// folder, 3 the data folder is in use by another running copy).
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/backend/PlatformRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataDirectoryLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrintableText.h"
#include "game/resources/CommandLineTexts.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HeadlessRun.h"

namespace {

namespace Texts = game::CommandLineTexts;
using app::CommandLine;

void PrintMessage(const std::string& text) {
    std::fprintf(stderr, "%s%s\n", Texts::kMessagePrefix, text.c_str());
}

// Takes the data folder for this run. False when another copy owns it: then nothing in it has
// been touched. A folder that cannot be made or locked is left to the store, which then runs in
// memory or refuses its saves and says so.
bool TakeDataFolder(const std::string& dataDir, engine::DataDirectoryLock& lock) {
    std::string why;
    switch (lock.Acquire(dataDir, why)) {
        case engine::DataDirectoryLock::Result::Acquired:
        case engine::DataDirectoryLock::Result::NoFolder: return true;
        case engine::DataDirectoryLock::Result::Unavailable:
            engine::Log::Warning(why + Texts::kNoLock);
            return true;
        case engine::DataDirectoryLock::Result::HeldElsewhere: break;
    }
    char process[64] = "";
    if (const long pid = engine::DataDirectoryLock::HolderProcessId(dataDir); pid > 0) {
        std::snprintf(process, sizeof process, Texts::kOtherProcess, pid);
    }
    char message[1024];
    std::snprintf(message, sizeof message, Texts::kDataDirInUse, engine::PrintableText::Quoted(dataDir).c_str(),
                  process);
    PrintMessage(message);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    const app::CommandLineOptions& options = *parsed.options;

    const std::optional<std::string> dataDir = engine::DataDirectory::Resolve(options.dataDir);
    if (!dataDir) {
        PrintMessage(Texts::kNoDataDir);
        return CommandLine::kExitUsage;
    }
    // Held until the process ends: the kernel drops it however the process ends.
    engine::DataDirectoryLock lock;
    if (!TakeDataFolder(*dataDir, lock)) return CommandLine::kExitDataDirInUse;

    // A store that cannot be opened is reported by the store itself; the game then runs from
    // what it could read (or its defaults), and every save reports that it was not kept.
    engine::PlayerPrefs::Open(engine::DataDirectory::StoreFilePath(*dataDir));

    game::RegisterGameScenes();
    if (!engine::SceneManager::LoadScene(game::FirstSceneBuildIndex())) return CommandLine::kExitNotSaved;
    engine::RunOptions run;
    run.headless = options.headless;
    run.frames = options.frames;
    run.screenshotPath = options.screenshot;
    run.inputScriptPath = options.inputScript;
    const engine::RunOutcome outcome = engine::PlatformRun::Run(run);
    if (!outcome.error.empty()) PrintMessage(outcome.error);

    const bool saved = game::HeadlessRun::ApplyEarnings(options.addCash, options.addGold);
    std::fputs(game::HeadlessRun::Summary(outcome.framesRun, options.addCash, options.addGold, saved).c_str(), stdout);
    std::fflush(stdout);
    engine::PlayerPrefs::Close();
    // Objects go while the engine's registries still exist, not in static destruction.
    engine::Engine::Reset();
    return saved ? CommandLine::kExitOk : CommandLine::kExitNotSaved;
}
