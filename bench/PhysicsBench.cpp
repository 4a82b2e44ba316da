// One physics step of a busy ride: 60 traffic vehicles moved as kinematic boxes, 8 trigger
// volumes, the bike with its trigger, the rider's 12-body ragdoll tumbling on the road, and the
// 40 ray casts the oncoming traffic makes to look for the bike.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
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

}  // namespace
