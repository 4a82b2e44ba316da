/*
 * Checks coroutine routines that components start and the engine resumes once per frame, after
 * Update and before LateUpdate. The Sequencer component holds small routines, each built around
 * one kind of wait, which write to a journal as they begin, resume or end; the tests start them,
 * step frames by hand and read the journal or the frame of the resume. A note object inside some
 * of them shows when the coroutine frame is destroyed, which is how a stopped routine is told from
 * one that is merely suspended. Table tests reset the engine for each case, so that frame counts
 * start from 0 again.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/ProbeComponent.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Routine;
using engine::Time;
using testsupport::Journal;

using Strings = std::vector<std::string>;

// Writes a line when the routine's frame is destroyed, however the routine ended.
struct UnwindNote {
    // A note is built in place with braces and never copied, since a copy would write its line a
    // second time.
    Journal* journal;
    std::string text;
    ~UnwindNote() { journal->Add(text); }
};

class Sequencer : public testsupport::ProbeComponent {
public:
    Sequencer(Journal& j, std::string label) : ProbeComponent(j, label), j_(j) {}

    // Frame of the last resume. 0 stands for not yet, which works because the waits measured with
    // it end in frame 1 or later.
    int resumedFrame = 0;

    Routine GameWait(float seconds) {
        j_.Add("begin");
        co_await engine::WaitForSeconds{seconds};
        Resumed();
    }
    Routine RealWait(float seconds) {
        j_.Add("begin");
        co_await engine::WaitForSecondsRealtime{seconds};
        Resumed();
    }
    Routine Next() {
        j_.Add("begin");
        co_await engine::NextFrame{};
        Resumed();
    }
    // The condition is taken by value, so the coroutine frame owns it for as long as the wait
    // lasts.
    Routine Until(std::function<bool()> condition) {
        j_.Add("begin");
        co_await engine::WaitUntil{std::move(condition)};
        Resumed();
    }
    // Never ends by itself, so its unwound line can only come from being stopped. The name is
    // taken by value because a reference to the caller's temporary string would dangle after the
    // first wait.
    Routine Ticker(std::string name) {
        UnwindNote note{&j_, name + ".unwound"};
        for (;;) {
            j_.Add(name + ".tick");
            co_await engine::NextFrame{};
        }
    }
    // Waits for the given number of frames; with 0 the loop is skipped and the routine finishes
    // without waiting at all.
    Routine Child(int frames) {
        UnwindNote note{&j_, "child.unwound"};
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        j_.Add("child.end@" + std::to_string(Time::frameCount));
    }
    Routine Parent(int childFrames) {
        j_.Add("parent.begin");
        // Awaiting a Routine holds the parent until the child is done. The parent then goes on
        // within the same frame, so both end lines carry the same frame number.
        co_await Child(childFrames);
        j_.Add("parent.end@" + std::to_string(Time::frameCount));
    }
    // Switches its own object off while it is running. A coroutine may only be destroyed while
    // suspended, so the body still reaches its co_await, and the line before that is written.
    Routine DeactivatesItsObject() {
        UnwindNote note{&j_, "self.unwound"};
        gameObject()->SetActive(false);
        j_.Add("self.runs-to-its-wait");
        co_await engine::NextFrame{};
        j_.Add("self.resumed");
    }
    Routine Throws() {
        // The wait lets StartRoutine return normally first, so the exception is thrown while the
        // engine resumes routines in a frame.
        co_await engine::NextFrame{};
        throw std::runtime_error("sequence failed");
    }

private:
    void Resumed() {
        resumedFrame = Time::frameCount;
        j_.Add("resumed");
    }
    Journal& j_;
};

class RoutineTest : public testsupport::EngineFixture {
protected:
    Sequencer* MakeSequencer(const std::string& label = "seq") {
        return Object::Create(label)->AddComponent<Sequencer>(journal, label);
    }
    // Runs frames of `dt` until the sequencer resumed; returns the frame or 0.
    static int RunUntilResumed(Sequencer* s, float dt, int maxFrames) {
        // Stops at the first resume, so the result is the exact frame. A result of 0 means that
        // the frames ran out.
        for (int i = 0; i < maxFrames && s->resumedFrame == 0; ++i) Engine::Frame(dt);
        return s->resumedFrame;
    }
    Journal journal;
};

TEST_F(RoutineTest, WaitsAcrossTimeScales) {
    enum class Kind { Game, Real, Next, Until };
    struct Case {
        const char* name;
        Kind kind;
        float scale;
        int expectedFrame;  // 0: never resumes within the frame budget
    };
    constexpr float kDt = 0.1f;
    constexpr float kSeconds = 0.3f;
    // At the pause scale even 20000 frames of 0.1 s add up to only 0.0002 s of game time, far
    // short of the 0.3 s wait.
    constexpr int kBudget = 20000;
    const std::vector<Case> cases = {
        {"game time at scale 1", Kind::Game, 1.0f, 3},
        {"game time at scale 0.5", Kind::Game, 0.5f, 6},
        {"game time stopped", Kind::Game, 0.0f, 0},
        {"game time at the pause scale", Kind::Game, 1e-7f, 0},
        {"real time at scale 1", Kind::Real, 1.0f, 3},
        {"real time stopped game time", Kind::Real, 0.0f, 3},
        {"real time at the pause scale", Kind::Real, 1e-7f, 3},
        {"next frame at scale 1", Kind::Next, 1.0f, 1},
        {"next frame stopped", Kind::Next, 0.0f, 1},
        {"next frame at the pause scale", Kind::Next, 1e-7f, 1},
        {"condition at scale 1", Kind::Until, 1.0f, 4},
        {"condition stopped", Kind::Until, 0.0f, 4},
        {"condition at the pause scale", Kind::Until, 1e-7f, 4},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each case needs frame 0 and a fresh clock, since the expected frames are absolute. The
        // time scale is set after this because the reset restores it.
        testsupport::ResetEngineState();
        journal.Clear();
        Time::timeScale = tc.scale;
        Sequencer* s = MakeSequencer();
        switch (tc.kind) {
            case Kind::Game: s->StartRoutine(s->GameWait(kSeconds)); break;
            case Kind::Real: s->StartRoutine(s->RealWait(kSeconds)); break;
            case Kind::Next: s->StartRoutine(s->Next()); break;
            // The condition looks at the frame number and not at time, so it comes true in frame 4
            // at any scale.
            case Kind::Until: s->StartRoutine(s->Until([] { return Time::frameCount >= 4; })); break;
        }
        // At scale 0.5 a frame adds 0.05 s, so 0.3 s take 6 frames. The 5 frames of slack let a
        // late resume report its real frame instead of 0.
        EXPECT_EQ(RunUntilResumed(s, kDt, tc.expectedFrame == 0 ? kBudget : tc.expectedFrame + 5), tc.expectedFrame);
        // A wait that never ends must leave its routine running, not dropped.
        EXPECT_EQ(s->RunningRoutineCount(), tc.expectedFrame == 0 ? 1 : 0);
    }
}

TEST_F(RoutineTest, GameTimeWaitsResumeOnTheFrameTheTimeIsReached) {
    struct Case {
        float dt;
        float seconds;
        int expectedFrame;
    };
    // Frame times that are not exact in binary must not push the resume a frame late.
    const std::vector<Case> cases = {{0.1f, 0.3f, 3}, {0.1f, 0.7f, 7}, {0.02f, 1.0f, 50},
                                     {1.0f / 60.0f, 0.5f, 30}, {0.25f, 1.0f, 4}};
    for (const auto& tc : cases) {
        SCOPED_TRACE("dt " + std::to_string(tc.dt) + " wait " + std::to_string(tc.seconds));
        // The game-time and real-time waits each begin from a reset engine and must resume in the
        // same frame, as the time scale is 1.
        testsupport::ResetEngineState();
        Sequencer* s = MakeSequencer();
        s->StartRoutine(s->GameWait(tc.seconds));
        EXPECT_EQ(RunUntilResumed(s, tc.dt, 200), tc.expectedFrame);
        testsupport::ResetEngineState();
        s = MakeSequencer();
        s->StartRoutine(s->RealWait(tc.seconds));
        EXPECT_EQ(RunUntilResumed(s, tc.dt, 200), tc.expectedFrame);
    }
}

TEST_F(RoutineTest, WaitStartedInsideAFrameCountsFromThatFrame) {
    Sequencer* s = MakeSequencer();
    s->onUpdate = [](testsupport::ProbeComponent& self) {
        // Update runs each frame; this lets the routine start once, from inside frame 2.
        if (Time::frameCount != 2) return;
        auto& seq = static_cast<Sequencer&>(self);
        seq.StartRoutine(seq.GameWait(0.3f));
    };
    // Frame 2 does not count towards its own wait: 0.3 s take frames 3, 4 and 5.
    EXPECT_EQ(RunUntilResumed(s, 0.1f, 20), 5);
    // Resumed after Update and before LateUpdate of that frame.
    const int resumed = journal.IndexOf("resumed");
    EXPECT_EQ(journal.entries()[resumed - 1], "seq.Update");
    EXPECT_EQ(journal.entries()[resumed + 1], "seq.LateUpdate");
}

TEST_F(RoutineTest, WaitShorterThanAFrameResumesOnTheNextFrame) {
    struct Case {
        const char* name;
        bool real;
        float seconds;
    };
    const std::vector<Case> cases = {
        {"zero game seconds", false, 0.0f},
        {"a millisecond of game time", false, 0.001f},
        {"negative seconds", false, -1.0f},
        {"a millisecond of real time", true, 0.001f},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        Sequencer* s = MakeSequencer();
        s->onUpdate = [&tc](testsupport::ProbeComponent& self) {
            if (Time::frameCount != 1) return;
            auto& seq = static_cast<Sequencer&>(self);
            seq.StartRoutine(tc.real ? seq.RealWait(tc.seconds) : seq.GameWait(tc.seconds));
        };
        // Started in the Update of frame 1, the wait is followed by that same frame's resume step.
        // Even a wait that is already over must let it pass and resume in frame 2.
        EXPECT_EQ(RunUntilResumed(s, 0.1f, 10), 2);
    }
}

TEST_F(RoutineTest, StartingRunsTheBodyAtOnceUpToItsFirstWait) {
    Sequencer* s = MakeSequencer();
    const engine::RoutineHandle h = s->StartRoutine(s->Next());
    EXPECT_TRUE(h);
    // No frame has run yet, so this line was written inside StartRoutine.
    EXPECT_EQ(journal.Matching("begin"), Strings{"begin"});
    EXPECT_EQ(journal.Count("resumed"), 0);
    EXPECT_EQ(s->RunningRoutineCount(), 1);
}

TEST_F(RoutineTest, RoutinesResumeInStartOrder) {
    Sequencer* a = MakeSequencer("a");
    Sequencer* b = MakeSequencer("b");
    // The starts alternate between the two components, and b was created after a, so neither
    // grouping by component nor creation order would give the expected list.
    b->StartRoutine(b->Ticker("first"));
    a->StartRoutine(a->Ticker("second"));
    b->StartRoutine(b->Ticker("third"));
    // Drops the ticks written at the start, leaving those of the one frame below.
    journal.Clear();
    Engine::Frame(0.1f);
    EXPECT_EQ(journal.Ending(".tick"), (Strings{"first.tick", "second.tick", "third.tick"}));
}

TEST_F(RoutineTest, StoppingEndsTheRoutine) {
    struct Case {
        const char* name;
        // Receives the handle of the target routine, though only the first case needs it; the
        // others stop whatever the component or its object is running.
        std::function<void(Sequencer*, engine::RoutineHandle)> stop;
        bool otherKeepsRunning;
    };
    const std::vector<Case> cases = {
        {"by its handle", [](Sequencer* s, engine::RoutineHandle h) { s->StopRoutine(h); }, true},
        {"all of the component's", [](Sequencer* s, engine::RoutineHandle) { s->StopAllRoutines(); }, false},
        {"by deactivating the object", [](Sequencer* s, engine::RoutineHandle) { s->gameObject()->SetActive(false); },
         false},
        {"by deactivating a parent",
         [](Sequencer* s, engine::RoutineHandle) { s->transform().parent()->gameObject()->SetActive(false); }, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        Sequencer* s = MakeSequencer();
        Object* parent = Object::Create("Parent");
        // Only the last case switches the parent off, but the checks below reach through it in all
        // of them.
        s->transform().SetParent(&parent->transform());
        const auto h = s->StartRoutine(s->Ticker("target"));
        s->StartRoutine(s->Ticker("other"));
        Engine::Frame(0.1f);
        tc.stop(s, h);
        // Checked before another frame runs: stopping destroys the coroutine's locals at once.
        EXPECT_EQ(journal.Count("target.unwound"), 1);
        Engine::Frame(0.1f);
        EXPECT_EQ(journal.Count("target.tick"), 2);  // the start and frame 1
        // Three ticks are the start, frame 1 and the frame after the stop; a routine that was
        // stopped along with the target misses the last.
        EXPECT_EQ(journal.Count("other.tick"), tc.otherKeepsRunning ? 3 : 2);
        EXPECT_EQ(s->RunningRoutineCount(), tc.otherKeepsRunning ? 1 : 0);
        // Coming back does not bring the stopped routine back.
        s->transform().parent()->gameObject()->SetActive(true);
        // Both objects are switched on again, whichever of them the case had switched off.
        s->gameObject()->SetActive(true);
        Engine::Frame(0.1f);
        EXPECT_EQ(journal.Count("target.tick"), 2);
    }
}

TEST_F(RoutineTest, DestroyingTheComponentEndsItsRoutines) {
    Sequencer* s = MakeSequencer();
    engine::Ref<Sequencer> ref(s);
    s->StartRoutine(s->Ticker("t"));
    Engine::Frame(0.1f);
    Object::Destroy(s);
    Engine::Frame(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.Count("t.unwound"), 1);
    // Read after the frame that carries out the destruction, so a tick earlier in that frame would
    // not matter.
    const int ticks = journal.Count("t.tick");
    Engine::Frame(0.1f);
    EXPECT_EQ(journal.Count("t.tick"), ticks);
}

TEST_F(RoutineTest, DeactivatingItsOwnObjectEndsTheRoutineAtItsNextWait) {
    Sequencer* s = MakeSequencer();
    s->StartRoutine(s->DeactivatesItsObject());
    EXPECT_EQ(journal.Count("self.runs-to-its-wait"), 1);
    // No frame has run: the routine was ended inside StartRoutine, as soon as it reached its wait
    // on the inactive object.
    EXPECT_EQ(journal.Count("self.unwound"), 1);
    // If the routine were only suspended, being active again for a frame would resume it.
    s->gameObject()->SetActive(true);
    Engine::Frame(0.1f);
    EXPECT_EQ(journal.Count("self.resumed"), 0);
    EXPECT_EQ(s->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StartIsRefusedOnAnInactiveObject) {
    Sequencer* s = MakeSequencer();
    s->gameObject()->SetActive(false);
    engine::Log::echoToStderr = false;
    int warnings = 0;
    engine::Log::Subscribe([&](const std::string&, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Warning) ++warnings;
    });
    EXPECT_FALSE(s->StartRoutine(s->Next()));
    EXPECT_EQ(warnings, 1);
    // Calling Next() only makes the routine and StartRoutine runs it, so a refused start leaves
    // even the first line of the body unwritten.
    EXPECT_EQ(journal.Count("begin"), 0);
}

TEST_F(RoutineTest, WaitingOnAChildRoutine) {
    struct Case {
        int childFrames;
        std::string parentEnd;  // where the parent goes on
    };
    // A child that never waits lets the parent go on at once, before any frame.
    const std::vector<Case> cases = {{0, "parent.end@0"}, {1, "parent.end@1"}, {3, "parent.end@3"}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.childFrames);
        testsupport::ResetEngineState();
        journal.Clear();
        Sequencer* s = MakeSequencer();
        s->StartRoutine(s->Parent(tc.childFrames));
        for (int i = 0; i < 5; ++i) Engine::Frame(0.1f);
        // Takes the frame number from the parent's line: parent.end@3 expects child.end@3, as the
        // parent goes on in the frame its child ends.
        const std::string childEnd = "child.end@" + tc.parentEnd.substr(tc.parentEnd.find('@') + 1);
        EXPECT_EQ(journal.Matching("child.end"), Strings{childEnd});
        EXPECT_EQ(journal.Matching("parent.end"), Strings{tc.parentEnd});
        EXPECT_EQ(journal.Count("child.unwound"), 1);
        EXPECT_EQ(s->RunningRoutineCount(), 0);
    }
}

TEST_F(RoutineTest, StoppingAParentEndsTheChildItWaitsOn) {
    Sequencer* s = MakeSequencer();
    s->StartRoutine(s->Parent(10));
    // One frame into the child's ten, so both routines are in the middle of a wait when the object
    // is switched off.
    Engine::Frame(0.1f);
    s->gameObject()->SetActive(false);
    EXPECT_EQ(journal.Count("child.unwound"), 1);
    s->gameObject()->SetActive(true);
    // Twelve frames are more than the nine the child had left, so a surviving pair would have
    // written its end lines.
    for (int i = 0; i < 12; ++i) Engine::Frame(0.1f);
    EXPECT_TRUE(journal.Matching("child.end").empty());
    EXPECT_TRUE(journal.Matching("parent.end").empty());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    engine::Log::echoToStderr = false;
    std::vector<std::string> errors;
    engine::Log::Subscribe([&](const std::string& text, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Exception) errors.push_back(text);
    });
    Sequencer* s = MakeSequencer();
    s->StartRoutine(s->Throws());
    // Started after the throwing routine and so resumed after it, this one shows that the
    // exception does not cut short the rest of the frame's resumes.
    s->StartRoutine(s->Ticker("survivor"));
    Engine::Frame(0.1f);
    Engine::Frame(0.1f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sequence failed"), std::string::npos);
    // The start and both frames, including the one in which the other routine threw.
    EXPECT_EQ(journal.Count("survivor.tick"), 3);
    EXPECT_EQ(s->RunningRoutineCount(), 1);
}

}  // namespace
