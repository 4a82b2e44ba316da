// One frame of the rider on a moving bike (lean, inverse kinematics of four limbs, twelve
// kinematic bones following), and one frame of a rainy ride's effects (rain streaks, splashes and
// lens drops at their caps, the thunder clock), each a whole engine frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/input/GameInput.h"
#include "game/scenes/EffectsBuilder.h"
#include "game/state/RideSettings.h"
#include "tests/game/ride/rider/RiderRig.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_RiderFrame(benchmark::State& state) {
    engine::Engine::Reset();
    game::testrig::RiderRig rig = game::testrig::BuildRiderRig();
    rig.controller->curSpeed = 30.0f;
    float t = 0.0f;
    engine::Vector3 at;
    for (auto _ : state) {
        t += kFrame;
        const float tilt = std::sin(t);
        game::GameInput::GetInstance()->tilt = tilt;
        at.z += 30.0f * kFrame;
        rig.bike->transform().SetPositionAndRotation(at, engine::Quaternion::Euler(0.0f, 0.0f, -tilt * 25.0f));
        engine::Engine::Frame(kFrame);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_RiderFrame)->Unit(benchmark::kMicrosecond);

void BM_RainyEffectsFrame(benchmark::State& state) {
    engine::Engine::Reset();
    game::RideSettings::isRaining = true;
    game::testrig::RiderRig rig = game::testrig::BuildRiderRig();
    rig.controller->curSpeed = 30.0f;
    game::EffectsBuilder::Build(*engine::Object::Create("Effects"));
    // Let the rain fill up to its caps first.
    for (int i = 0; i < 120; ++i) engine::Engine::Frame(kFrame);
    engine::Vector3 at;
    for (auto _ : state) {
        at.z += 30.0f * kFrame;
        rig.bike->transform().SetPosition(at);
        engine::Engine::Frame(kFrame);
    }
    game::RideSettings::ResetToClassDefaults();
    engine::Engine::Reset();
}
BENCHMARK(BM_RainyEffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
