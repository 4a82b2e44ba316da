// A ride's world at peak traffic: one frame of a bike riding a two-way highway with the road,
// thirteen traffic vehicles (following, changing lanes, oncoming ones casting their rays through
// the physics world) and their lights, headless. The ride's game logic has 170 microseconds a
// frame; this is the road and the traffic's share, with the physics step they need.
#include <benchmark/benchmark.h>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/traffic/AutoPilot.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/scenes/RideWorldBuilder.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"

namespace {

using namespace game;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBikeSpeed = 45.0f;

void BM_WorldFrameAtPeakTraffic(benchmark::State& state) {
    engine::Engine::Reset();
    RideSettings::ResetToClassDefaults();
    GameSettings::ResetToClassDefaults();
    RideSettings::mode = Mode::Endless;
    RideSettings::trafficDirection = TrafficDirection::TwoWay;
    RideSettings::trafficWarmedUp = true;

    engine::Object* bikeObject = engine::Object::Create("Bike");
    bikeObject->SetTag(RideTexts::kPlayerTag);
    bikeObject->SetLayer(kBikeBodyLayer);
    auto* bike = bikeObject->AddComponent<BikeController>();
    bike->SetEnabled(false);
    bike->maxSpeed = 60.0f;
    bike->curSpeed = kBikeSpeed;
    auto* body = bikeObject->AddComponent<engine::BoxCollider>();
    body->SetTrigger(true);
    body->SetSize({4.0f, 1.6f, 2.4f});

    const RideWorld world = RideWorldBuilder::Build(Location::Highway);
    world.traffic->SelectRoadBlock(RideTexts::kRoadBlockTwoWay);
    // Far enough into an Endless ride (over four kilometres) for its densest traffic.
    float z = 0.0f;
    for (int i = 0; i < 60 * 100; ++i) {
        z += kBikeSpeed * kFrame;
        bikeObject->transform().SetPosition({-2.2f, 0.0f, z});
        engine::HeadlessDriver::Step(kFrame);
    }
    for (auto _ : state) {
        z += kBikeSpeed * kFrame;
        bikeObject->transform().SetPosition({-2.2f, 0.0f, z});
        engine::HeadlessDriver::Step(kFrame);
    }
    state.counters["active vehicles"] = world.traffic->activeTrafficVehicleCount;
    engine::Engine::Reset();
}
BENCHMARK(BM_WorldFrameAtPeakTraffic)->Unit(benchmark::kMicrosecond);

}  // namespace
