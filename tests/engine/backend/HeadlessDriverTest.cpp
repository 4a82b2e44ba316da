/*
 * Checks the ways of running engine frames without a display: a fixed number, until a condition
 * holds, or until a callback returns false. They all advance the shared Time::frameCount, so
 * totals add up within a test.
 */
#include "engine/backend/HeadlessDriver.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::HeadlessDriver;
using engine::Time;

class HeadlessDriverTest : public testsupport::EngineFixture {};

TEST_F(HeadlessDriverTest, DefaultFrameTimeFollowsTheTargetFrameRate) {
    EXPECT_FLOAT_EQ(HeadlessDriver::DefaultFrameTime(), 1.0f / 60.0f);
    engine::Application::targetFrameRate = 30;
    EXPECT_FLOAT_EQ(HeadlessDriver::DefaultFrameTime(), 1.0f / 30.0f);
    HeadlessDriver::RunFrames(3);
    EXPECT_EQ(Time::frameCount, 3);
    // Three frames of 1/30 second make 0.1.
    EXPECT_NEAR(Time::realtimeAsDouble, 0.1, 1e-6);
}

TEST_F(HeadlessDriverTest, RunUntilStopsAtTheFirstFrameTheConditionHolds) {
    EXPECT_TRUE(HeadlessDriver::RunUntil([] { return Time::frameCount >= 7; }, 100, 0.01f));
    EXPECT_EQ(Time::frameCount, 7);
    EXPECT_FALSE(HeadlessDriver::RunUntil([] { return false; }, 5, 0.01f));
    // The failed run used up all 5 of its frames, on top of the 7 before.
    EXPECT_EQ(Time::frameCount, 12);
    HeadlessDriver::Step(0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.5f);
}

TEST_F(HeadlessDriverTest, ARunEndsWhereItsFrameCallbackSaysSo) {
    HeadlessDriver driver(0.01f);
    // Kept across both runs: it reaches 3 in the first and goes from 4 to 8 in the second, five
    // frames. The frame whose callback returns false is counted.
    int seen = 0;
    EXPECT_EQ(driver.Run(10, [&seen] { return ++seen < 3; }), 3);
    EXPECT_EQ(Time::frameCount, 3);
    // Without a frame limit the callback alone ends it.
    EXPECT_EQ(driver.Run(0, [&seen] { return ++seen < 8; }), 5);
    EXPECT_EQ(driver.Run(4), 4);
}

}  // namespace
