/*
 * Checks that service scenarios survive the trip to JSON text and back, and that faulty files are
 * refused with a useful message. A scenario goes through Write and Parse and must come out equal,
 * and a partial file must fill up with defaults. Parse and Load report a refusal as an empty
 * result plus a text in the error argument. Conversion between local time text and Unix seconds is
 * tested directly, since the clock's start depends on it.
 */
#include "engine/sdk/ScenarioFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sdk/ScenarioBuilder.h"
#include "support/TempDir.h"

namespace {

using namespace engine::sdk;
using engine::NetworkReachability;

TEST(ScenarioFileTest, AScenarioWrittenReadsBackTheSame) {
    // Sets values away from their defaults across all sections, so a field lost in writing or
    // reading makes the comparison fail. Names and values containing quotation marks test the
    // escaping, and the clock starts on a leap day.
    const ServiceScenario scenario =
        ScenarioBuilder()
            .Reachable(NetworkReachability::ReachableViaCarrierDataNetwork)
            .ReachabilityAt(30.5, NetworkReachability::NotReachable)
            .ClockStart("2024-02-29T23:59:30", 90)
            .AdsInitialisation(0.25, false)
            .Adapters({{"one", true, "Ready"}, {"two", false, "Timed out"}})
            .Format(AdFormat::Rewarded, {.watchTime = 3.0, .rewardEarned = false})
            .Unit("ca-app-pub/1", {.fill = false, .loadDelay = 0.125, .loadError = "Nothing.", .paidMicros = 99})
            .Unit("unit with \"quotes\"", {.showError = "Bad.", .closeAfter = 1.5, .clicked = true, .currency = "EUR"})
            .ConsentRequired(true)
            .ConsentUpdate(0.5, "Down.")
            .ConsentForm(ConsentAnswer::Refuse, 2.0, "Closed.")
            .EarlierConsent(ConsentAnswer::Accept)
            .Dependencies(DependencyStatus::UnavailableUpdating, 0.75)
            .Fetch(FetchOutcome::Throttled, 1.5)
            .RemoteValue("ad_wait", "12.9")
            .RemoteValue("ids", "{\"appOpenAdId\": \"x\"}")
            .ActivatedValues({{"old", "true"}})
            .Token("tok", 4.0)
            .Message(8.0, "sender", {{"a", "b"}})
            .PermissionGranted(false)
            .PermissionAnswered(PermissionAnswer::DenyAndDontAskAgain, 0.5);
    const std::string text = ScenarioFile::Write(scenario);
    std::string error;
    const auto back = ScenarioFile::Parse(text, error);
    ASSERT_TRUE(back.has_value()) << error << "\n" << text;
    EXPECT_TRUE(*back == scenario) << text;
    // Writing the parsed scenario again must give the same text, so the output depends on the
    // content alone.
    EXPECT_EQ(ScenarioFile::Write(*back), text);

    const auto defaults = ScenarioFile::Parse(ScenarioFile::Write({}), error);
    ASSERT_TRUE(defaults.has_value()) << error;
    EXPECT_TRUE(*defaults == ServiceScenario{});
}

TEST(ScenarioFileTest, AFileOfSomeFieldsKeepsTheDefaultsOfTheRest) {
    std::string error;
    // Configuration values may be written as JSON booleans or numbers but are held as text: true
    // becomes "true", 12.5 becomes "12.5" and 20 becomes "20", without a decimal point.
    const auto s = ScenarioFile::Parse(R"({"remoteConfig": {"values": {"on": true, "wait": 12.5, "n": 20, "t": "x"}},
                                           "clock": {"start": "2025-01-01T00:00:00"}})",
                                       error);
    ASSERT_TRUE(s.has_value()) << error;
    EXPECT_EQ(s->remoteConfig.values, (std::map<std::string, std::string>{{"n", "20"}, {"on", "true"}, {"t", "x"}, {"wait", "12.5"}}));
    // Midnight on 1 January 2025 in Unix seconds, read as UTC because the file gives no offset.
    EXPECT_EQ(s->clock.start, 1735689600.0);
    EXPECT_EQ(s->ads.initDelay, AdsScenario{}.initDelay);
    EXPECT_FALSE(s->reachability.initial.has_value());
}

