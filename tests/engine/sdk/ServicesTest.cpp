/*
 * Checks which wall clock a run gets: headless, it starts at the scenario's time and advances with
 * unscaled time; in a window, it is the system's clock unless the scenario sets one.
 */
#include "engine/sdk/Services.h"

#include <gtest/gtest.h>

#include "engine/app/Clock.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "support/ServicesFixture.h"

namespace {

using namespace engine::sdk;
using engine::Clock;

class ServicesTest : public testsupport::ServicesFixture {};

TEST_F(ServicesTest, AHeadlessRunsWallClockStartsAtTheScenariosTimeAndRunsWithTheUnscaledClock) {
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        double start;
        int offsetSeconds;
    };
    // 23:30 at 60 minutes ahead of UTC is 22:30 UTC, which is 1735684200, and 60 minutes are 3600
    // seconds.
    const Row rows[] = {
        {"the fixed default", ScenarioBuilder(), ClockScenario::kDefaultStart, 0},
        {"the scenario's, an hour ahead of UTC", ScenarioBuilder().ClockStart("2024-12-31T23:30:00", 60), 1735684200, 3600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh(row.scenario);
        // Scaled time stands still at 0, so the 90 seconds gained below can only come from the
        // unscaled clock.
        engine::Time::timeScale = 0.0f;
        EXPECT_DOUBLE_EQ(Clock::UtcNow().ToUnixSeconds(), row.start);
        Wait(90.0);
        EXPECT_NEAR(Clock::UtcNow().ToUnixSeconds(), row.start + 90.0, 1e-3);
        EXPECT_EQ(Clock::UtcOffsetSecondsAt(row.start), row.offsetSeconds);
    }
}

TEST_F(ServicesTest, AWindowKeepsTheSystemsClockAndAsksTheMachineUnlessTheScenarioSays) {
    Fresh({}, ServiceMode::Window);
    // A clock started at the default would still stand there, so a time over 365 days later shows
    // that the system's clock is read.
    EXPECT_GT(Clock::UtcNow().ToUnixSeconds(), ClockScenario::kDefaultStart + 86400.0 * 365) << "today's date";
    Fresh(ScenarioBuilder().ClockStart("2025-06-01T12:00:00").Unreachable(), ServiceMode::Window);
    EXPECT_DOUBLE_EQ(Clock::UtcNow().ToUnixSeconds(), 1748779200.0);
    EXPECT_FALSE(engine::Reachability::InternetReachable());
}

}  // namespace
