// Costs of the object core at the size of a busy ride: finding components by type among 10,000
// objects (the index against what a walk over every component would cost), and moving parents
// and reading their children's world positions through the cached matrices.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::Object;

class Car : public engine::Component {};
class Truck : public engine::Component {};
class Cone : public engine::Component {};
class StreetLight : public engine::Component {};
// One of its kind, on the object made last: the worst case for a walk.
class RideRules : public engine::Component {};

// `count` objects with one component each of four common kinds, then the rules object.
void FillScene(int count) {
    engine::Engine::Reset();
    for (int i = 0; i < count - 1; ++i) {
        Object* o = Object::Create("Thing");
        switch (i % 4) {
            case 0: o->AddComponent<Car>(); break;
            case 1: o->AddComponent<Truck>(); break;
            case 2: o->AddComponent<Cone>(); break;
            default: o->AddComponent<StreetLight>(); break;
        }
    }
    Object::Create("Rules")->AddComponent<RideRules>();
}

void BM_FindFirstObjectOfType(benchmark::State& state) {
    FillScene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Object::FindFirstObjectOfType<RideRules>());
    engine::Engine::Reset();
}
BENCHMARK(BM_FindFirstObjectOfType)->Arg(10000);

void BM_FindObjectsOfType(benchmark::State& state) {
    FillScene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Object::FindObjectsOfType<Car>());
    engine::Engine::Reset();
}
BENCHMARK(BM_FindObjectsOfType)->Arg(10000);

// For comparison: the same question answered by a walk over every component.
void BM_FindFirstByWalkingEveryComponent(benchmark::State& state) {
    FillScene(static_cast<int>(state.range(0)));
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    for (auto _ : state) {
        RideRules* found = nullptr;
        for (const auto& o : scene.objects()) {
            if (o->isDestroyRequested() || !o->activeInHierarchy()) continue;
            for (const auto& c : o->components())
                if (auto* r = dynamic_cast<RideRules*>(c.get()); r && !c->isDestroyRequested()) found = r;
            if (found) break;
        }
        benchmark::DoNotOptimize(found);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_FindFirstByWalkingEveryComponent)->Arg(10000);

// 100 parents with 99 children each: every parent moves, then every child's world position is read.
void BM_MoveParentsReadChildren(benchmark::State& state) {
    engine::Engine::Reset();
    const int total = static_cast<int>(state.range(0));
    constexpr int kChildrenPerParent = 99;
    std::vector<engine::Transform*> parents;
    std::vector<engine::Transform*> children;
    for (int made = 0; made < total;) {
        engine::Transform* parent = &Object::Create("Parent")->transform();
        parents.push_back(parent);
        ++made;
        for (int c = 0; c < kChildrenPerParent && made < total; ++c, ++made) {
            engine::Transform* child = &Object::Create("Child")->transform();
            child->SetParent(parent, false);
            child->SetLocalPosition({static_cast<float>(c), 0.0f, 1.0f});
            children.push_back(child);
        }
    }
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.5f;
        for (engine::Transform* p : parents) p->SetLocalPosition({x, 0.0f, 0.0f});
        float sum = 0.0f;
        for (engine::Transform* c : children) sum += c->position().x;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * total);
    engine::Engine::Reset();
}
BENCHMARK(BM_MoveParentsReadChildren)->Arg(10000);

}  // namespace
