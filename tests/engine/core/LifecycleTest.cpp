/*
 * Drives the engine one frame at a time and checks the order, number and timing of component
 * callbacks, together with scene loading, deferred destruction and objects kept between scenes. In
 * most tests, probe components write "label.Callback" entries into one shared journal; the test
 * changes objects directly or from a probe's hooks, runs Engine::Frame, and compares the entries
 * by ending, by label or by count. Weak Ref handles tell whether an object or component still
 * exists. Tests that rebuild their objects for each case reset the engine and clear the journal
 * first, because both would otherwise carry over from the previous case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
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

// One fixed step per frame keeps the expected journals short.
constexpr float kFrame = 0.02f;

// Adds the shared journal and a short way to attach probes on top of the engine fixture.
class LifecycleTest : public testsupport::EngineFixture {
protected:
    // Attaches a probe that reports to this fixture's journal under the given label. The result is
    // a plain pointer, so tests that destroy a component watch it through a Ref instead of reading
    // it afterwards.
    ProbeComponent* Probe(Object* o, const std::string& label, int order = 0) {
        return o->AddComponent<ProbeComponent>(journal, label, order);
    }
    // gtest builds a new fixture for each test, so entries never pass from one test to the next.
    // Within a test they pile up until Clear, which is why many tests clear just before the step
    // they check.
    Journal journal;
};

// The probes sit on a parent and its child, so the guarantee is checked across objects and not
// only within one.
TEST_F(LifecycleTest, SceneLoadAwakesEveryComponentBeforeAnyStartAndStartsBeforeFirstUpdate) {
    SceneManager::RegisterScene("Ride", 0, [this](engine::Scene&) {
        Object* a = Object::Create("A");
        Probe(a, "a1");
        Probe(a, "a2");
        Object* b = Object::Create("B");
        b->transform().SetParent(&a->transform());
        Probe(b, "b1");
    });
    // An assertion rather than an expectation: without a loaded scene there would be no probes,
    // and the rest would only report follow-on failures.
    ASSERT_TRUE(SceneManager::LoadScene("Ride"));
    // Loading between frames builds the scene at once; nothing has started yet.
    EXPECT_EQ(journal.Ending(".Awake"), (Strings{"a1.Awake", "a2.Awake", "b1.Awake"}));
    EXPECT_TRUE(journal.Ending(".Start").empty());

    Engine::Frame(kFrame);
    // Holds the position of the latest of the three Awake entries. Comparing each Start with it
    // proves that the Start follows every Awake, not just the one of its own component.
    int lastAwake = -1;
    for (const std::string l : {"a1", "a2", "b1"}) lastAwake = std::max(lastAwake, journal.IndexOf(l + ".Awake"));
    for (const std::string l : {"a1", "a2", "b1"}) {
        SCOPED_TRACE(l);
        const int start = journal.IndexOf(l + ".Start");
        // Stops if the Start is absent, since the order checks below mean nothing without its
        // position.
        ASSERT_GE(start, 0);
        EXPECT_GT(start, lastAwake);
        EXPECT_LT(journal.IndexOf(l + ".OnEnable"), start);
        EXPECT_LT(start, journal.IndexOf(l + ".FixedUpdate"));
        EXPECT_LT(start, journal.IndexOf(l + ".Update"));
    }
    // Every Start of the frame comes before the first FixedUpdate of any component.
    EXPECT_LT(journal.IndexOf("b1.Start"), journal.IndexOf("a1.FixedUpdate"));

    // Two more frames make three in all, so Update must reach 3 while Awake and Start stay at 1.
    Engine::Frame(kFrame);
    Engine::Frame(kFrame);
    for (const std::string l : {"a1", "a2", "b1"}) {
        EXPECT_EQ(journal.Count(l + ".Start"), 1) << l;
        EXPECT_EQ(journal.Count(l + ".Awake"), 1) << l;
        EXPECT_EQ(journal.Count(l + ".Update"), 3) << l;
    }
}

// Lower order values run first and equal ones fall back to creation order. With orders {1, -3, 1,
// -3}, c1 and c3 share -3 and run first as they were created, then c0 and c2 follow with 1.
TEST_F(LifecycleTest, ExecutionOrderThenCreationOrderInEveryPhase) {
    struct Case {
        const char* name;
        std::vector<int> orders;  // by creation
        Strings expected;         // labels in run order
    };
    const std::vector<Case> cases = {
        {"all default: creation order", {0, 0, 0}, {"c0", "c1", "c2"}},
        {"lower order first", {5, -1, 0}, {"c1", "c2", "c0"}},
        {"ties keep creation order", {1, -3, 1, -3}, {"c1", "c3", "c0", "c2"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        for (std::size_t i = 0; i < tc.orders.size(); ++i) {
            // Alternate between two objects so that object boundaries do not decide the order.
            Probe(Object::Create("O" + std::to_string(i % 2)), "c" + std::to_string(i), tc.orders[i]);
        }
        // Drops the entries made while the probes were attached, so what follows comes from one
        // frame only.
        journal.Clear();
        Engine::Frame(kFrame);
        // The leading dot keeps the phases apart: "c0.FixedUpdate" and "c0.LateUpdate" end in
        // "Update" but not in ".Update". One frame holds one fixed step, so each label is expected
        // once per phase.
        for (const std::string phase : {".Start", ".FixedUpdate", ".Update", ".LateUpdate"}) {
            Strings want;
            for (const auto& l : tc.expected) want.push_back(l + phase);
            EXPECT_EQ(journal.Ending(phase), want) << phase;
        }
    }
}

// The probes are created with orders 30, 20 and 10, the reverse of how they must run. Waking each
// one as it is added would put the spawner first, so the Awakes have to wait until the builder has
// returned.
TEST_F(LifecycleTest, SceneAwakesRunInExecutionOrder) {
    SceneManager::RegisterScene("Ride", 0, [this](engine::Scene&) {
        Probe(Object::Create("Spawner"), "spawner", 30);
        Probe(Object::Create("Bike"), "bike", 20);
        Probe(Object::Create("Rules"), "rules", 10);
    });
    SceneManager::LoadScene("Ride");
    EXPECT_EQ(journal.Ending(".Awake"), (Strings{"rules.Awake", "bike.Awake", "spawner.Awake"}));
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Ending(".Start"), (Strings{"rules.Start", "bike.Start", "spawner.Start"}));
}

// Awake and Start part ways here: the probe awakes when it is added, but its Start is held back
// until a frame finds it enabled.
TEST_F(LifecycleTest, StartWaitsForTheFirstFrameAsEnabledAndRunsOnce) {
    Object* o = Object::Create();
    ProbeComponent* p = Probe(o, "p");
    // Disabled before any frame has run, so the first frame has nothing to start or update.
    p->SetEnabled(false);
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Count("p.Start"), 0);
    EXPECT_EQ(journal.Count("p.Update"), 0);

    p->SetEnabled(true);
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Count("p.Start"), 1);
    // Switches the component and then its object off and on again, with no frame in between. Each
    // pair brings one OnDisable and one OnEnable but must not make Start due again.
    p->SetEnabled(false);
    p->SetEnabled(true);
    o->SetActive(false);
    o->SetActive(true);
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Count("p.Start"), 1);
    EXPECT_EQ(journal.Count("p.Awake"), 1);
    // Four enables: when the probe was added, at the first SetEnabled(true), at the second one,
    // and when the object became active again. The three disables are the two SetEnabled(false)
    // calls and the SetActive(false).
    EXPECT_EQ(journal.Count("p.OnEnable"), 4);
    EXPECT_EQ(journal.Count("p.OnDisable"), 3);
}

// The start pass has to notice components that become due while it runs. Otherwise the later one
// would miss this frame's updates, or get them before its Start.
TEST_F(LifecycleTest, AStartThatEnablesALaterComponentStartsItInTheSamePass) {
    Probe(Object::Create("First"), "first", -1);
    ProbeComponent* later = Probe(Object::Create("Later"), "later", 1);
    later->SetEnabled(false);
    Engine::Frame(kFrame);
    Engine::Frame(kFrame);  // a quiet frame: nothing is due to start
    // Order -1 puts this Start ahead of the later component's place at order 1, so the enabling
    // happens before the pass gets there.
    ProbeComponent* third = Probe(Object::Create("Third"), "third", -1);
    third->onStart = [later](ProbeComponent&) { later->SetEnabled(true); };
    // Removes the later component's earlier Awake, OnEnable and OnDisable, leaving only the calls
    // of the frame under test.
    journal.Clear();
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Matching("later."), (Strings{"later.OnEnable", "later.Start", "later.FixedUpdate", "later.Update",
                                                    "later.LateUpdate"}));
}

// Types that leave a phase's callback as it is are not called there; a type derived from one
// that does is, and so are types that inherit a callback from their base.
namespace phases {
struct Counts {
    int fixed = 0, update = 0, late = 0;
};
// Overrides nothing, and is the base of the types below that do.
class Quiet : public engine::Component {};
class Loud : public Quiet {
public:
    Counts counts;

protected:
    void FixedUpdate() override { ++counts.fixed; }
    void Update() override { ++counts.update; }
    void LateUpdate() override { ++counts.late; }
};
// Declares no callback of its own, so it shows whether inherited overrides are found.
class Heir : public Loud {};
// Overrides one phase only, so being called in one phase must not depend on having the others.
class LateOnly : public Quiet {
public:
    int late = 0;

protected:
    void LateUpdate() override { ++late; }
};
}  // namespace phases

// What is found out about one type must not be applied to its relatives: Quiet has no callbacks,
// yet Loud, Heir and LateOnly all derive from it and must still be called.
TEST_F(LifecycleTest, EveryTypeThatHasAPhaseCallbackIsCalledThereWhateverItsRelativesDo) {
    // Quiet types first, so that their phases are found empty before the others run.
    Object::Create("Quiet")->AddComponent<phases::Quiet>();
    Engine::Frame(kFrame);
    auto* loud = Object::Create("Loud")->AddComponent<phases::Loud>();
    auto* heir = Object::Create("Heir")->AddComponent<phases::Heir>();
    auto* lateOnly = Object::Create("LateOnly")->AddComponent<phases::LateOnly>();
    Engine::Frame(kFrame);
    Engine::Frame(kFrame);
    // A second component of a type that is already running. Only one frame is left, so it must
    // count 1 in each phase while the first Loud has reached 3.
    auto* lateLoud = Object::Create("LateLoud")->AddComponent<phases::Loud>();  // after the marks
    Engine::Frame(kFrame);
    struct Row {
        const char* name;
        phases::Counts got;
        int frames;
    };
    // The counts are copied into the rows after the last frame, so they are final values.
    for (const Row& row : {Row{"loud", loud->counts, 3}, Row{"heir", heir->counts, 3}, Row{"late loud", lateLoud->counts, 1}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.got.fixed, row.frames);
        EXPECT_EQ(row.got.update, row.frames);
        EXPECT_EQ(row.got.late, row.frames);
    }
    EXPECT_EQ(lateOnly->late, 3);
}

// Switches the parent to one state and back, and looks only at what the child hears.
TEST_F(LifecycleTest, ActivationCallbacksFollowTheHierarchy) {
    struct Case {
        const char* name;
        bool childSelfActive;
        bool parentActive;  // the parent's state to switch to
        Strings expected;   // the child's callbacks on that switch
    };
    // In the first case the child's effective state follows the parent, giving OnDisable and then
    // OnEnable. In the second the child is off by its own flag, so the parent's switch changes
    // nothing for it in either direction.
    const std::vector<Case> cases = {
        {"deactivating the parent disables the child", true, false, {"child.OnDisable"}},
        {"a child inactive by itself hears nothing", false, false, {}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        Object* parent = Object::Create("Parent");
        Object* child = Object::Create("Child");
        child->transform().SetParent(&parent->transform());
        Probe(child, "child");
        child->SetActive(tc.childSelfActive);
        // Setting up the child has already produced callbacks of its own; they must not be counted
        // as answers to the parent's switch.
        journal.Clear();
        parent->SetActive(tc.parentActive);
        EXPECT_EQ(journal.Matching("child."), tc.expected);
        journal.Clear();
        parent->SetActive(!tc.parentActive);
        // Only a child that was disabled by the first switch can be enabled by the switch back, so
        // an empty expectation stays empty.
        const Strings back = tc.expected.empty() ? Strings{} : Strings{"child.OnEnable"};
        EXPECT_EQ(journal.Matching("child."), back);
    }
}

// A component added to an inactive object stays silent, even through a whole frame. Activating the
// object brings Awake and OnEnable at once, without waiting for a frame, while Start still waits
// for the next one.
TEST_F(LifecycleTest, ComponentOnInactiveObjectAwakesWhenActivated) {
    Object* o = Object::Create();
    o->SetActive(false);
    Probe(o, "p");
    Engine::Frame(kFrame);
    EXPECT_TRUE(journal.entries().empty());
    o->SetActive(true);
    EXPECT_EQ(journal.entries(), (Strings{"p.Awake", "p.OnEnable"}));
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Count("p.Start"), 1);
}

// Destroy only marks the victim. It stays reachable for the rest of the callback, gets no more
// updates, and is removed between the Tweens and Render phases of the same frame.
TEST_F(LifecycleTest, DestroyIsDeferredToTheFramesEndAndLeavesWeakHandlesNull) {
    Object* killer = Object::Create("Killer");
    Object* victim = Object::Create("Victim");
    // Order 10 places the victim after the killer at 0. If it ran first, it would have had its
    // Update before the request, and the count of 0 below could not hold.
    ProbeComponent* v = Probe(victim, "victim", 10);
    Ref<Object> victimRef(victim);
    Ref<ProbeComponent> compRef(v);
    ProbeComponent* k = Probe(killer, "killer", 0);
    // The two hooks leave marks in the same journal as the probes, so the moment of destruction
    // can be compared with the frame's phases by position.
    Engine::AddFrameHook(engine::FramePhase::Tweens, [this] { journal.Add("hook.Tweens"); });
    Engine::AddFrameHook(engine::FramePhase::Render, [this] { journal.Add("hook.Render"); });
    Engine::Frame(kFrame);

    bool aliveAfterRequest = false;
    k->onUpdate = [&](ProbeComponent&) {
        Object::Destroy(victim);
        // Read inside the callback, right after the request, because both handles are null by the
        // time the frame has ended.
        aliveAfterRequest = static_cast<bool>(victimRef) && static_cast<bool>(compRef);
    };
    // The first frame started both probes and gave the victim a normal Update; that entry has to
    // go before counting.
    journal.Clear();
    Engine::Frame(kFrame);
    EXPECT_TRUE(aliveAfterRequest);
    // The victim stops getting updates once its destruction is asked for...
    EXPECT_EQ(journal.Count("victim.Update"), 0);
    EXPECT_EQ(journal.Count("victim.LateUpdate"), 0);
    // ...and goes after the frame's tweens, before drawing.
    const int disable = journal.IndexOf("victim.OnDisable");
    const int destroy = journal.IndexOf("victim.OnDestroy");
    // The later checks compare positions, so the entry has to exist first.
    ASSERT_GE(disable, 0);
    EXPECT_GT(disable, journal.IndexOf("hook.Tweens"));
    EXPECT_LT(disable, destroy);
    EXPECT_LT(destroy, journal.IndexOf("hook.Render"));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(victimRef == nullptr);
    EXPECT_EQ(Object::Find("Victim"), nullptr);
}

// Destroying an object takes its whole subtree, while destroying a component takes only that
// component and leaves the object and its other components alone.
TEST_F(LifecycleTest, DestroyedParentTakesItsChildrenAndDestroyedComponentLeavesItsObject) {
    Object* parent = Object::Create("Parent");
    Object* child = Object::Create("Child");
    child->transform().SetParent(&parent->transform());
    Probe(parent, "parent");
    Probe(child, "child");
    Object* keeper = Object::Create("Keeper");
    ProbeComponent* gone = Probe(keeper, "gone");
    ProbeComponent* stays = Probe(keeper, "stays");
    Ref<Object> childRef(child), keeperRef(keeper);
    Ref<ProbeComponent> goneRef(gone), staysRef(stays);
    Engine::Frame(kFrame);

    Object::Destroy(parent);
    Object::Destroy(gone);
    Object::Destroy(gone);  // twice is harmless
    // The child is doomed with its parent, but it exists until the next frame flushes the
    // requests.
    EXPECT_TRUE(childRef);
    Engine::Frame(kFrame);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal.Count("child.OnDestroy"), 1);
    // Two requests for the same component must lead to one OnDestroy.
    EXPECT_EQ(journal.Count("gone.OnDestroy"), 1);
    EXPECT_FALSE(goneRef);
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(staysRef);
    // The destroyed probe was added before this one, so getting the second one back shows that the
    // first has left the object.
    EXPECT_EQ(keeper->GetComponent<ProbeComponent>(), stays);
}

// A request made before a hierarchy change must neither be lost nor carried out twice. Each case
// alters parent links around Destroy, and then one frame flushes.
TEST_F(LifecycleTest, DestroyRequestsHoldWhenTheHierarchyChangesBeforeTheFlush) {
    struct Case {
        const char* name;
        // Gets the doomed parent and another object; changes the hierarchy before the flush.
        std::function<void(Object* parent, Object* other)> change;
        bool otherDies;
    };
    const std::vector<Case> cases = {
        {"a child taken out of a doomed parent still goes",
         [](Object* parent, Object* child) {
             // The child is doomed through its parent at the moment of the request. Moving it out
             // afterwards does not take that back.
             child->transform().SetParent(&parent->transform());
             Object::Destroy(parent);
             child->transform().SetParent(nullptr);
         },
         true},
        {"a doomed object put under another doomed one goes once",
         [](Object* parent, Object* other) {
             // The second object can be reached in two ways, by its own request and through its
             // new parent, yet its OnDestroy must run once.
             Object::Destroy(parent);
             Object::Destroy(other);
             other->transform().SetParent(&parent->transform());
         },
         true},
        {"a live object put under a doomed parent goes with it",
         [](Object* parent, Object* other) {
             // No one asks for the second object's destruction; being under a doomed parent when
             // the flush comes is enough.
             Object::Destroy(parent);
             other->transform().SetParent(&parent->transform());
         },
         true},
        {"a parent's OnDestroy that keeps a child for later scenes",
         [](Object* parent, Object* child) {
             child->transform().SetParent(&parent->transform());
             // This hook runs during the flush itself, when the child is already doomed. Detaching
             // it and marking it persistent at that point comes too late to keep it.
             parent->GetComponent<ProbeComponent>()->onDestroy = [child](ProbeComponent&) {
                 child->transform().SetParent(nullptr);
                 Object::DontDestroyOnLoad(child);
             };
             Object::Destroy(parent);
         },
         true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        Object* parent = Object::Create("Parent");
        Probe(parent, "parent");
        Object* other = Object::Create("Other");
        Probe(other, "other");
        Ref<Object> otherRef(other);
        // Gives access to the scene that holds persistent objects, so the check for dead leftovers
        // covers it as well as the active scene.
        Object* persistent = Object::Create("Persistent");
        Object::DontDestroyOnLoad(persistent);
        tc.change(parent, other);
        Engine::Frame(kFrame);
        EXPECT_EQ(static_cast<bool>(otherRef), !tc.otherDies);
        EXPECT_EQ(journal.Count("other.OnDestroy"), tc.otherDies ? 1 : 0);
        EXPECT_EQ(journal.Count("parent.OnDestroy"), 1);
        // Nothing dead is left in any scene.
        for (engine::Scene* scene : {&SceneManager::GetActiveScene(), persistent->scene()}) {
            for (const auto& o : scene->objects()) EXPECT_TRUE(o->IsAlive()) << o->name();
        }
        // Runs the engine once more over what the flush left behind, where a stale entry could
        // still cause trouble.
        Engine::Frame(kFrame);
    }
}

// With no frame running, the request waits for the next one. The object exists until that frame
// ends but gets no Update in it, although it does get its OnDestroy.
TEST_F(LifecycleTest, DestroyRequestedBetweenFramesHappensAtTheNextFramesEnd) {
    Object* o = Object::Create();
    Probe(o, "p");
    Ref<Object> ref(o);
    Object::Destroy(o);
    EXPECT_TRUE(ref);
    Engine::Frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.Count("p.Update"), 0);
    EXPECT_EQ(journal.Count("p.OnDestroy"), 1);
}

// Both callbacks add components to the object while it is being taken apart, so the set of
// components changes during the teardown that uses it.
TEST_F(LifecycleTest, CallbacksThatAddComponentsWhileTheirObjectIsDestroyedAreSafe) {
    Object* o = Object::Create();
    ProbeComponent* p = Probe(o, "p");
    Ref<ProbeComponent> added;
    p->onDisable = [&](ProbeComponent& self) { self.gameObject()->AddComponent<ProbeComponent>(journal, "late1"); };
    p->onDestroy = [&](ProbeComponent& self) {
        // Eight additions in a row make the object's set of components grow during the teardown.
        // The handle keeps the last one, which must be gone with the object after the frame.
        for (int i = 0; i < 8; ++i) added = self.gameObject()->AddComponent<ProbeComponent>(journal, "late2");
    };
    Object::Destroy(o);
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Count("p.OnDestroy"), 1);
    EXPECT_FALSE(added);
    // Components added to an object on its way out are never woken.
    EXPECT_EQ(journal.Count("late1.Awake"), 0);
    EXPECT_EQ(journal.Count("late2.Awake"), 0);
}

// Menu holds one root that is kept through its child and one plain object. Loading Ride must
// destroy the plain one and leave the kept tree running.
TEST_F(LifecycleTest, DontDestroyOnLoadObjectsSurviveSceneChanges) {
    // Filled in by the builder, which captures them by reference, so they are set once LoadScene
    // returns.
    Ref<Object> kept, dropped, keptChild;
    SceneManager::RegisterScene("Menu", 0, [&](engine::Scene&) {
        Object* root = Object::Create("Root");
        Object* child = Object::Create("Child");
        child->transform().SetParent(&root->transform());
        Probe(child, "keptChild");
        // Marking a child keeps its whole root.
        Object::DontDestroyOnLoad(child);
        kept = root;
        keptChild = child;
        Object* plain = Object::Create("Plain");
        Probe(plain, "dropped");
        dropped = plain;
    });
    SceneManager::RegisterScene("Ride", 1, [](engine::Scene&) { Object::Create("RideThing"); });
    SceneManager::LoadScene("Menu");
    Engine::Frame(kFrame);
    // A component marked while its scene is built still gets its callbacks.
    EXPECT_EQ(journal.Count("keptChild.Awake"), 1);
    EXPECT_EQ(journal.Count("keptChild.Start"), 1);

    // No frame runs before the checks below: loading between frames destroys the old scene's
    // objects immediately.
    SceneManager::LoadScene("Ride");
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keptChild);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(journal.Count("dropped.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("keptChild.OnDestroy"), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Ride");
    // The kept root must not have been moved into Ride; persistent objects belong to a scene apart
    // from the active one.
    EXPECT_NE(kept->scene(), &SceneManager::GetActiveScene());
    Engine::Frame(kFrame);
    // One Update came in Menu's frame and one in Ride's, so the change of scene cost the kept
    // component nothing.
    EXPECT_EQ(journal.Count("keptChild.Update"), 2);
    EXPECT_EQ(Object::Find("Child"), kept->transform().children().front()->gameObject());
}

// The persistent object is not one of those the builder creates, so waking only the new scene's
// own objects would miss the added probe. It must also be woken just once.
TEST_F(LifecycleTest, ComponentsAddedByABuilderToAPersistentObjectAreWoken) {
    Object* persistent = Object::Create("Persistent");
    Object::DontDestroyOnLoad(persistent);
    SceneManager::RegisterScene("Menu", 0, [&](engine::Scene&) { Probe(persistent, "extra"); });
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(journal.Count("extra.Awake"), 1);
    EXPECT_EQ(journal.Count("extra.OnEnable"), 1);
}

// Objects that were there before the load keep their normal behaviour inside a builder: a switch
// of state brings its callbacks in the order the builder made the changes.
TEST_F(LifecycleTest, BuilderChangesToAwakePersistentObjectsAreHeardAtOnce) {
    Object* persistent = Object::Create("Persistent");
    Object::DontDestroyOnLoad(persistent);
    Probe(persistent, "awake");
    Object* sleeper = Object::Create("Sleeper");
    Object::DontDestroyOnLoad(sleeper);
    // Inactive before its probe is added, so that probe has not been woken when the builder
    // activates it.
    sleeper->SetActive(false);
    Probe(sleeper, "sleeper");
    Engine::Frame(kFrame);
    SceneManager::RegisterScene("Menu", 0, [&](engine::Scene&) {
        persistent->SetActive(false);
        sleeper->SetActive(true);
    });
    journal.Clear();
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(journal.entries(), (Strings{"awake.OnDisable", "sleeper.Awake", "sleeper.OnEnable"}));
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Count("awake.Update"), 0);
    EXPECT_EQ(journal.Count("sleeper.Update"), 1);
}

// One probe qualifies. The others fail for one reason each: disabled, on an inactive object, under
// an inactive parent, or marked for destruction.
TEST_F(LifecycleTest, ApplicationPauseReachesOnlyEnabledComponentsOfActiveObjects) {
    Object* active = Object::Create();
    Probe(active, "enabled");
    Probe(active, "disabled")->SetEnabled(false);
    Object* inactive = Object::Create();
    Probe(inactive, "onInactive");
    inactive->SetActive(false);
    Object* parentOff = Object::Create();
    Object* childOfOff = Object::Create();
    childOfOff->transform().SetParent(&parentOff->transform());
    Probe(childOfOff, "underInactive");
    parentOff->SetActive(false);
    Object* doomed = Object::Create();
    Probe(doomed, "doomed");
    Engine::Frame(kFrame);
    // Requested after the frame and not yet flushed, so this probe still exists when the pause
    // comes and must be passed over because of its mark.
    Object::Destroy(doomed);
    journal.Clear();

    Engine::SetApplicationPaused(true);
    Engine::SetApplicationPaused(false);
    EXPECT_EQ(journal.entries(), (Strings{"enabled.Pause", "enabled.Resume"}));
}

// A newcomer is started before the next phase that would call it, and it never gets the phase it
// was created in during that frame. After LateUpdate no phase is left, so its Start moves to the
// next frame.
TEST_F(LifecycleTest, ComponentsCreatedDuringAFrameJoinTheNextPhaseAfterStarting) {
    struct Case {
        const char* name;
        const char* phase;          // where the spawner creates the newcomer
        int startFrameOffset;       // frame of the newcomer's Start, relative to its creation
        Strings firstFrameCalls;    // the newcomer's calls in the frame it was created
    };
    const std::vector<Case> cases = {
        {"during FixedUpdate", "FixedUpdate", 0,
         {"new.Awake", "new.OnEnable", "new.Start", "new.Update", "new.LateUpdate"}},
        {"during Update", "Update", 0, {"new.Awake", "new.OnEnable", "new.Start", "new.LateUpdate"}},
        {"during LateUpdate", "LateUpdate", 1, {"new.Awake", "new.OnEnable"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        ProbeComponent* spawner = Probe(Object::Create("Spawner"), "spawner");
        ProbeComponent* newcomer = nullptr;
        int createdFrame = 0;
        auto spawn = [&](ProbeComponent&) {
            // The hook fires again in the second frame; without this check it would create a
            // second newcomer and overwrite createdFrame.
            if (newcomer) return;
            createdFrame = engine::Time::frameCount;
            newcomer = Probe(Object::Create("New"), "new");
        };
        // Held as a string so that the comparisons below compare text and not pointers.
        const std::string phase = tc.phase;
        if (phase == "FixedUpdate") spawner->onFixedUpdate = spawn;
        if (phase == "Update") spawner->onUpdate = spawn;
        if (phase == "LateUpdate") spawner->onLateUpdate = spawn;
        Engine::Frame(kFrame);
        ASSERT_NE(newcomer, nullptr);
        EXPECT_EQ(journal.Matching("new."), tc.firstFrameCalls);
        // Gives the newcomer its first FixedUpdate, and in the LateUpdate case also its Start. If
        // it was created there in frame 5, startFrame must be 6.
        Engine::Frame(kFrame);
        EXPECT_EQ(newcomer->startFrame, createdFrame + tc.startFrameOffset);
        // Start always comes before the newcomer's first FixedUpdate and Update.
        const int start = journal.IndexOf("new.Start");
        EXPECT_LT(start, journal.IndexOf("new.FixedUpdate"));
        EXPECT_LT(start, journal.IndexOf("new.Update"));
    }
}

// An exception ends only the callback that threw it. It is logged once, and the phase goes on with
// the next component.
TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    engine::Log::Subscribe([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) errors.push_back(text);
    });
    engine::Log::echoToStderr = false;
    // Order -1 makes the throwing probe run before the good one at 1, so an exception that cut the
    // phase short would show as a missing Update.
    ProbeComponent* bad = Probe(Object::Create("Bad"), "bad", -1);
    bad->onUpdate = [](ProbeComponent&) { throw std::runtime_error("boom"); };
    Probe(Object::Create("Good"), "good", 1);
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Count("good.Update"), 1);
    EXPECT_EQ(journal.Count("good.LateUpdate"), 1);
    // Guards the indexing below. One frame means one throw and so exactly one message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    // The search is case-sensitive, so it finds the object's name "Bad" and not the probe's label
    // "bad".
    EXPECT_NE(errors[0].find("Bad"), std::string::npos);
}

}  // namespace

namespace {

// Hears what a module that mirrors components (physics) listens for beside the callbacks.
class StructureProbe final : public engine::Component {
public:
    // Running totals that are never reset; the test compares their values before and after each
    // change.
    int structure = 0;
    int layer = 0;

protected:
    void OnStructureChanged() override { ++structure; }
    void OnLayerChanged() override { ++layer; }
};

// Expects one call for each change that may affect the component's standing, and none when a
// setter leaves things as they were or the change happens elsewhere.
TEST_F(LifecycleTest, AComponentHearsWhenItsStandingOrItsLayerMayHaveChanged) {
    Object* root = Object::Create("Root");
    Object* holder = Object::Create("Holder");
    holder->transform().SetParent(&root->transform());
    Object* elsewhere = Object::Create("Elsewhere");
    auto* probe = holder->AddComponent<StructureProbe>();
    struct Row {
        const char* what;
        std::function<void()> change;
        int structure, layer;
    };
    // The rows run in order on the same objects, and each starts from the state the last one left.
    // Switching the holder off brings nothing, for example, only because the root above it is
    // already off, so rows cannot be moved freely.
    const Row rows[] = {
        {"disabled", [&] { probe->SetEnabled(false); }, 1, 0},
        {"disabled again: no change", [&] { probe->SetEnabled(false); }, 0, 0},
        {"enabled", [&] { probe->SetEnabled(true); }, 1, 0},
        {"an object above it switched off", [&] { root->SetActive(false); }, 1, 0},
        {"its object switched off under an inactive one", [&] { holder->SetActive(false); }, 0, 0},
        {"both switched on",
         [&] {
             // Brings no call by itself, since the holder is still off by its own flag. The next
             // line makes the probe active, which gives the single call expected.
             root->SetActive(true);
             holder->SetActive(true);
         },
         1, 0},
        {"the object above moved under another", [&] { root->transform().SetParent(&elsewhere->transform()); }, 1, 0},
        {"an unrelated object moved under another",
         [&] { Object::Create("Other")->transform().SetParent(&elsewhere->transform()); }, 0, 0},
        {"its object's layer changed", [&] { holder->SetLayer(3); }, 0, 1},
        {"its object's layer set as it is", [&] { holder->SetLayer(3); }, 0, 0},
        {"an object above it changed layer", [&] { root->SetLayer(4); }, 0, 0},
        {"marked to be destroyed with the object above", [&] { Object::Destroy(root); }, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Taken before the change, so calls from the setup or from earlier rows do not count. The
        // last row only marks the root; no frame follows, so the probe can still be read.
        const int structure = probe->structure, layer = probe->layer;
        row.change();
        EXPECT_EQ(probe->structure - structure, row.structure);
        EXPECT_EQ(probe->layer - layer, row.layer);
    }
}

}  // namespace
