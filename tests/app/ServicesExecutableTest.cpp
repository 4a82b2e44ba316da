// The executable with a services scenario: a bad file is refused at start, naming its field,
// before anything is saved; a good one runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

namespace {

using app::CommandLine;
using testsupport::GameRun;
using testsupport::RunGame;

// The temporary stream is destroyed at the end of its statement, so the text is flushed and the
// file closed before the path goes to a game process that reads it.
std::string Write(const testsupport::TempDir& dir, const std::string& text) {
    const std::string path = dir.File("services.json");
    std::ofstream(path) << text;
    return path;
}

TEST(ServicesExecutableTest, ABadScenarioIsRefusedWithItsFieldBeforeAnythingIsSaved) {
    // `said` is matched as a substring of the error output. The first text fails as JSON, so it
    // has no field to name; the others parse and fail on one field. A fetchDelay of -0.5 is a
    // number, yet it is refused because it is below zero.
    const struct {
        const char* text;
        const char* said;
    } rows[] = {
        {"{ not json", "is not JSON"},
        {R"({"ads": {"formats": {"interstitial": {"fills": true}}}})", "field 'ads.formats.interstitial.fills' is unknown"},
        {R"({"permission": {"granted": 1}})", "field 'permission.granted' must be true or false"},
        {R"({"remoteConfig": {"fetchDelay": -0.5}})", "field 'remoteConfig.fetchDelay' must be a number of seconds"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // A new folder for each row, so the check that no data folder exists cannot be upset by an
        // earlier row.
        testsupport::TempDir dir;
        // The added cash gives the run a balance change to save, which makes the absent data
        // folder below a real sign that the refusal came first.
        const GameRun run = RunGame({"--headless", "--frames", "3", "--data-dir", dir.File("data"), "--add-cash", "5",
                                     "--services", Write(dir, row.text)});
        EXPECT_EQ(run.exitCode, CommandLine::kExitUsage);
        EXPECT_NE(run.errors.find(row.said), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("services.json"), std::string::npos) << run.errors;
        EXPECT_TRUE(run.output.empty()) << run.output;
        EXPECT_FALSE(std::filesystem::exists(dir.File("data"))) << "nothing saved, not even the folder";
    }
}

TEST(ServicesExecutableTest, AMissingScenarioFileIsRefusedAndAGoodOneRuns) {
    testsupport::TempDir dir;
    const GameRun missing = RunGame({"--headless", "--frames", "3", "--data-dir", dir.File("data"), "--services",
                                     dir.File("nowhere.json")});
    EXPECT_EQ(missing.exitCode, CommandLine::kExitUsage);
    EXPECT_NE(missing.errors.find("nowhere.json"), std::string::npos) << missing.errors;

    // Two sections are enough for a scenario to be accepted; the exit code alone is checked here.
    const GameRun good = RunGame({"--headless", "--frames", "3", "--data-dir", dir.File("data"), "--services",
                                  Write(dir, R"({"reachability": {"initial": "carrier"}, "clock": {"start": "2025-06-01T08:00:00"}})")});
    EXPECT_EQ(good.exitCode, CommandLine::kExitOk) << good.errors;
}

}  // namespace
