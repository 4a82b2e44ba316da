/*
 * Puts the process into one repeatable state and measures its memory, so that benchmarks sharing a
 * binary ride the same ride. StartGame has to run before BeginPeakRide, since it clears the stored
 * preferences, the engine and the game's static state that the ride is then selected and started
 * in. The two memory readings depend on neither and can be taken at any moment.
 */
#include "bench/PeakRide.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/RideTexts.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RideRequest.h"
#include "game/scenes/RideSelection.h"

namespace bench {

void StartGame() {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    // Has to follow DeleteAll, which would wipe it.
    engine::PlayerPrefs::SetInt(game::RideTexts::kControlsHelpCountKey, 1);
    engine::Engine::Reset();
    // Whatever an earlier benchmark in this process left in the game's static state would make
    // this another ride.
    game::ResetGameState();
    engine::Random::SetGlobalSeed(20261230);
    game::RegisterGameScenes();
    engine::SceneManager::LoadScene(game::FirstSceneBuildIndex());
    engine::HeadlessDriver::Step();
}

void BeginPeakRide(game::RideRunner& runner, engine::Driver& driver, int warmUpFrames) {
    game::RideRequest request;
    request.mode = game::Mode::Relax;
    request.location = game::Location::City;
    request.timeOfDay = game::TimeOfDay::Night;
    request.direction = game::TrafficDirection::TwoWay;
    request.trafficPercent = 100;
    std::string error;
    // A refused request throws, so no benchmark goes on to measure some other ride.
    if (!game::RideSelection::Apply(request, error)) throw std::runtime_error(error);
    runner.Begin();
    // A ride that stops during the warm-up ends the loop early, so fewer frames may have run than
    // asked for; 0 returns straight after Begin.
    for (int i = 0; i < warmUpFrames && runner.stop() == game::RideStop::Running; ++i) {
        driver.RunFrame();
        runner.AfterFrame();
    }
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double ResidentMegabytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0.0;
    long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    if (read != 2) return 0.0;
    // The second field of statm counts pages, not bytes: 25600 pages of 4096 bytes read as 100 MB.
    // An unreadable file gives 0 instead of an error.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
