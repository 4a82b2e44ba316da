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

#include <algorithm>
#include <memory>
#include <chrono>
#include <vector>

#include "bench/PeakRide.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/scenes/RideRunner.h"
#include "game/state/PlayerProgress.h"

namespace {

using bench::BeginPeakRide;
using bench::PeakMegabytes;
using bench::StartGame;

constexpr int kMeasuredFrames = 3600;  // one minute of riding at 60 frames a second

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
