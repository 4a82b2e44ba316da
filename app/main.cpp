// The overtake executable. Until the desktop window exists the game runs headless: it takes its
// data folder, opens the saved game, starts the first scene (which loads every saved group), and
// then either plays a number of frames and prints what it loaded, or (--ride) rides the chosen
// ride to its end and prints the ride's summary.
//
// Exit codes: see app::CommandLine (0 done, 1 the save failed, 2 refused command line or no data
// folder, 3 the data folder is in use by another running copy).
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "app/CommandLine.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataDirectoryLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrintableText.h"
#include "game/resources/CommandLineTexts.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HeadlessRide.h"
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

// Input scripts and screenshots come with the desktop layer (engine/input's script player and
// the offscreen screenshot writer). Until they are there, a run that asks for either is refused
// before anything starts, rather than run without what it asked for.
// TODO: play options.inputScript through engine/input's script player, and write
// options.screenshot with the desktop driver's offscreen screenshot, once both are on main.
bool StartRunExtras(const app::CommandLineOptions& options) {
    if (!options.inputScript.empty()) {
        PrintMessage(Texts::kNoInputScriptsYet);
        return false;
    }
    if (!options.screenshot.empty()) {
        PrintMessage(Texts::kNoScreenshotsYet);
        return false;
    }
    return true;
}

// A seed for a run that was given none, so that no two rides are alike (the summary prints it,
// and --seed plays that ride again).
std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The ride of the ride options, after start-up. Returns the exit code.
int RunRide(const app::CommandLineOptions& options, std::uint64_t seed) {
    // The start-up's first frame: the catalogue loads the player's bikes, which the career's
    // grading reads.
    engine::HeadlessDriver::RunFrames(1);
    const bool earningsSaved = game::HeadlessRun::ApplyEarnings(options.addCash, options.addGold);
    game::RideSummary summary;
    std::string error;
    if (!game::HeadlessRide::Ride(options.rideRequest, options.frames, seed, summary, error)) {
        PrintMessage(error);
        return CommandLine::kExitUsage;
    }
    std::fputs(game::HeadlessRide::Report(summary).c_str(), stdout);
    std::fflush(stdout);
    return earningsSaved && game::HeadlessRun::StoreKeepsSaves() ? CommandLine::kExitOk : CommandLine::kExitNotSaved;
}

// The plain run: some frames of the first scene, then what was loaded. Returns the exit code.
int RunFrames(const app::CommandLineOptions& options) {
    engine::HeadlessDriver::RunFrames(options.frames);
    const bool saved = game::HeadlessRun::ApplyEarnings(options.addCash, options.addGold);
    std::fputs(game::HeadlessRun::Summary(options.frames, options.addCash, options.addGold, saved).c_str(), stdout);
    std::fflush(stdout);
    return saved ? CommandLine::kExitOk : CommandLine::kExitNotSaved;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    const app::CommandLineOptions& options = *parsed.options;
    if (!options.headless) PrintMessage(Texts::kNoWindowYet);
    if (!StartRunExtras(options)) return CommandLine::kExitUsage;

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

    // Every random stream, start-up's included, draws from this seed.
    std::uint64_t seed = 0;
    if (options.seed || options.ride) {
        seed = options.seed ? *options.seed : FreshSeed();
        engine::Random::SetGlobalSeed(seed);
    }
    game::RegisterGameScenes();
    if (!engine::SceneManager::LoadScene(game::FirstSceneBuildIndex())) return CommandLine::kExitNotSaved;
    const int exitCode = options.ride ? RunRide(options, seed) : RunFrames(options);
    engine::PlayerPrefs::Close();
    // Objects go while the engine's registries still exist, not in static destruction.
    engine::Engine::Reset();
    return exitCode;
}
