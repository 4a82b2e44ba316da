/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and play it under
 * time scale, loops, pause and restart. Linear tweens on local floats make each expected value a
 * plain fraction of the elapsed time. Frames moves the clock, by 0.1 s a frame here, and values
 * and callback logs are read between calls.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/UiFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

class SequenceTest : public testsupport::UiFixture {
protected:
    // The tween holds a reference to v, so v must outlive it or the tween must be killed first.
    engine::Tweens::Ptr<float> Linear(float& v, float end, float d) {
        auto t = Tweens::To([&v] { return v; }, [&v](const float& x) { v = x; }, end, d);
        t->SetEase(Ease::Linear);
        return t;
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksOnOneTimeline) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    auto s = Tweens::NewSequence();
    // Join starts b together with a and does not lengthen the timeline, so the length is 1 + 0.5 +
    // 1 = 2.5 s. InsertCallback takes an absolute time, so "quarter" fires first although it is
    // added last.
    s->Append(Linear(a, 1, 1.0f))                         // 0.0 .. 1.0
        .Join(Linear(b, 1, 0.5f))                         // 0.0 .. 0.5
        .AppendInterval(0.5f)                             // 1.0 .. 1.5
        .AppendCallback([&] { calls.push_back("after pause"); })
        .Append(Linear(c, 1, 1.0f))                       // 1.5 .. 2.5
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); });
    s->OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(s->duration(), 2.5f);
    // Frame counts run from the start of the sequence. At 20 frames, 2.0 s, c is (2.0 - 1.5) / 1 =
    // 0.5.
    const struct Probe {
        int frames;
        float a, b, c;
        std::vector<std::string> calls;
    } probes[] = {
        {2, 0.2f, 0.4f, 0, {}},
        {3, 0.3f, 0.6f * 0 + 0.6f, 0, {"quarter"}},
        {10, 1, 1, 0, {"quarter"}},
        {15, 1, 1, 0, {"quarter", "after pause"}},
        {20, 1, 1, 0.5f, {"quarter", "after pause"}},
        {26, 1, 1, 1, {"quarter", "after pause", "complete"}},
    };
    int done = 0;
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.frames);
        Frames(p.frames - done);
        done = p.frames;
        EXPECT_NEAR(a, p.a, 1e-4f);
        EXPECT_NEAR(b, std::min(p.b, 1.0f), 1e-4f);
        EXPECT_NEAR(c, p.c, 1e-4f);
        EXPECT_EQ(calls, p.calls);
    }
}

TEST_F(SequenceTest, SequencesUnderTimeScaleZeroAndOne) {
    const struct Case {
        float timeScale;
        bool ignoreTimeScale;
        bool ended;
    } cases[] = {{1, false, true}, {0, false, false}, {0, true, true}, {1, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.timeScale) + (k.ignoreTimeScale ? " ignoring" : ""));
        engine::Time::timeScale = k.timeScale;
        float v = 0;
        bool ended = false;
        auto s = Tweens::NewSequence();
        s->Append(Linear(v, 1, 0.4f)).AppendInterval(0.3f).AppendCallback([&] { ended = true; });
        // Set on the sequence alone, yet it decides for the tween inside as well. Eight frames,
        // 0.8 s, are enough to pass the 0.7 s timeline when time runs.
        s->SetIgnoreTimeScale(k.ignoreTimeScale);
        Frames(8);
        EXPECT_EQ(ended, k.ended);
        EXPECT_FLOAT_EQ(v, k.ended ? 1.0f : 0.0f);
        // The sequence refers to v and ended, which go away with this pass of the loop; under time
        // scale 0 it is still unfinished here.
        s->Kill();
    }
}

TEST_F(SequenceTest, LoopsRestartTheTweensAndCallbacks) {
    float v = 0;
    int passes = 0;
    auto s = Tweens::NewSequence();
    s->Append(Linear(v, 1, 0.5f)).AppendInterval(0.5f).AppendCallback([&] { ++passes; }).SetLoops(-1);
    Frames(12);  // 1.2 s: one full pass, then 0.2 into the next
    EXPECT_EQ(passes, 1);
    EXPECT_NEAR(v, 0.4f, 1e-4f);
    // 3.2 s in all, so the callback at the end of each 1 s pass has run three times.
    Frames(20);
    EXPECT_EQ(passes, 3);
    s->Pause();
    Frames(10);
    EXPECT_EQ(passes, 3);
    // Restart puts the start value back at once, without waiting for a frame.
    s->Restart();
    EXPECT_FLOAT_EQ(v, 0.0f);
    s->Kill();
    Frames(20);
    EXPECT_EQ(passes, 3);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(SequenceTest, YoyoRunsTheTimelineBack) {
    float v = 0;
    auto s = Tweens::NewSequence();
    s->Append(Linear(v, 1, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // 1.5 s is half way through the backward pass. The two passes end at 2.0 s with v back at its
    // start.
    Frames(15);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    Frames(10);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, ATweenBelongsToOneSequenceOnly) {
    float v = 0;
    auto t = Linear(v, 1, 1.0f);
    auto first = Tweens::NewSequence();
    auto second = Tweens::NewSequence();
    first->Append(t);
    second->Append(t);  // refused with a warning
    EXPECT_FLOAT_EQ(second->duration(), 0.0f);
    // The tween is moved by its sequence only, not by the manager as well.
    Frames(5);
    // Moved twice a frame, v would already be 1.0.
    EXPECT_NEAR(v, 0.5f, 1e-4f);
}

}  // namespace
