// The overtake executable: takes its data folder, opens the saved game, starts the first scene
// (which loads every saved group), plays in a window (or headless, or offscreen for a
// screenshot; see engine/backend/PlatformRun.h) and prints what it loaded; or, with --ride,
// rides the chosen ride until its results (or until the window is closed) and prints how the
// ride went.
//
// Exit codes: see app::CommandLine (0 done, 1 the save failed, 2 refused command line, input
// script or ride, or no data folder, 3 the data folder is in use by another running copy, 4 the
// screenshot asked for was not written).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "engine/app/Application.h"
#include "engine/backend/PlatformRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/net/HttpClient.h"
#include "engine/sdk/ScenarioFile.h"
#include "engine/sdk/Services.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataDirectoryLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrintableText.h"
#include "game/resources/CommandLineTexts.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HeadlessRide.h"
#include "game/scenes/HeadlessRun.h"
#include "game/scenes/RideControlScript.h"
#include "game/scenes/RideRunner.h"
#include "game/scenes/RideSelection.h"
#include "game/scenes/RideSummary.h"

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
    char process[64];
    if (const long pid = engine::DataDirectoryLock::HolderProcessId(dataDir); pid > 0) {
        std::snprintf(process, sizeof process, Texts::kOtherProcess, pid);
    } else {
        std::snprintf(process, sizeof process, "%s", Texts::kOtherProcessUnknown);
    }
    const std::string folder = engine::PrintableText::Quoted(dataDir);
    std::string message(folder.size() + 512, '\0');
    const int length = std::snprintf(message.data(), message.size(), Texts::kDataDirInUse, folder.c_str(), process);
    message.resize(std::min(static_cast<std::size_t>(std::max(length, 0)), message.size() - 1));
    PrintMessage(message);
    return false;
}

// Reads the input script before anything starts (a malformed line is refused with its number)
// and plays it from start-up on. A ride's script may also press on-screen controls by name; a
// headless ride without one gets the hand that closes the first ride's controls help.
bool StartInputScript(const app::CommandLineOptions& options) {
    if (options.inputScript.empty()) {
        if (options.ride && options.headless) game::RideControlScript::Play(game::HeadlessRide::HandsOff());
        return true;
    }
    std::string error;
    if (options.ride) {
        auto script = game::RideControlScript::Load(options.inputScript, error);
        if (script) game::RideControlScript::Play(std::move(*script));
    } else {
        auto script = engine::InputScript::Load(options.inputScript, error);
        if (script) engine::InputScript::Play(std::move(*script));
    }
    if (!error.empty()) PrintMessage(error);
    return error.empty();
}

// The services' scenario of --services, read before anything starts (a bad file is refused with
// the field it trips on, before anything is saved); none: the default scenario.
std::optional<engine::sdk::ServiceScenario> LoadServices(const app::CommandLineOptions& options) {
    if (options.servicesFile.empty()) return engine::sdk::ServiceScenario{};
    std::string error;
    auto scenario = engine::sdk::ScenarioFile::Load(options.servicesFile, error);
    if (!scenario) PrintMessage(error);
    return scenario;
}

// A window (or an offscreen picture of one) shows the services' panels and dialogs to a player;
// headless, the scenario answers them.
engine::sdk::ServiceMode ServiceModeOf(const app::CommandLineOptions& options) {
    const bool window = !options.headless && (!options.screenshot.empty() || engine::PlatformRun::DisplayAvailable());
    return window ? engine::sdk::ServiceMode::Window : engine::sdk::ServiceMode::Headless;
}

// A seed for a ride that was given none, so that no two rides are alike (the summary prints it,
// and --seed plays that ride again).
std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

engine::RunOptions RunOptionsOf(const app::CommandLineOptions& options) {
    engine::RunOptions run;
    run.headless = options.headless;
    run.frames = options.frames;
    run.screenshotPath = options.screenshot;
    return run;
}

// The plain run: frames of the first scene, then what was loaded. Returns the exit code.
int RunFirstScene(const app::CommandLineOptions& options) {
    const engine::RunOutcome outcome = engine::PlatformRun::Run(RunOptionsOf(options));
    if (!outcome.error.empty()) PrintMessage(outcome.error);

    const bool saved = game::HeadlessRun::ApplyEarnings(options.addCash, options.addGold);
    std::fputs(game::HeadlessRun::Summary(outcome.framesRun, options.addCash, options.addGold, saved).c_str(), stdout);
    std::fflush(stdout);
    if (!saved || engine::PlayerPrefs::LastSaveFailed()) return CommandLine::kExitNotSaved;
    return outcome.ok ? CommandLine::kExitOk : CommandLine::kExitRunFailed;
}

