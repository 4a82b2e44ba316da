// One frame of the ride's bike: the input state, the riding model with its physics steps, the
// follow camera and the shake, with the rider weaving across the road at full throttle.
// One share of the ride's budget of 170 microseconds of game logic per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/ride/input/GameInput.h"
#include "game/state/ControlSettings.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "tests/game/ride/bike/BikeRig.h"

namespace {

void ResetState() {
    engine::Engine::Reset();
    game::RideSettings::ResetToClassDefaults();
    game::ControlSettings::ResetToClassDefaults();
    game::PlayerProgress::ResetToClassDefaults();
}

void BM_BikeFrame(benchmark::State& state) {
    ResetState();
    game::ControlSettings::controlScheme = game::ControlScheme::Buttons;
    game::ControlSettings::throttleMode = game::ThrottleMode::Auto;
    testsupport::BikeRig rig = testsupport::BuildBikeRig({.bikeIndex = 19});
    game::GameInput& input = rig.input();
    int frame = 0;
    for (auto _ : state) {
        // Weaving across the middle lanes: steer for x = +3 for a second, then for x = -3.
        const float targetX = (frame++ / 60) % 2 == 0 ? 3.0f : -3.0f;
        const bool right = rig.bike->GetPositionX() < targetX;
        input.rightControlHeld = right;
        input.leftControlHeld = !right;
        testsupport::BikeRig::Step();
    }
    benchmark::DoNotOptimize(rig.bike->curSpeed);
    state.counters["kmh"] = rig.bike->GetDisplaySpeed();
    state.counters["crashed"] = rig.bike->isCrashed ? 1.0 : 0.0;
    ResetState();
}

BENCHMARK(BM_BikeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
