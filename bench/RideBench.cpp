// A headless ride at the traffic budget's peak (a relax ride at 100 % traffic density, the most
// vehicles any ride allows), whatever the ride scene holds: game logic per frame (median and 99th
// percentile, microseconds), simulated seconds per wall second, and the process's peak memory.
// Targets: at most 170 microseconds a frame, at least 500 times real time, at most 64 MB.
//
// The player has seen the first ride's controls help before (it stops time until it is closed),
// so the measured frames are frames of riding; game_s says how much game time they rode. The
// ride runs ten simulated seconds before the measurement so that the traffic has spawned; a ride
// that stops (a crash into the results) is started again between two frames. Peak memory is the
// whole process's: run this benchmark alone (--benchmark_filter=HeadlessRide) to read the ride's
// own.
//
// The same minute is ridden three times and the figures to read are the median row's: a shared
// machine that is busy for a moment slows one of the three, not the answer.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <chrono>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/RideTexts.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RideRequest.h"
#include "game/scenes/RideRunner.h"
#include "game/scenes/RideSelection.h"
#include "game/state/PlayerProgress.h"

namespace {

constexpr int kWarmUpFrames = 600;
constexpr int kMeasuredFrames = 3600;  // one minute of riding at 60 frames a second

void StartGame() {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();  // a store in memory: nothing of the benchmark is kept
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

// The peak ride, begun and warmed up.
void BeginPeakRide(game::RideRunner& runner, engine::Driver& driver) {
    game::RideRequest request;
    request.mode = game::Mode::Relax;
    request.location = game::Location::City;
    request.timeOfDay = game::TimeOfDay::Night;
    request.direction = game::TrafficDirection::TwoWay;
    request.trafficPercent = 100;
    std::string error;
    if (!game::RideSelection::Apply(request, error)) throw std::runtime_error(error);
    runner.Begin();
    for (int i = 0; i < kWarmUpFrames && runner.stop() == game::RideStop::Running; ++i) {
        driver.RunFrame();
        runner.AfterFrame();
    }
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_HeadlessRideFrameAtPeakTraffic(benchmark::State& state) {
    StartGame();
    engine::HeadlessDriver driver;
    auto runner = std::make_unique<game::RideRunner>(0);
    BeginPeakRide(*runner, driver);

    std::vector<double> micros;
    micros.reserve(kMeasuredFrames);
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;  // near 0 would mean the measured ride stood still
    const int crashesBefore = game::PlayerProgress::crashCount;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.RunFrame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        wallSeconds += took.count();
        micros.push_back(took.count() * 1e6);
        gameSeconds += engine::Time::deltaTime;
        if (!runner->AfterFrame()) {
            runner = std::make_unique<game::RideRunner>(0);
            BeginPeakRide(*runner, driver);
        }
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double fraction) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(micros.size())))];
    };
    const double simulated = static_cast<double>(micros.size()) * engine::HeadlessDriver::DefaultFrameTime();
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["realtime_x"] = wallSeconds > 0.0 ? simulated / wallSeconds : 0.0;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["game_s"] = gameSeconds;
    // Which ride was measured: its crashes (a crashed rider's fall is the dearest part of a ride).
    state.counters["crashes"] = game::PlayerProgress::crashCount - crashesBefore;
    state.SetLabel("targets: median and p99 <= 170 us, realtime_x >= 500, peak_MB <= 64");
    engine::Engine::Reset();
}

BENCHMARK(BM_HeadlessRideFrameAtPeakTraffic)
    ->UseManualTime()
    ->Iterations(kMeasuredFrames)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