// The ride of the ride options. Start-up plays its first frame; then the selection is made and
// the ride starts, and the run goes on until the ride stops: at its results when nobody watches,
// when it leaves for the menu, when its frames run out or when the window is closed. Returns the
// exit code.
int RunRide(const app::CommandLineOptions& options, std::uint64_t seed) {
    engine::RunOptions run = RunOptionsOf(options);
    const bool screenshot = !options.screenshot.empty();
    const bool watched = !options.headless && !screenshot && engine::PlatformRun::DisplayAvailable();
    if (run.frames == 0 && !watched && !screenshot) run.frames = CommandLine::kDefaultRideFrames;

    // A screenshot pictures its last frame: the results, once shown, stay up until then.
    game::RideRunner runner(0, !watched && !screenshot);
    bool begun = false;
    bool earningsSaved = true;
    std::string refused;
    run.afterFrame = [&]() {
        if (begun) return runner.AfterFrame();
        begun = true;
        // Start-up's first frame is done: the catalogue holds the player's bikes, which the
        // career's grading reads.
        earningsSaved = game::HeadlessRun::ApplyEarnings(options.addCash, options.addGold);
        if (!game::RideSelection::Apply(options.rideRequest, refused)) return false;
        runner.Begin();
        return runner.stop() == game::RideStop::Running;
    };
    const engine::RunOutcome outcome = engine::PlatformRun::Run(run);
    if (!refused.empty()) {
        PrintMessage(refused);
        return CommandLine::kExitUsage;
    }
    if (!outcome.error.empty()) PrintMessage(outcome.error);
    if (!begun) return CommandLine::kExitRunFailed;
    runner.RunEnded(run.frames > 0 && outcome.framesRun >= run.frames);

    const game::RideSummary summary = game::RideSummary::Collect(runner, outcome.framesRun, run.frames, seed);
    std::fputs(game::HeadlessRide::Report(summary).c_str(), stdout);
    std::fflush(stdout);
    if (!earningsSaved || !game::HeadlessRun::EverythingSaved()) return CommandLine::kExitNotSaved;
    return outcome.ok ? CommandLine::kExitOk : CommandLine::kExitRunFailed;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    const app::CommandLineOptions& options = *parsed.options;
    if (!StartInputScript(options)) return CommandLine::kExitUsage;
    std::optional<engine::sdk::ServiceScenario> services = LoadServices(options);
    if (!services) return CommandLine::kExitUsage;

    const std::optional<std::string> dataDir = engine::DataDirectory::Resolve(options.dataDir);
    if (!dataDir) {
        PrintMessage(Texts::kNoDataDir);
        return CommandLine::kExitUsage;
    }
    // Held until the process ends: the kernel drops it however the process ends.
    engine::DataDirectoryLock lock;
    if (!TakeDataFolder(*dataDir, lock)) return CommandLine::kExitDataDirInUse;
    engine::Application::persistentDataPath = *dataDir;
    engine::HttpClient::allowLoopbackHttp = options.allowLoopbackHttp;

    // A store that cannot be opened is reported by the store itself; the game then runs from
    // what it could read (or its defaults), and every save reports that it was not kept.
    engine::PlayerPrefs::Open(engine::DataDirectory::StoreFilePath(*dataDir));
    engine::sdk::Services::Start(std::move(*services), ServiceModeOf(options), *dataDir);

    // Every random stream, start-up's included, draws from this seed.
    std::uint64_t seed = 0;
    if (options.seed || options.ride) {
        seed = options.seed ? *options.seed : FreshSeed();
        engine::Random::SetGlobalSeed(seed);
    }
    game::RegisterGameScenes();
    if (!engine::SceneManager::LoadScene(game::FirstSceneBuildIndex())) return CommandLine::kExitNotSaved;
    const int exitCode = options.ride ? RunRide(options, seed) : RunFirstScene(options);
    engine::PlayerPrefs::Close();
    // Objects go while the engine's registries still exist, not in static destruction.
    engine::Engine::Reset();
    return exitCode;
}
