/*
 * Drives whole frames and checks, from journal entries and counters, what runs in them and in what
 * order. Work enters through frame hooks, posted functions, component callbacks and a routine, and
 * is carried out when Engine::Frame is called. Further tests change the hook list while it is
 * being run, post from several threads at once, and look at what a reset throws away.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/ProbeComponent.h"

namespace {

using engine::Engine;
using engine::FramePhase;
using engine::Object;
using testsupport::Journal;
using testsupport::ProbeComponent;

using Strings = std::vector<std::string>;

class Stepper : public ProbeComponent {
public:
    Stepper(Journal& j) : ProbeComponent(j, "c"), j_(j) {}
    // Writes its entry only once resumed, which the first test expects between Update and
    // LateUpdate.
    engine::Routine Step() {
        co_await engine::NextFrame{};
        j_.Add("routine");
    }

private:
    Journal& j_;
};

class EngineTest : public testsupport::EngineFixture {
protected:
    Journal journal;
};

TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
    Engine::AddFrameHook(FramePhase::PollInput, [this] { journal.Add("input"); });
    Engine::AddFrameHook(FramePhase::AfterFixedStep, [this] { journal.Add("physics"); });
    Engine::AddFrameHook(FramePhase::Tweens, [this] { journal.Add("tweens"); });
    Engine::AddFrameHook(FramePhase::Render, [this] { journal.Add("render"); });
    auto* c = Object::Create()->AddComponent<Stepper>(journal);
    c->StartRoutine(c->Step());
    // Destroying in LateUpdate shows when requests are carried out: OnDisable and OnDestroy come
    // after the tweens and before rendering.
    c->onLateUpdate = [](ProbeComponent& self) { Object::Destroy(self.gameObject()); };
    Engine::Post([this] { journal.Add("posted"); });
    // Drops what was written while the component was being added, so the list below begins with
    // the frame.
    journal.Clear();
    Engine::Frame(0.04f);  // two fixed steps
    EXPECT_EQ(journal.entries(),
              (Strings{"input", "posted", "c.Start", "c.FixedUpdate", "physics", "c.FixedUpdate", "physics",
                       "c.Update", "routine", "c.LateUpdate", "tweens", "c.OnDisable", "c.OnDestroy", "render"}));
    EXPECT_FALSE(Engine::InFrame());
}

TEST_F(EngineTest, HooksRemovedDuringAPhaseDoNotRunAndNewOnesWaitForTheNextFrame) {
    int removedRuns = 0, addedRuns = 0, selfRuns = 0;
    int removed = 0, self = 0;
    // Captures the id by reference because the hook it removes is registered only afterwards.
    Engine::AddFrameHook(FramePhase::Tweens, [&] {
        Engine::RemoveFrameHook(removed);
        Engine::AddFrameHook(FramePhase::Tweens, [&] { ++addedRuns; });
    });
    removed = Engine::AddFrameHook(FramePhase::Tweens, [&] { ++removedRuns; });
    self = Engine::AddFrameHook(FramePhase::Render, [&] {
        ++selfRuns;
        Engine::RemoveFrameHook(self);
    });
    Engine::Frame(0.02f);
    EXPECT_EQ(removedRuns, 0);
    EXPECT_EQ(addedRuns, 0);
    // The first hook runs again and adds another, which has to wait in its turn, so the count is 1
    // and not 2.
    Engine::Frame(0.02f);
    EXPECT_EQ(addedRuns, 1);
    EXPECT_EQ(selfRuns, 1);
}

TEST_F(EngineTest, WorkPostedFromOtherThreadsRunsOnTheNextFrame) {
    std::vector<int> done;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&done, t] {
            // Four threads post 25 functions each, 100 in all. The vector has no lock, since the
            // functions that fill it are meant to run inside Frame, after the join.
            for (int i = 0; i < 25; ++i) Engine::Post([&done, t] { done.push_back(t); });
        });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(done.empty());
    Engine::Frame(0.02f);
    EXPECT_EQ(done.size(), 100u);
}

TEST_F(EngineTest, ResetDropsHooksPostedWorkAndObjects) {
    int runs = 0;
    Engine::AddFrameHook(FramePhase::Render, [&] { ++runs; });
    Engine::Post([&] { ++runs; });
    // A Ref can be tested after the reset, when a plain pointer would dangle.
    engine::Ref<Object> o(Object::Create("Thing"));
    Engine::Reset();
    EXPECT_FALSE(o);
    Engine::Frame(0.02f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(engine::Time::frameCount, 1);
}

}  // namespace
