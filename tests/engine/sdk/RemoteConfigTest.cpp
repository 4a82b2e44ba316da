// The remote configuration stand-in: defaults, fetch outcomes, activation, readings, and the
// activated values kept across a restart.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/sdk/RemoteConfig.h"
#include "support/ServicesFixture.h"

namespace {

using namespace engine::sdk;

class RemoteConfigTest : public testsupport::ServicesFixture {
protected:
    // The game's start: defaults, a fetch with no cache, then activation.
    void FetchAndActivate(bool* completed = nullptr) {
        // One default of each kind: whole number, boolean, text and decimal. The text is made a
        // std::string explicitly because a bare literal is a character pointer, which converts to
        // bool.
        RemoteConfig::SetDefaults({{"wait", 20LL}, {"ads", true}, {"link", std::string("unset")}, {"ratio", 0.25}}, nullptr);
        RemoteConfig::Fetch(0, [completed](bool done) {
            if (completed != nullptr) *completed = done;
            RemoteConfig::Activate(nullptr);
        });
        Wait(1.0);
    }
};

TEST_F(RemoteConfigTest, FetchOutcomesAfterTheirDelay) {
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        LastFetchStatus status;
        FetchFailureReason reason;
        bool completed;
        const char* wait;
    };
    // The completed flag is not a sign of success: failed, throttled and offline fetches complete
    // with true, and only the incomplete one gives false. A success carries the reason Invalid.
    // Where a failing row also has "5" on the server, reading the default "20" proves that the
    // value was not taken over.
    const Row rows[] = {
        {"success with the server's value", ScenarioBuilder().RemoteValue("wait", "12.9"), LastFetchStatus::Success,
         FetchFailureReason::Invalid, true, "12.9"},
        {"success without values", ScenarioBuilder(), LastFetchStatus::Success, FetchFailureReason::Invalid, true, "20"},
        {"failure", ScenarioBuilder().Fetch(FetchOutcome::Failure).RemoteValue("wait", "5"), LastFetchStatus::Failure,
         FetchFailureReason::Error, true, "20"},
        {"throttled", ScenarioBuilder().Fetch(FetchOutcome::Throttled).RemoteValue("wait", "5"), LastFetchStatus::Failure,
         FetchFailureReason::Throttled, true, "20"},
        {"incomplete", ScenarioBuilder().Fetch(FetchOutcome::Incomplete), LastFetchStatus::Failure, FetchFailureReason::Error,
         false, "20"},
        {"offline", ScenarioBuilder().Unreachable().RemoteValue("wait", "5"), LastFetchStatus::Failure,
         FetchFailureReason::Error, true, "20"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh(row.scenario);
        engine::Time::timeScale = 0.0f;
        // Starts as the opposite of what is expected, so a callback that never comes fails the
        // check.
        bool completed = !row.completed;
        FetchAndActivate(&completed);
        EXPECT_EQ(completed, row.completed);
        EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, row.status);
        EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, row.reason);
        EXPECT_EQ(RemoteConfig::GetValue("wait").StringValue(), row.wait);
        EXPECT_EQ(Lines("remoteConfig").front(), "setDefaults 4");
    }
}

TEST_F(RemoteConfigTest, ReadingsAsBooleanNumberAndText) {
    Start(ScenarioBuilder().RemoteValue("on", "TRUE").RemoteValue("off", "2").RemoteValue("split", "1_3"));
    FetchAndActivate();
    struct Row {
        const char* key;
        bool boolean;
        double number;
        const char* text;
        ValueSource source;
    };
    // Booleans ignore case ("TRUE" is true), and a number such as "2" is not true. Text that is
    // not a number as a whole reads as 0, so "1_3" gives 0 and not 1. A key found nowhere gives
    // empty text, false and 0 with the source Static.
    const Row rows[] = {
        {"on", true, 0, "TRUE", ValueSource::Remote},     {"off", false, 2, "2", ValueSource::Remote},
        {"split", false, 0, "1_3", ValueSource::Remote},  {"ads", true, 0, "true", ValueSource::Default},
        {"wait", false, 20, "20", ValueSource::Default},  {"ratio", false, 0.25, "0.25", ValueSource::Default},
        {"missing", false, 0, "", ValueSource::Static},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const ConfigValue v = RemoteConfig::GetValue(row.key);
        EXPECT_EQ(v.BooleanValue(), row.boolean);
        EXPECT_EQ(v.DoubleValue(), row.number);
        EXPECT_EQ(v.StringValue(), row.text);
        EXPECT_EQ(v.source(), row.source);
    }
}

TEST_F(RemoteConfigTest, ActivatedValuesSurviveARestartThatCannotFetch) {
    Start(ScenarioBuilder().RemoteValue("wait", "7"));
    FetchAndActivate();
    ASSERT_EQ(RemoteConfig::GetValue("wait").LongValue(), 7);

    Restart(ScenarioBuilder().Unreachable());
    EXPECT_EQ(RemoteConfig::GetValue("wait").LongValue(), 7) << "before any fetch";
    // This sets the default of 20 again and activates after a failed fetch; the 7 kept from the
    // first run must win over both.
    FetchAndActivate();
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(RemoteConfig::GetValue("wait").LongValue(), 7);

    Restart(ScenarioBuilder().Unreachable().ActivatedValues({{"wait", "9"}}));
    EXPECT_EQ(RemoteConfig::GetValue("wait").LongValue(), 9) << "a scenario's seed stands in for what was kept";
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheAgeIsAnsweredWithoutTheServer) {
    Start(ScenarioBuilder().RemoteValue("wait", "7"));
    FetchAndActivate();
    // Changes the server's value in the running scenario, so a fetch that really asks the server
    // can be told from one answered from the cache.
    Services::scenario().remoteConfig.values["wait"] = "8";
    bool done = false;
    // The last fetch was about a second ago, well within 3600 s, so the answer comes by the next
    // frame without the usual fetch delay.
    RemoteConfig::Fetch(3600, [&done](bool) { done = true; });
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(Lines("remoteConfig").back(), "fetched cached");
    RemoteConfig::Fetch(0, [](bool) { RemoteConfig::Activate(nullptr); });
    Wait(1.0);
    EXPECT_EQ(RemoteConfig::GetValue("wait").LongValue(), 8) << "a cache age of 0 always asks the server";
}

}  // namespace
