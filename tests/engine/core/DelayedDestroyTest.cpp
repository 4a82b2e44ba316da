/*
 * Checks destruction asked for with a delay by playing frames of fixed length and noting after
 * which one a probe component is gone. The delay counts in game time from the moment of asking, so
 * the time scale stretches it, and the probe goes in the frame whose time reaches the sum. Ref
 * handles, which turn empty, show what still exists, and the journal counts OnDestroy calls. A
 * second test removes the object by other means before its delay has run out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/ProbeComponent.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Ref;
using engine::SceneManager;
using engine::Time;
using testsupport::Journal;
using testsupport::ProbeComponent;

constexpr float kFrame = 0.1f;
// One more than the latest frame expected below, 7, so a destruction one frame late is still seen.
// "Never" means not within these eight frames.
constexpr int kFramesPlayed = 8;

class DelayedDestroyTest : public testsupport::EngineFixture {
protected:
    Journal journal;
};

TEST_F(DelayedDestroyTest, GoesAtTheEndOfTheFirstFrameWhoseGameTimeHasReachedTheDelay) {
    struct Case {
        const char* name;
        float delay;
        float timeScale;
        bool askedInUpdate;  // else between frames, after frame 1
        bool component;      // destroy the probe only, not its object
        int goneAfterFrame;  // 0: still there after every frame played
    };
    // Frames of 0.1 s: after frame 1 the game time is 0.1 s.
    const std::vector<Case> cases = {
        {"0.3 s from 0.1 s: gone at 0.4 s", 0.3f, 1.0f, false, false, 4},
        {"0.25 s: the frame that passes it", 0.25f, 1.0f, false, false, 4},
        {"shorter than a frame: the next frame", 0.01f, 1.0f, false, false, 2},
        {"asked in Update: never the same frame, however short", 1e-7f, 1.0f, true, false, 2},
        {"no delay: a plain destroy", 0.0f, 1.0f, true, false, 1},
        {"a negative delay: a plain destroy", -2.0f, 1.0f, false, false, 2},
        {"game time, not real time: half speed", 0.3f, 0.5f, false, false, 7},
        {"stopped game time: never", 0.3f, 0.0f, false, false, 0},
        {"a component goes, its object stays", 0.2f, 1.0f, false, true, 3},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        Object* o = Object::Create("Cone");
        auto* probe = o->AddComponent<ProbeComponent>(journal, "cone");
        Ref<Object> objectRef(o);
        Ref<ProbeComponent> probeRef(probe);
        auto ask = [&] {
            if (tc.component) {
                Object::Destroy(probe, tc.delay);
            } else {
                Object::Destroy(o, tc.delay);
            }
        };
        bool asked = false;
        if (tc.askedInUpdate) {
            // Update runs again in later frames, so the flag keeps this to a single request.
            probe->onUpdate = [&](ProbeComponent&) {
                if (!asked) ask();
                asked = true;
            };
        }
        int goneAfter = 0;
        for (int frame = 1; frame <= kFramesPlayed && goneAfter == 0; ++frame) {
            Engine::Frame(kFrame);
            // Asked at 0.1 s with a delay of 0.3 s, the end is due at 0.4 s. The scale changes
            // only now, so at half speed each later frame adds 0.05 s and six more are needed,
            // which gives frame 7.
            if (frame == 1) {
                if (!tc.askedInUpdate) ask();
                Time::timeScale = tc.timeScale;
            }
            // The probe goes in both kinds of case, alone or with its object, so its Ref serves
            // for both.
            if (!probeRef) goneAfter = frame;
        }
        EXPECT_EQ(goneAfter, tc.goneAfterFrame);
        EXPECT_EQ(static_cast<bool>(objectRef), tc.component || tc.goneAfterFrame == 0);
        EXPECT_EQ(journal.Count("cone.OnDestroy"), tc.goneAfterFrame == 0 ? 0 : 1);
    }
}

TEST_F(DelayedDestroyTest, AnObjectThatGoesBeforeItsDelayIsNotDestroyedTwice) {
    struct Case {
        const char* name;
        bool bySceneChange;  // else by a plain destroy
    };
    SceneManager::RegisterScene("Ride", 0, [](engine::Scene&) {});
    for (const auto& tc : {Case{"a plain destroy first", false}, Case{"a scene change first", true}}) {
        SCOPED_TRACE(tc.name);
        journal.Clear();
        Object* o = Object::Create("Cone");
        o->AddComponent<ProbeComponent>(journal, "cone");
        Object::Destroy(o, 0.3f);
        // Leaves about 0.2 s of the delay, so the request is still pending when the object is
        // removed another way.
        Engine::Frame(kFrame);
        if (tc.bySceneChange) {
            SceneManager::LoadScene("Ride");
        } else {
            Object::Destroy(o);
        }
        // Five frames add 0.5 s, well past what is left of the delay, so the old request falls due
        // with its object already gone.
        for (int i = 0; i < 5; ++i) Engine::Frame(kFrame);
        EXPECT_EQ(journal.Count("cone.OnDestroy"), 1);
    }
}

}  // namespace
