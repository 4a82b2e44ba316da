/*
 * Checks that several holders can freeze the game clock at once. The tests take holds on the
 * static Time::timeScale, which reads 0 while at least one hold is left and otherwise gives the
 * value underneath. In between they write that value, release, move a hold or reset the engine,
 * and then read the scale to see what came through. The last test runs whole frames to compare the
 * scaled clock with the real one.
 */
#include "engine/core/TimeHold.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::Time;
using engine::TimeHold;

// A paused scale that is not 0, so a test can tell a restored pause from the 0 that a hold shows.
constexpr float kPaused = 1e-7f;

class TimeHoldTest : public testsupport::EngineFixture {};

TEST_F(TimeHoldTest, OverlappingHoldsReleasedInEitherOrderBringBackTheScaleUnderneath) {
    struct Row {
        const char* name;
        float underneath;
        bool firstTakenGoesFirst;
    };
    const Row rows[] = {
        {"running, first out first", 1.0f, true},
        {"running, last out first", 1.0f, false},
        {"paused, first out first", kPaused, true},
        {"paused, last out first", kPaused, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::ResetEngineState();
        Time::timeScale = row.underneath;
        TimeHold overlay = TimeHold::Take();
        // The second hold is taken while the scale already reads 0. If it saved that 0 as the
        // value to restore, time would stay stopped after the last release.
        TimeHold watchdog = TimeHold::Take();
        EXPECT_EQ(Time::timeScale, 0.0f);
        (row.firstTakenGoesFirst ? overlay : watchdog).Release();
        EXPECT_EQ(Time::timeScale, 0.0f) << "one hold is left";
        (row.firstTakenGoesFirst ? watchdog : overlay).Release();
        EXPECT_EQ(Time::timeScale, row.underneath);
        EXPECT_FALSE(Time::timeScale.held());
    }
}

TEST_F(TimeHoldTest, TheGameSettingTheScaleDuringAHoldChangesOnlyWhatComesBack) {
    TimeHold hold = TimeHold::Take();
    Time::timeScale = kPaused;  // the player paused behind the freeze
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(Time::timeScale.underneath(), kPaused);
    hold.Release();
    EXPECT_EQ(Time::timeScale, kPaused);

    hold = TimeHold::Take();
    Time::timeScale = 1.0f;  // and resumed behind it
    EXPECT_EQ(Time::timeScale, 0.0f);
    hold.Release();
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(TimeHoldTest, AReleaseWithoutAHoldChangesNothing) {
    TimeHold none;
    none.Release();
    EXPECT_EQ(Time::timeScale, 1.0f);

    TimeHold a = TimeHold::Take();
    TimeHold b = TimeHold::Take();
    a.Release();
    a.Release();  // twice: must not free b's hold
    Time::timeScale.Release(0);
    Time::timeScale.Release(123456);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(Time::timeScale.holdCount(), 1);
    b.Release();
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(TimeHoldTest, AMovedHoldIsReleasedOnceByItsNewOwner) {
    TimeHold first = TimeHold::Take();
    {
        TimeHold moved = std::move(first);
        first.Release();  // moved from: holds nothing
        EXPECT_EQ(Time::timeScale, 0.0f);
    }
    EXPECT_EQ(Time::timeScale, 1.0f) << "released when its owner went";
}

TEST_F(TimeHoldTest, AHoldTakenBeforeAResetCannotReleaseALaterOne) {
    TimeHold old = TimeHold::Take();
    Engine::Reset();
    EXPECT_EQ(Time::timeScale, 1.0f) << "a reset drops every hold";
    TimeHold fresh = TimeHold::Take();
    // The old hold still carries what it got before the reset. If that matched the fresh hold, the
    // scale would read 1 below.
    old.Release();
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(TimeHoldTest, HeldTimeStandsStillWhileRealTimeRuns) {
    TimeHold hold = TimeHold::Take();
    // Ten frames of 0.1 s add 1.0 s of real time and no scaled time. The one frame after the
    // release adds 0.1 s, so the held second is not made up.
    for (int i = 0; i < 10; ++i) Engine::Frame(0.1f);
    EXPECT_EQ(Time::timeAsDouble, 0.0);
    EXPECT_NEAR(Time::realtimeAsDouble, 1.0, 1e-6);
    hold.Release();
    Engine::Frame(0.1f);
    EXPECT_NEAR(Time::timeAsDouble, 0.1, 1e-6);
}

}  // namespace
