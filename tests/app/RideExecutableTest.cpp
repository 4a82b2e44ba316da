// `overtake --ride` run as a player (or CI) runs it: the same ride, seed and input script give
// the same summary in every process; what cannot be ridden is refused before anything starts;
// the shipped scripts, played by the commands in their headers, end as those headers say and
// what they earned or paid is there in the next run.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/ride/flow/ReviveManager.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

namespace {

using app::CommandLine;
using testsupport::GameRun;
using testsupport::RunGame;

// The summary without its save line, which names the run's own data folder.
std::string SummaryOf(const GameRun& run) {
    const std::size_t save = run.output.find("  save file:");
    return run.output.substr(0, save);
}

std::string LineOf(const GameRun& run, const std::string& label) {
    const std::size_t at = run.output.find(label);
    if (at == std::string::npos) return {};
    return run.output.substr(at, run.output.find('\n', at) - at);
}

std::string WriteScript(const testsupport::TempDir& dir, const std::string& text) {
    const std::string path = dir.File("ride.txt");
    std::ofstream(path) << text;
    return path;
}

// The whole number on a line of the output (digit groups joined), or -1 when there is none.
int NumberOn(const GameRun& run, const char* label) {
    const std::string line = LineOf(run, label);
    const std::size_t digit = line.find_first_of("0123456789");
    if (digit == std::string::npos) return -1;
    std::string digits;
    for (std::size_t i = digit; i < line.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(line[i]))) {
            digits += line[i];
        } else if (line[i] != ',') {
            break;
        }
    }
    return std::stoi(digits);
}

// The arguments of the command in a shipped script's header (the comment line that starts
// with the executable's name), with the script's own path made absolute.
std::vector<std::string> HeaderCommand(const std::string& scriptPath) {
    std::ifstream file(scriptPath);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string hash, program;
        if (!(words >> hash >> program) || hash != "#" || program != "overtake") continue;
        for (std::string word; words >> word;) {
            if (!arguments.empty() && arguments.back() == "--input-script") {
                word = std::string(OVERTAKE_SOURCE_DIR) + "/" + word;
            }
            arguments.push_back(word);
        }
        break;
    }
    return arguments;
}