TEST(ScenarioFileTest, BadFilesAreRefusedWithTheFieldNamed) {
    struct Row {
        const char* text;
        const char* error;  // what the refusal must say
    };
    // Each message gives the full path to the field, with list positions in brackets, as in
    // reachability.changes[0].value. Unknown names are refused rather than skipped, so a slip such
    // as "fil" for "fill" cannot quietly leave the default in force. The date row shows that a
    // well-formed but impossible day, 30 February, is refused as well.
    const Row rows[] = {
        {"not json", "it is not JSON"},
        {"[1, 2]", "field '(the whole file)' must be an object"},
        {R"({"ads": {"formats": {"rewarded": {"fil": true}}}})", "field 'ads.formats.rewarded.fil' is unknown"},
        {R"({"consentt": {}})", "field 'consentt' is unknown"},
        {R"({"ads": {"initDelay": "soon"}})", "field 'ads.initDelay' must be a number of seconds, 0 or more"},
        {R"({"ads": {"units": {"u": {"loadDelay": -1}}}})", "field 'ads.units.u.loadDelay' must be a number of seconds, 0 or more"},
        {R"({"consent": {"required": "yes"}})", "field 'consent.required' must be true or false"},
        {R"({"reachability": {"changes": [{"at": 1, "value": "wifi"}]}})",
         "field 'reachability.changes[0].value' must be one of \"none\", \"carrier\", \"local\""},
        {R"({"reachability": {"changes": [{"at": 1}]}})", "field 'reachability.changes[0].value' is missing"},
        {R"({"messaging": {"messages": {"at": 1}}})", "field 'messaging.messages' must be a list"},
        {R"({"clock": {"start": "2025-02-30T00:00:00"}})", "field 'clock.start' must be a time as YYYY-MM-DDTHH:MM:SS"},
        {R"({"ads": {"units": {"u": {"paidMicros": 1.5}}}})", "field 'ads.units.u.paidMicros' must be a whole number"},
        {R"({"remoteConfig": {"values": {"k": [1]}}})", "field 'remoteConfig.values.k' must be a text, a number or true or false"},
        {R"({"permission": {"answer": "maybe"}})", "field 'permission.answer' must be one of"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        EXPECT_FALSE(ScenarioFile::Parse(row.text, error).has_value());
        // Looks for the expected words anywhere in the message, so a row may give just the
        // beginning, as the last one does by leaving out the list of permitted answers.
        EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
}

TEST(ScenarioFileTest, AFileThatCannotBeReadIsRefusedWithItsName) {
    testsupport::TempDir dir;
    std::string error;
    // The directory is new and empty, so the file is sure to be missing.
    EXPECT_FALSE(ScenarioFile::Load(dir.File("missing.json"), error).has_value());
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
}

TEST(ScenarioFileTest, LocalTimesOnEitherSideOfUtc) {
    // The offset is in minutes east of UTC and is subtracted when parsing: 10:00 at 60 and 04:00
    // at -300 are both 09:00 UTC, hence the same 1740992400. Each row is converted both ways.
    const struct {
        const char* text;
        int offset;
        double unix;
    } rows[] = {
        {"1970-01-01T00:00:00", 0, 0},
        {"2025-03-03T10:00:00", 60, 1740992400},
        {"2025-03-03T04:00:00", -300, 1740992400},
        {"2000-02-29T12:00:00", 0, 951825600},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ScenarioFile::ParseLocalTime(row.text, row.offset), row.unix);
        EXPECT_EQ(ScenarioFile::FormatLocalTime(row.unix, row.offset), row.text);
    }
    // The T between date and time is required; a space is refused, and so is a month 13.
    EXPECT_FALSE(ScenarioFile::ParseLocalTime("2025-03-03 10:00:00", 0).has_value());
    EXPECT_FALSE(ScenarioFile::ParseLocalTime("2025-13-03T10:00:00", 0).has_value());
}

}  // namespace
