// The analytics stand-ins: every event a JSON line in its own file of the data folder, while
// collection is on; the dependency check answers after its delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/StandInTexts.h"
#include "engine/storage/Json.h"
#include "support/ServicesFixture.h"

namespace {

using namespace engine::sdk;
using engine::Json;

class AnalyticsTest : public testsupport::ServicesFixture {
protected:
    // Reads the file back as parsed documents, one per line. A line that does not parse fails the
    // test but is skipped, so the rest can still be compared; EXPECT is used because ASSERT cannot
    // leave a function that returns a value.
    std::vector<Json> Events(const char* file) {
        std::vector<Json> out;
        for (const std::string& line : FileLines(file)) {
            auto doc = Json::Parse(line);
            EXPECT_TRUE(doc.has_value()) << line;
            if (doc) out.push_back(*doc);
        }
        return out;
    }
};

TEST_F(AnalyticsTest, AppEventsAndUserPropertiesAreLinesOfTheirFileWhileCollectionIsOn) {
    Start();
    AppAnalytics::LogEvent("page_view_home");
    // The quotation marks and the line break in the last parameter must be escaped when written. A
    // raw line break would split the event over two lines, and neither half would parse.
    AppAnalytics::LogEvent(AppAnalytics::kEventLevelEnd,
                           {{"mode", "Career"}, {"earnings", 663}, {"value", 2.5}, {"quote", "a \"b\"\n"}});
    AppAnalytics::SetUserProperty("level_state", "completed");
    // Collection is switched off for one event only, then on again, to show that the event is
    // dropped and not kept back for later.
    AppAnalytics::SetAnalyticsCollectionEnabled(false);
    AppAnalytics::LogEvent("dropped");
    AppAnalytics::SetAnalyticsCollectionEnabled(true);

    const std::vector<Json> events = Events(StandInTexts::kAppAnalyticsFile);
    // Two events and one user property. ASSERT, because the indices below need all three.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].GetString("name"), "page_view_home");
    EXPECT_EQ(events[1].GetString("name"), "level_end");
    EXPECT_EQ(events[1]["parameters"].GetString("mode"), "Career");
    EXPECT_EQ(events[1]["parameters"].GetInt("earnings", 0), 663);
    EXPECT_EQ(events[1]["parameters"].GetDouble("value", 0), 2.5);
    EXPECT_EQ(events[1]["parameters"].GetString("quote"), "a \"b\"\n");
    EXPECT_EQ(events[2].GetString("kind"), "userProperty");
    EXPECT_EQ(events[2].GetString("value"), "completed");
    // The calls counted are the two written events and the dropped one; the user property does not
    // count as an event.
    EXPECT_EQ(engine::sdk::CallRecord::Count("appAnalytics", "event"), 3) << "the dropped one is still a call";
}

TEST_F(AnalyticsTest, GameEventsAreLinesOfTheirOwnFile) {
    Start();
    GameAnalytics::Initialize();
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Career", "3", "12");
    // Only the first part is given, so the line must hold one part, where the event before it
    // holds three.
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "days_7");
    GameAnalytics::NewResourceEvent(ResourceFlow::Sink, "cash", 1500, "bike", "4");
    GameAnalytics::NewDesignEvent("home_view");
    GameAnalytics::NewAdEvent(AdAction::Show, AdKind::RewardedVideo, "mediation", "revive");

    const std::vector<Json> events = Events(StandInTexts::kGameAnalyticsFile);
    // Five events give five lines, so Initialize itself writes none.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].GetString("status"), "start");
    EXPECT_EQ(events[0]["parts"].Size(), 3u);
    EXPECT_EQ(events[1]["parts"].Size(), 1u) << "empty parts are left out";
    EXPECT_EQ(events[2].GetString("flow"), "sink");
    EXPECT_EQ(events[2].GetDouble("amount", 0), 1500);
    EXPECT_EQ(events[3].GetString("event"), "home_view");
    EXPECT_EQ(events[4].GetString("adType"), "rewardedVideo");
    EXPECT_EQ(events[4].GetString("placement"), "revive");
    EXPECT_TRUE(FileLines(StandInTexts::kAppAnalyticsFile).empty()) << "nothing in the other file";
}

TEST_F(AnalyticsTest, TheDependencyCheckAnswersAfterItsDelay) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        Fresh(ScenarioBuilder().Dependencies(status, 0.5));
        std::optional<DependencyStatus> heard;
        AppAnalytics::CheckAndFixDependencies([&heard](DependencyStatus s) { heard = s; });
        // The waits bracket the 0.5 s delay: nothing at 0.4 s, the answer by 0.4 + 0.1 = 0.5 s.
        Wait(0.4);
        EXPECT_FALSE(heard.has_value());
        Wait(0.1);
        // An optional that is still empty equals no status, so a missing answer fails here as well
        // as a wrong one.
        EXPECT_EQ(heard, status);
    }
}

}  // namespace
