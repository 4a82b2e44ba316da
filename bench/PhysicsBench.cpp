// The physics of a busy ride: 60 traffic vehicles moved as kinematic boxes, 8 trigger volumes,
// the bike with its trigger, the rider's 12-body ragdoll and the ground (the shapes and counts of
// the ride's own world; see tests/support/PhysicsScenes.h).
//
// BM_PhysicsStepOfABusyRide: the rider tumbling on the road and the 40 ray casts the oncoming
// traffic makes to look for the bike, every step.
// BM_PhysicsStepWithTrafficLooking: one fixed step as the traffic drives it: each vehicle moves
// and then casts the three rays an oncoming vehicle looks for the bike with, on the bike's layer
// (so every query finds one vehicle moved since the last, which it cannot meet), then the world
// steps.
// BM_PhysicsStepOfTheRideScene: one step as the scene goes on, by what changed before it. The
// world looks only at what changed: with nothing changed (the traffic driving on, or nothing
// moving at all) it examines no collider and no body (colliders_examined and bodies_examined read
// 0, structure_passes 0), and a change costs a look at what it touched; only a change of the
// physics structure (a vehicle switched off and on) makes a pass over everything.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/PhysicsScenes.h"

namespace {

constexpr float kStep = 0.02f;

void ThrowRider(testsupport::RideScene& scene) {
    const engine::Vector3 at = scene.bike.rider.root->transform().position();
    for (engine::Rigidbody* rb : scene.bike.rider.bones)
        rb->AddExplosionForce(40.0f, at + engine::Vector3{0.5f, -0.3f, -1.0f}, 4.0f, 0.0f, engine::ForceMode::Impulse);
}

void BM_PhysicsStepOfABusyRide(benchmark::State& state) {
    engine::Engine::Reset();
    testsupport::RideScene scene = testsupport::BuildRideScene();
    scene.bike.rider.SetKinematic(false);
    engine::Physics::Simulate(kStep);
    ThrowRider(scene);
    int step = 0;
    int hits = 0;
    for (auto _ : state) {
        ++step;
        testsupport::MoveTraffic(scene, kStep * static_cast<float>(step));
        if (step % 100 == 0) ThrowRider(scene);  // keep the rider tumbling, never asleep
        scene.bike.rider.bones[0]->WakeUp();
        engine::Physics::Simulate(kStep);
        for (int i = 0; i < 40; ++i) {
            const engine::Vector3 from = scene.traffic[static_cast<std::size_t>(i)]->transform().position();
            const engine::Vector3 ahead = (i % 4 < 2) ? engine::Vector3{0, 0, -1} : engine::Vector3{0, 0, 1};
            hits += static_cast<int>(engine::Physics::RaycastAll(from + engine::Vector3{1.5f * ((i % 3) - 1.0f), 0, 0},
                                                                 ahead, 20.0f)
                                         .size());
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["bodies"] = static_cast<double>(scene.traffic.size() + scene.bike.rider.bones.size() + 1);
    engine::Engine::Reset();
}

BENCHMARK(BM_PhysicsStepOfABusyRide)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWithTrafficLooking(benchmark::State& state) {
    engine::Engine::Reset();
    testsupport::RideScene scene = testsupport::BuildRideScene();
    for (int i = 0; i < 3; ++i) engine::Physics::Simulate(kStep);
    int step = 0;
    int hits = 0;
    for (auto _ : state) {
        ++step;
        const float time = kStep * static_cast<float>(step);
        for (std::size_t i = 0; i < scene.traffic.size(); ++i) {
            engine::Transform& car = scene.traffic[i]->transform();
            car.SetPosition(testsupport::TrafficPosition(static_cast<int>(i), time) + engine::Vector3{0, 0.75f, 0});
            const engine::Vector3 ahead = (i % 4 < 2) ? engine::Vector3{0, 0, -1} : engine::Vector3{0, 0, 1};
            for (const float side : {0.0f, 0.9f, -0.9f})
                hits += static_cast<int>(
                    engine::Physics::RaycastAll(car.position() + engine::Vector3{side, 0.5f, 0}, ahead, 20.0f,
                                                1 << testsupport::kBikeLayer)
                        .size());
        }
        engine::Physics::Simulate(kStep);
    }
    benchmark::DoNotOptimize(hits);
    state.counters["rays"] = benchmark::Counter(3.0 * static_cast<double>(scene.traffic.size()),
                                                benchmark::Counter::kDefaults);
    engine::Engine::Reset();
}

BENCHMARK(BM_PhysicsStepWithTrafficLooking)->Unit(benchmark::kMicrosecond);

enum class Change {
    Nothing,          // the traffic drives on, nothing else happens
    NothingMoves,     // not even the traffic
    OneVolume,        // one vehicle's box changes size every step
    OneBody,          // one vehicle's mass changes every step
    StructureEvery,   // one vehicle is switched off and on again every step
};

void BM_PhysicsStepOfTheRideScene(benchmark::State& state, Change change) {
    engine::Engine::Reset();
    testsupport::RideScene scene = testsupport::BuildRideScene();
    for (int i = 0; i < 3; ++i) engine::Physics::Simulate(kStep);
    int step = 0;
    engine::PhysicsStepStats total;
    for (auto _ : state) {
        ++step;
        if (change != Change::NothingMoves) testsupport::MoveTraffic(scene, kStep * static_cast<float>(step));
        engine::Object* car = scene.traffic[static_cast<std::size_t>(step % 60)];
        switch (change) {
            case Change::Nothing:
            case Change::NothingMoves: break;
            case Change::OneVolume:
                car->GetComponent<engine::BoxCollider>()->SetSize({1.8f, 1.5f, 4.0f + 0.01f * static_cast<float>(step % 7)});
                break;
            case Change::OneBody:
                car->GetComponent<engine::Rigidbody>()->SetMass(1000.0f + static_cast<float>(step % 7));
                break;
            case Change::StructureEvery:
                car->SetActive(false);
                car->SetActive(true);
                break;
        }
        engine::Physics::Simulate(kStep);
        const engine::PhysicsStepStats s = engine::Physics::lastStepStats();
        total.structurePasses += s.structurePasses;
        total.collidersExamined += s.collidersExamined;
        total.bodiesExamined += s.bodiesExamined;
        total.posesExamined += s.posesExamined;
    }
    const auto perStep = [](int n) { return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations); };
    state.counters["structure_passes"] = perStep(total.structurePasses);
    state.counters["colliders_examined"] = perStep(total.collidersExamined);
    state.counters["bodies_examined"] = perStep(total.bodiesExamined);
    state.counters["poses_taken"] = perStep(total.posesExamined);
    // The ground, the bike's box and trigger, the rider's bones, the traffic and the checkpoints.
    state.counters["colliders"] = static_cast<double>(3 + scene.bike.rider.bones.size() + scene.traffic.size() +
                                                      scene.triggers.size());
    engine::Engine::Reset();
}

BENCHMARK_CAPTURE(BM_PhysicsStepOfTheRideScene, nothing_changed, Change::Nothing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsStepOfTheRideScene, nothing_moves, Change::NothingMoves)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsStepOfTheRideScene, one_volume_changed, Change::OneVolume)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsStepOfTheRideScene, one_body_changed, Change::OneBody)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsStepOfTheRideScene, structure_changed, Change::StructureEvery)->Unit(benchmark::kMicrosecond);

}  // namespace