std::vector<std::string> Ride(const std::string& dataDir, std::vector<std::string> more) {
    std::vector<std::string> arguments = {"--ride", "--headless", "--data-dir", dataDir, "--frames", "90"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(RideExecutableTest, TheSameRideSeedAndScriptGiveTheSameSummaryInAnotherProcess) {
    testsupport::TempDir dir;
    const std::string script = WriteScript(dir, "0.2 key down W\n0.5 control down ThrottleButton\n1.0 key up W\n");
    const std::vector<std::string> choices = {"--mode", "relax", "--traffic", "100", "--seed", "424242",
                                              "--input-script", script};
    const GameRun first = RunGame(Ride(dir.File("a"), choices));
    const GameRun second = RunGame(Ride(dir.File("b"), choices));
    ASSERT_EQ(first.exitCode, CommandLine::kExitOk) << first.output << first.errors;
    ASSERT_EQ(second.exitCode, CommandLine::kExitOk) << second.output << second.errors;
    EXPECT_NE(LineOf(first, "  state hash:"), "") << first.output;
    EXPECT_EQ(SummaryOf(first), SummaryOf(second));

    std::vector<std::string> otherSeed = choices;
    otherSeed[5] = "424243";
    const GameRun third = RunGame(Ride(dir.File("c"), otherSeed));
    ASSERT_EQ(third.exitCode, CommandLine::kExitOk) << third.errors;
    EXPECT_NE(LineOf(third, "  state hash:"), LineOf(first, "  state hash:"));
}

// The first career level ridden by the shipped script on a fresh installation, twice: in time, with
// the same summary both times (the real road and traffic, across processes), and its earnings
// there in the next start.
TEST(RideExecutableTest, TheShippedScriptCompletesTheFirstCareerLevelInTimeAndItsEarningsAreSaved) {
    testsupport::TempDir dir;
    const std::string script = std::string(OVERTAKE_SOURCE_DIR) + "/data/scripts/career-level-1.txt";
    const std::vector<std::string> ride = {"--ride", "--headless", "--mode", "career", "--level", "1",
                                           "--seed", "1", "--input-script", script, "--data-dir"};
    std::vector<std::string> first = ride, second = ride;
    first.push_back(dir.File("a"));
    second.push_back(dir.File("b"));
    const GameRun run = RunGame(first);
    ASSERT_EQ(run.exitCode, CommandLine::kExitOk) << run.output << run.errors;
    EXPECT_EQ(LineOf(run, "  result:"), "  result:      completed, with a star") << run.output;
    EXPECT_EQ(LineOf(run, "  crashes:"), "  crashes:     0") << run.output;
    // The level's 60 seconds and its checkpoint's 15: the time shown is the ride's own.
    const std::string time = LineOf(run, "  time:");
    ASSERT_FALSE(time.empty()) << run.output;
    EXPECT_LT(std::stof(time.substr(time.find_first_of("0123456789"))), 75.0f) << time;
    const int cash = NumberOn(run, "  cash earned:");
    EXPECT_GT(cash, 0) << run.output;

    const GameRun again = RunGame(second);
    EXPECT_EQ(SummaryOf(again), SummaryOf(run));

    const GameRun next = RunGame({"--headless", "--frames", "5", "--data-dir", dir.File("a")});
    ASSERT_EQ(next.exitCode, CommandLine::kExitOk) << next.errors;
    const GameRun fresh = RunGame({"--headless", "--frames", "5", "--data-dir", dir.File("fresh")});
    EXPECT_EQ(NumberOn(next, "  cash:"), NumberOn(fresh, "  cash:") + cash) << next.output;
    // The level's gold reward too.
    EXPECT_GT(NumberOn(next, "  gold:"), NumberOn(fresh, "  gold:")) << next.output;
}

// After the first level's star the save holds the second level ready: a career ride without a
// level rides that one, as the menu would select it.
TEST(RideExecutableTest, ACareerRideWithoutALevelRidesTheLevelTheMenuWouldSelect) {
    testsupport::TempDir dir;
    const GameRun first = RunGame({"--ride", "--headless", "--mode", "career", "--level", "1", "--seed", "1",
                                   "--input-script",
                                   std::string(OVERTAKE_SOURCE_DIR) + "/data/scripts/career-level-1.txt",
                                   "--data-dir", dir.Path()});
    ASSERT_EQ(LineOf(first, "  result:"), "  result:      completed, with a star") << first.output << first.errors;
    const GameRun next = RunGame(Ride(dir.Path(), {"--mode", "career", "--seed", "1"}));
    ASSERT_EQ(next.exitCode, CommandLine::kExitOk) << next.errors;
    EXPECT_EQ(LineOf(next, "  level:"), "  level:       2") << next.output;
}

struct ShippedRevive {
    const char* script;
    const char* result;
    int crashes;
    int paidRevives;
};

void PrintTo(const ShippedRevive& row, std::ostream* out) { *out << row.script; }

class ShippedReviveScriptTest : public ::testing::TestWithParam<ShippedRevive> {};

// A crash that revives by itself, the time running out, the revive offer and its answer (the
// in-process ride tests follow these rides frame by frame); here, the real command's word on it.
TEST_P(ShippedReviveScriptTest, ItsHeadersCommandEndsTheRideAsItSaysAndTheBalanceIsSaved) {
    const ShippedRevive& row = GetParam();
    testsupport::TempDir dir;
    std::vector<std::string> command = HeaderCommand(std::string(OVERTAKE_SOURCE_DIR) + "/data/scripts/" + row.script);
    ASSERT_FALSE(command.empty()) << row.script << " has no command in its header";
    int added = 0;
    for (std::size_t i = 0; i + 1 < command.size(); ++i) {
        if (command[i] == "--add-cash") added = std::stoi(command[i + 1]);
    }
    command.insert(command.end(), {"--data-dir", dir.File("ride")});
    const GameRun run = RunGame(command);
    ASSERT_EQ(run.exitCode, CommandLine::kExitOk) << run.output << run.errors;
    EXPECT_EQ(LineOf(run, "  result:"), std::string("  result:      ") + row.result) << run.output;
    EXPECT_EQ(NumberOn(run, "  crashes:"), row.crashes) << run.output;
    // Every control the script presses was there when it pressed it.
    EXPECT_EQ(run.errors, "");

    const GameRun next = RunGame({"--headless", "--frames", "5", "--data-dir", dir.File("ride")});
    const GameRun fresh = RunGame({"--headless", "--frames", "5", "--data-dir", dir.File("fresh")});
    const int earned = NumberOn(run, "  cash earned:");
    ASSERT_GE(earned, 0) << run.output;
    EXPECT_EQ(NumberOn(next, "  cash:"),
              NumberOn(fresh, "  cash:") + added - row.paidRevives * game::ReviveManager::RevivePrice() + earned)
        << next.output;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShippedReviveScriptTest,
                         ::testing::Values(ShippedRevive{"career-revive-for-cash.txt", "completed", 2, 1},
                                           ShippedRevive{"career-give-up.txt", "not completed", 0, 0}),
                         [](const ::testing::TestParamInfo<ShippedRevive>& info) {
                             return info.index == 0 ? "ReviveForCash" : "GiveUp";
                         });

TEST(RideExecutableTest, ARideWithoutASeedPrintsTheOneThatPlaysItAgain) {
    testsupport::TempDir dir;
    const GameRun unseeded = RunGame(Ride(dir.File("a"), {"--mode", "endless", "--location", "snow"}));
    ASSERT_EQ(unseeded.exitCode, CommandLine::kExitOk) << unseeded.errors;
    const std::string seedLine = LineOf(unseeded, "  seed:");
    ASSERT_FALSE(seedLine.empty()) << unseeded.output;
    const std::string seed = seedLine.substr(seedLine.find_last_of(' ') + 1);
    const GameRun replay = RunGame(Ride(dir.File("b"), {"--mode", "endless", "--location", "snow", "--seed", seed}));
    EXPECT_EQ(SummaryOf(replay), SummaryOf(unseeded));
}

TEST(RideExecutableTest, ARideStoppedByItsFramesSaysSo) {
    testsupport::TempDir dir;
    const GameRun run = RunGame(Ride(dir.Path(), {"--level", "1", "--seed", "1"}));
    ASSERT_EQ(run.exitCode, CommandLine::kExitOk) << run.errors;
    EXPECT_EQ(LineOf(run, "  result:"), "  result:      stopped by the frame limit (90 frames) before the results");
    EXPECT_EQ(LineOf(run, "  mode:"), "  mode:        career");
    EXPECT_EQ(LineOf(run, "  level:"), "  level:       1");
}

// Nobody closes the first ride's controls help in a headless ride without a script, so the run
// closes it itself: the bike rides off instead of waiting out every frame behind the help. The
// next ride, which shows no help, says nothing of the missing button.
TEST(RideExecutableTest, AHeadlessRideWithoutAScriptGetsPastTheFirstRidesHelp) {
    testsupport::TempDir dir;
    for (const char* ride : {"first", "second"}) {
        SCOPED_TRACE(ride);
        const GameRun run = RunGame({"--ride", "--headless", "--data-dir", dir.Path(), "--frames", "600", "--seed", "7"});
        ASSERT_EQ(run.exitCode, CommandLine::kExitOk) << run.errors;
        const std::string distance = LineOf(run, "  distance:");
        ASSERT_FALSE(distance.empty()) << run.output;
        EXPECT_GT(std::stoi(distance.substr(distance.find_first_of("0123456789"))), 20) << run.output;
        EXPECT_EQ(run.errors.find("warning"), std::string::npos) << run.errors;
    }
}

TEST(RideExecutableTest, WhatCannotBeRiddenIsRefusedBeforeTheRideStarts) {
    testsupport::TempDir dir;
    struct Row {
        std::vector<std::string> more;
        const char* reason;
        bool touchesData;  // refused only once the saved game is read
    };
    const std::string script = WriteScript(dir, "0.1 key down W\n0.4 control tap Horn\n");
    const Row rows[] = {
        {{"--input-script", script}, "line 2: 'control' takes down or up, not 'tap'", false},
        {{"--input-script", dir.File("missing.txt")}, "cannot read the input script", false},
        {{"--mode", "endless", "--bike", "99"}, "--bike: no bike has the id 99", true},
        // A fresh game's saved mode is career, whose levels choose their own location.
        {{"--location", "city"}, "--location: a career level sets its own location", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        const std::string data = dir.File("data");
        std::filesystem::remove_all(data);
        const GameRun run = RunGame(Ride(data, row.more));
        EXPECT_EQ(run.exitCode, CommandLine::kExitUsage);
        EXPECT_NE(run.errors.find(row.reason), std::string::npos) << run.errors;
        EXPECT_TRUE(run.output.empty()) << run.output;
        if (!row.touchesData) {
            EXPECT_FALSE(std::filesystem::exists(data));
        }
    }
}

}  // namespace
