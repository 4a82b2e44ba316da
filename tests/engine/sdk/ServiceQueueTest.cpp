/*
 * Checks when queued callbacks run: at the start of a later frame, in the order they fall due,
 * whatever the time scale. The tests queue work with After, drive frames by hand through
 * Engine::Frame and compare the frame number seen from inside each callback. Cancelled entries,
 * and those still waiting when the engine is reset, must not run.
 */
#include "engine/sdk/ServiceQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::Time;
using engine::sdk::ServiceQueue;

class ServiceQueueTest : public testsupport::EngineFixture {};

TEST_F(ServiceQueueTest, AnswersComeAtTheStartOfAFrameInTheOrderTheyFallDueAtAnyTimeScale) {
    for (float scale : {1.0f, 1e-7f, 0.0f}) {
        SCOPED_TRACE(scale);
        // The expected frame numbers count from a reset engine, so each scale needs its own reset.
        testsupport::ResetEngineState();
        Time::timeScale = scale;
        std::vector<std::string> heard;
        std::vector<int> frames;
        auto note = [&](const char* what) {
            // The closure keeps references to both vectors, so they must outlive the frames run in
            // this pass.
            return [&heard, &frames, what] {
                heard.push_back(what);
                frames.push_back(Time::frameCount);
            };
        };
        ServiceQueue::After(0.25, note("late"));
        ServiceQueue::After(0.1, note("first of two"));
        ServiceQueue::After(0.1, note("second of two"));
        ServiceQueue::After(0.0, note("next frame"));
        const auto cancelled = ServiceQueue::After(0.05, note("cancelled"));
        ServiceQueue::Cancel(cancelled);
        ServiceQueue::After(-3.0, note("negative is next frame"));
        EXPECT_TRUE(heard.empty()) << "never inside the call";
        // Four frames reach 0.4 s, past the longest delay of 0.25 s.
        for (int i = 0; i < 4; ++i) Engine::Frame(0.1f);
        EXPECT_EQ(heard, (std::vector<std::string>{"next frame", "negative is next frame", "first of two", "second of two",
                                                   "late"}));
        // Frame 1 is at 0.1 s of unscaled time: 0 and 0.1 are due there, 0.25 on frame 3 (0.3 s).
        EXPECT_EQ(frames, (std::vector<int>{1, 1, 1, 1, 3}));
    }
}

TEST_F(ServiceQueueTest, AnAnswerQueuedByAnAnswerWaitsForALaterFrame) {
    std::vector<int> frames;
    ServiceQueue::After(0.0, [&frames] {
        frames.push_back(Time::frameCount);
        // Due at once, yet it must wait: running it in the same pass would record 1, 1, and an
        // answer that queues itself again could keep a frame from ending.
        ServiceQueue::After(0.0, [&frames] { frames.push_back(Time::frameCount); });
    });
    Engine::Frame(0.1f);
    Engine::Frame(0.1f);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(ServiceQueueTest, AResetDropsEverythingWaiting) {
    bool ran = false;
    ServiceQueue::After(0.0, [&ran] { ran = true; });
    Engine::Reset();
    Engine::Frame(0.1f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ServiceQueue::Pending(), 0);
}

}  // namespace
