/*
 * Checks how scenes replace one another, either at once, at the end of a frame, or over several
 * frames with an operation object. The fixture registers three scenes whose builders create one
 * probed object each, so the journal shows when a scene wakes, starts and is destroyed. A load
 * asked for between frames switches before the call returns; one asked for inside a frame or
 * during an Awake is put off until the objects involved can be removed. Hooks that a test sets for
 * a scene take effect the next time that scene is built.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"
#include "support/ProbeComponent.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Ref;
using engine::SceneManager;
using testsupport::Journal;
using testsupport::ProbeComponent;

using Strings = std::vector<std::string>;

class SceneManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::echoToStderr = false;
        // Keeps errors and exceptions only, so a test can require exactly one message for a
        // refused load or none for a good one.
        engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(text);
        });
        // Each scene holds one object named after it, with a probe labelled the same.
        const std::vector<std::pair<std::string, int>> scenes = {{"Boot", 0}, {"Menu", 3}, {"Ride", 4}};
        for (const auto& [name, index] : scenes) {
            // The builder runs at each load, long after this loop, so it holds its own copy of the
            // name.
            SceneManager::RegisterScene(name, index, [this, name = name](engine::Scene&) {
                Object* root = Object::Create(name + "Root");
                ProbeComponent* p = root->AddComponent<ProbeComponent>(journal, name);
                // Set after AddComponent and still in time: while a scene is being built, Awake
                // waits for the builder to finish. The maps are read here, at build time, so a
                // hook added after a load needs the scene to be loaded again.
                if (auto it = onAwake.find(name); it != onAwake.end()) p->onAwake = it->second;
                if (auto it = onDestroy.find(name); it != onDestroy.end()) p->onDestroy = it->second;
            });
        }
    }
    Journal journal;
    Strings errors;
    std::map<std::string, ProbeComponent::Action> onAwake, onDestroy;
};

TEST_F(SceneManagerTest, BeforeAnyLoadObjectsGoToAnUnnamedScene) {
    // An unnamed scene exists from the start, with -1 as its build index, so objects made before
    // any load still have a scene.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    Object* o = Object::Create("Loose");
    EXPECT_EQ(o->scene(), &SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_TRUE(SceneManager::IsRegistered("Menu"));
    // Scene names are matched with regard to case.
    EXPECT_FALSE(SceneManager::IsRegistered("menu"));
}

TEST_F(SceneManagerTest, SynchronousLoadByNameAndByIndex) {
    struct Case {
        const char* name;
        std::function<bool()> load;
        std::string expectedScene;
        int expectedIndex;
    };
    const std::vector<Case> cases = {
        {"by name", [] { return SceneManager::LoadScene("Menu"); }, "Menu", 3},
        {"by index", [] { return SceneManager::LoadScene(4); }, "Ride", 4},
        {"first index", [] { return SceneManager::LoadScene(0); }, "Boot", 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Made in the scene that is active before the load, to show that the load removes what was
        // added later as well as what the builder made.
        Ref<Object> before(Object::Create("Leftover"));
        journal.Clear();
        ASSERT_TRUE(tc.load());
        EXPECT_EQ(SceneManager::GetActiveScene().name(), tc.expectedScene);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), tc.expectedIndex);
        EXPECT_NE(Object::Find(tc.expectedScene + "Root"), nullptr);
        EXPECT_FALSE(before);
        EXPECT_EQ(journal.Count(tc.expectedScene + ".Awake"), 1);
        // Only the new scene's own root is left, so neither the previous root nor Leftover was
        // carried over.
        EXPECT_EQ(SceneManager::GetActiveScene().GetRootObjects().size(), 1u);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneManagerTest, UnknownSceneIsALoggedErrorAndChangesNothing) {
    SceneManager::LoadScene("Menu");
    Ref<Object> menu(Object::Find("MenuRoot"));
    struct Case {
        const char* name;
        std::function<bool()> load;
    };
    const std::vector<Case> cases = {
        {"unknown name", [] { return SceneManager::LoadScene("Garage"); }},
        {"unknown index", [] { return SceneManager::LoadScene(7); }},
        {"negative index", [] { return SceneManager::LoadScene(-1); }},
        {"unknown name, asynchronous", [] { return SceneManager::LoadSceneAsync("Garage") != nullptr; }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        errors.clear();
        // The index -1 is refused too, although the unnamed scene reports it as its own.
        EXPECT_FALSE(tc.load());
        EXPECT_EQ(errors.size(), 1u);
        // Gives a switch that had been queued by mistake the chance to happen before the scene is
        // checked.
        Engine::Frame(0.02f);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
        EXPECT_TRUE(menu);
    }
}

TEST_F(SceneManagerTest, LoadDuringAFrameSwitchesAtItsEnd) {
    SceneManager::LoadScene("Menu");
    // Render comes after the switch at the frame's end, so the hook reports which scene that frame
    // would draw.
    Engine::AddFrameHook(engine::FramePhase::Render, [this] {
        journal.Add("render in " + SceneManager::GetActiveScene().name());
    });
    auto* menu = Object::Find("MenuRoot")->GetComponent<ProbeComponent>();
    menu->onUpdate = [this](ProbeComponent&) {
        // Inside a frame this only asks for the load; the journal line after it still finds Menu
        // active, and Menu goes on to its LateUpdate.
        SceneManager::LoadScene("Ride");
        journal.Add("after request in " + SceneManager::GetActiveScene().name());
    };
    journal.Clear();
    Engine::Frame(0.02f);
    // Ride wakes and is enabled before this frame renders, but its Start has to wait for the next
    // frame.
    EXPECT_EQ(journal.entries(),
              (Strings{"Menu.Start", "Menu.FixedUpdate", "Menu.Update", "after request in Menu", "Menu.LateUpdate",
                       "Menu.OnDisable", "Menu.OnDestroy", "Ride.Awake", "Ride.OnEnable", "render in Ride"}));
    journal.Clear();
    Engine::Frame(0.02f);
    EXPECT_EQ(journal.Matching("Ride.Start"), Strings{"Ride.Start"});
}

TEST_F(SceneManagerTest, LoadAskedForWhileAScenesAwakeRunsHappensAfterThatScene) {
    // A boot scene whose first object moves straight on, as a start-up scene does.
    onAwake["Boot"] = [](ProbeComponent&) { SceneManager::LoadScene("Menu"); };
    // Boot's Awake asks for Menu while this call is still at work. Boot is first brought up
    // completely, then replaced, all before the call returns.
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(journal.entries(),
              (Strings{"Boot.Awake", "Boot.OnEnable", "Boot.OnDisable", "Boot.OnDestroy", "Menu.Awake",
                       "Menu.OnEnable"}));
    Engine::Frame(0.02f);
    EXPECT_EQ(journal.Count("Menu.Start"), 1);
    // Boot was gone before any frame ran, so it was enabled and destroyed without ever being
    // started.
    EXPECT_EQ(journal.Count("Boot.Start"), 0);
}

// Moves on to another scene from its Awake.
class LoadsOnAwake : public engine::Component {
protected:
    void Awake() override { SceneManager::LoadScene("Ride"); }
};

TEST_F(SceneManagerTest, LoadAskedForByAComponentAddedBetweenFramesWaitsForTheFramesEnd) {
    SceneManager::LoadScene("Menu");
    Object* o = Object::Create("Adder");
    Ref<Object> ref(o);
    // Awake runs inside AddComponent; the load must not pull the object away under it.
    auto* loader = o->AddComponent<LoadsOnAwake>();
    // Reading the component is valid only because the load was put off: switching inside
    // AddComponent would have destroyed it before the pointer came back.
    EXPECT_TRUE(loader->isActiveAndEnabled());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    Engine::Frame(0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Ride");
    EXPECT_FALSE(ref);
}

TEST_F(SceneManagerTest, ObjectsMadeWhileASceneIsUnloadedGoWithIt) {
    Ref<Object> spawned;
    Ref<ProbeComponent> spawnedProbe;
    // Runs while Menu is being taken down, and adds an object to the scene at that moment.
    onDestroy["Menu"] = [&](ProbeComponent&) {
        Object* o = Object::Create("Debris");
        spawned = o;
        spawnedProbe = o->AddComponent<ProbeComponent>(journal, "debris");
    };
    SceneManager::LoadScene("Menu");
    Engine::Frame(0.02f);
    SceneManager::LoadScene("Ride");
    // The load took place inside the call, so the late object must be gone already, without
    // waiting for a frame.
    EXPECT_FALSE(spawned);
    EXPECT_FALSE(spawnedProbe);
    // It was not just dropped: its component received OnDestroy, and only once.
    EXPECT_EQ(journal.Count("debris.OnDestroy"), 1);
    Engine::Frame(0.02f);
    EXPECT_EQ(journal.Count("debris.Update"), 0);
    EXPECT_EQ(journal.Count("Ride.Update"), 1);
}

TEST_F(SceneManagerTest, ResetSurvivesCallbacksThatCreateObjects) {
    Object* keeper = Object::Create("Keeper");
    // Keeps the object through the load of Menu, so that its OnDestroy first runs during the
    // engine's reset.
    Object::DontDestroyOnLoad(keeper);
    auto* p = keeper->AddComponent<ProbeComponent>(journal, "keeper");
    // Creates an object in the middle of the reset, which the reset must remove as well instead of
    // leaving it for the next frame.
    p->onDestroy = [this](ProbeComponent&) { Object::Create("Late")->AddComponent<ProbeComponent>(journal, "late"); };
    SceneManager::LoadScene("Menu");
    Engine::Reset();
    Engine::Frame(0.02f);
    EXPECT_EQ(Object::Find("Late"), nullptr);
    EXPECT_EQ(journal.Count("late.Update"), 0);
}

TEST_F(SceneManagerTest, AsynchronousLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("Boot");
    auto op = SceneManager::LoadSceneAsync("Ride");
    ASSERT_NE(op, nullptr);
    int completions = 0;
    std::string sceneAtCompletion;
    op->completed = [&] {
        ++completions;
        sceneAtCompletion = SceneManager::GetActiveScene().name();
    };
    // Set before the first frame, so the load can never reach its end without permission.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Engine::Frame(0.02f);
        progress.push_back(op->progress());
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    }
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    // The last two readings are both 0.9, so the load has stopped there and is not just passing
    // through on its way to 1.
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
    EXPECT_EQ(completions, 0);

    op->allowSceneActivation = true;
    // The loading is already done, so a single frame is enough for the switch.
    Engine::Frame(0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Ride");
    EXPECT_EQ(completions, 1);
    // The callback runs after the switch and finds the new scene active, so it can look up objects
    // there.
    EXPECT_EQ(sceneAtCompletion, "Ride");
    EXPECT_EQ(journal.Count("Boot.OnDestroy"), 1);
    Engine::Frame(0.02f);
    // A further frame must not call it again.
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, AsynchronousLoadThatIsAllowedSwitchesWhenLoaded) {
    SceneManager::LoadScene("Boot");
    auto op = SceneManager::LoadSceneAsync("Menu");
    int frames = 0;
    // The limit of 100 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!op->isDone() && frames < 100) {
        Engine::Frame(0.02f);
        ++frames;
    }
    // An allowed load switches in the very frame in which loading ends, without one extra frame
    // for the activation.
    EXPECT_EQ(frames, SceneManager::asyncLoadFrames);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneManagerTest, AnAbandonedLoadNeverSwitchesAndHoldsUpNoLaterLoad) {
    // A screen that held its load and went away before allowing it (or after): the load is given
    // up, and a load started after it goes ahead as if it had never been there.
    for (const bool allowedFirst : {false, true}) {
        SCOPED_TRACE(allowedFirst);
        SceneManager::LoadScene("Boot");
        auto held = SceneManager::LoadSceneAsync("Menu");
        // With false the load would stop at 90 percent and could block the one behind it; with
        // true it would go on to switch to Menu by itself.
        held->allowSceneActivation = allowedFirst;
        int heldCompletions = 0;
        held->completed = [&] { ++heldCompletions; };
        Engine::Frame(0.02f);
        // Started while the first load is still pending, so it has to get past that one once it is
        // given up.
        auto later = SceneManager::LoadSceneAsync("Ride");
        held->Abandon();
        EXPECT_TRUE(held->isAbandoned());
        // Twice the length of a load is enough even if the second one makes no progress until the
        // first is out of the way.
        for (int i = 0; i < 2 * SceneManager::asyncLoadFrames && !later->isDone(); ++i) Engine::Frame(0.02f);
        EXPECT_TRUE(later->isDone());
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Ride");
        // Further frames would bring out a late switch to Menu.
        for (int i = 0; i < 5; ++i) Engine::Frame(0.02f);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Ride");
        // An abandoned load never counts as done, so code waiting on isDone must look at
        // isAbandoned too.
        EXPECT_FALSE(held->isDone());
        EXPECT_EQ(heldCompletions, 0);
    }
}

TEST_F(SceneManagerTest, ALoadAbandonedWhileItsOwnSwitchRunsIsDoneAllTheSame) {
    SceneManager::LoadScene("Boot");
    auto op = SceneManager::LoadSceneAsync("Menu");
    // The screen that started the load goes with the scene the load replaces (the scene is built
    // again to carry the hook).
    onDestroy["Boot"] = [&](ProbeComponent&) { op->Abandon(); };
    // The Boot loaded first was built without the hook, so replacing it here does not abandon the
    // load. The pending operation carries on across this switch.
    SceneManager::LoadScene("Boot");
    // The last of these frames makes the switch, which destroys Boot and so calls Abandon from
    // within the operation's own activation.
    for (int i = 0; i < SceneManager::asyncLoadFrames; ++i) Engine::Frame(0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_TRUE(op->isDone());
    // Once the switch has begun it is too late to give the load up, so it reports done and not
    // abandoned.
    EXPECT_FALSE(op->isAbandoned());
    // Abandoning a finished load changes nothing.
    op->Abandon();
    EXPECT_FALSE(op->isAbandoned());
}

}  // namespace
