/*
 * Drives the engine with chosen real frame times and checks what Time shows to callbacks and after
 * the frame. A probe component records deltaTime in Start, FixedUpdate and Update. The real time
 * is capped, then scaled, and then feeds an accumulator that decides how many fixed steps run.
 * Time is static, so the table tests reset the engine for each row and then create a new probe.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"
#include "support/ProbeComponent.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Time;

// Counts fixed steps and keeps the frame times each callback saw.
class Clockwork : public engine::Component {
public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas, updateDeltas;
    // Frame times are not negative, so a value of -1 shows that Start has not run.
    float startDelta = -1.0f;

protected:
    void Start() override { startDelta = Time::deltaTime; }
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltas.push_back(Time::deltaTime);
        EXPECT_TRUE(Time::inFixedTimeStep);
    }
    void Update() override {
        updateDeltas.push_back(Time::deltaTime);
        EXPECT_FALSE(Time::inFixedTimeStep);
    }
};

class TimeTest : public testsupport::EngineFixture {
protected:
    Clockwork* clock = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        clock = Object::Create("Clock")->AddComponent<Clockwork>();
    }
};

TEST_F(TimeTest, FrameTimeIsCappedAndScaled) {
    struct Case {
        float realDt;
        float scale;
        float expectedDelta;
    };
    const float cap = 1.0f / 3.0f;
    // The cap comes before the scale: 1.0 s at scale 2 becomes 1/3 and then 2/3, where capping
    // last would give 1/3. Negative or NaN times and negative scales come out as 0.
    const std::vector<Case> cases = {
        {0.01f, 1.0f, 0.01f},       {0.01f, 0.5f, 0.005f},     {0.5f, 1.0f, cap},
        {1.0f, 2.0f, 2.0f * cap},   {0.25f, 0.0f, 0.0f},       {-1.0f, 1.0f, 0.0f},
        {0.1f, -3.0f, 0.0f},        {std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE("dt " + std::to_string(tc.realDt) + " scale " + std::to_string(tc.scale));
        testsupport::ResetEngineState();
        clock = Object::Create("Clock")->AddComponent<Clockwork>();
        Time::timeScale = tc.scale;
        Engine::Frame(tc.realDt);
        Engine::Frame(tc.realDt);
        ASSERT_EQ(clock->updateDeltas.size(), 2u);
        EXPECT_FLOAT_EQ(clock->updateDeltas[1], tc.expectedDelta);
        EXPECT_FLOAT_EQ(Time::deltaTime, tc.expectedDelta);
        EXPECT_NEAR(Time::timeAsDouble, 2.0 * tc.expectedDelta, 1e-6);
        const float realDt = tc.realDt > 0.0f ? tc.realDt : 0.0f;  // NaN and negative count as 0
        // The unscaled clocks skip the cap as well as the scale: a 0.5 s frame counts as 0.5 here
        // but as 1/3 in deltaTime.
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, realDt);
        EXPECT_NEAR(Time::realtimeAsDouble, 2.0 * realDt, 1e-6);
        EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, 2.0f * realDt);
        EXPECT_EQ(Time::frameCount, 2);
    }
}

TEST_F(TimeTest, StartSeesTheFrameTimeOfItsOwnFrame) {
    Engine::Frame(0.05f);
    // The frame is long enough for fixed steps, yet Start must see 0.05 and not the 0.02 that
    // deltaTime reads during a step.
    EXPECT_FLOAT_EQ(clock->startDelta, 0.05f);
}

TEST_F(TimeTest, FixedStepsFollowAnAccumulatorOfScaledTime) {
    struct Case {
        const char* name;
        float realDt;
        float scale;
        int frames;
        int maxSteps;
        int expectedSteps;
    };
    // The step count is the scaled time divided by 0.02, with the remainder carried on: ten frames
    // of 0.05 s make 0.5 s and 25 steps. A limit of 17 does not cut anything here, since a capped
    // frame at scale 1 owes 16.7 steps, or 17 with a remainder. In the last row 100000 frames add
    // up to only 0.001 s.
    const std::vector<Case> cases = {
        {"one step per frame", 0.02f, 1.0f, 10, 17, 10},
        {"remainders carry over", 0.05f, 1.0f, 10, 17, 25},
        {"short frames skip steps", 1.0f / 60.0f, 1.0f, 60, 17, 50},
        {"half speed", 0.02f, 0.5f, 10, 17, 5},
        {"a long frame is capped first", 1.0f, 1.0f, 1, 17, 16},
        {"the per-frame limit drops the rest", 1.0f, 1.0f, 3, 5, 3 * 5},
        {"stopped time has no steps", 0.1f, 0.0f, 100, 17, 0},
        {"steps stop at the pause scale", 0.1f, 1e-7f, 100000, 17, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        clock = Object::Create("Clock")->AddComponent<Clockwork>();
        Time::timeScale = tc.scale;
        Time::maxFixedStepsPerFrame = tc.maxSteps;
        for (int i = 0; i < tc.frames; ++i) Engine::Frame(tc.realDt);
        EXPECT_EQ(clock->fixedSteps, tc.expectedSteps);
        for (float d : clock->fixedDeltas) ASSERT_FLOAT_EQ(d, 0.02f);
    }
}

TEST_F(TimeTest, DroppedStepsDoNotComeBackLater) {
    Time::maxFixedStepsPerFrame = 2;
    Engine::Frame(0.2f);  // ten steps due, two run
    EXPECT_EQ(clock->fixedSteps, 2);
    // If the eight dropped steps were kept, this frame would run two more and end at 4.
    Engine::Frame(0.02f);
    EXPECT_EQ(clock->fixedSteps, 3);
}

TEST_F(TimeTest, ResetReturnsToStartUpValues) {
    Time::timeScale = 0.25f;
    Time::fixedDeltaTime = 0.01f;
    // 0.1 s at scale 0.25 gives 0.025 s, which is two steps of 0.01 and a remainder of 0.005. If
    // that survived the reset, the 0.019 s frame at the end would reach 0.024 and run a step.
    Engine::Frame(0.1f);
    Engine::Reset();
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    EXPECT_EQ(Time::timeAsDouble, 0.0);
    EXPECT_EQ(Time::realtimeAsDouble, 0.0);
    // The accumulator is part of the reset: a fresh frame of 0.019 s runs no step.
    clock = Object::Create("Clock")->AddComponent<Clockwork>();
    Engine::Frame(0.019f);
    EXPECT_EQ(clock->fixedSteps, 0);
}

}  // namespace
