// The overtake executable run on one data directory after another, as a player would: what one
// run saves is there in the next, and a run that cannot save says so consistently.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <string>
#include <vector>

#include "game/resources/SaveSystemTexts.h"
#include "game/resources/StartupTexts.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// Runs the game as a separate process and judges it by its exit code, its printed summary and its
// error output. Runs within a test share nothing but the data directory, so a balance seen again
// in a later run must have come from the store. Most tests build their command line with
// Arguments, run the game once or more on one directory and look for summary lines with Shows.
// Shows matches plain substrings, so the column spacing in the expected texts counts too.
bool Shows(const GameRun& run, const std::string& line) { return run.output.find(line) != std::string::npos; }

// Ten frames keep a run short; the options in more go after the common ones.
std::vector<std::string> Arguments(const std::string& dataDir, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {"--headless", "--frames", "10", "--data-dir", dataDir};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(HeadlessRunTest, EarningsOfOneRunAreThereInTheNext) {
    testsupport::TempDir dir;
    const GameRun first = RunGame(Arguments(dir.Path(), {"--add-cash", "250", "--add-gold", "5"}));
    ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
    // A new directory starts with 1000 cash and 10 gold, hence 1250 and 15. The newline in the
    // expected text ends the number, so 12500 would not match; the space after #1 likewise rules
    // out #10.
    EXPECT_TRUE(Shows(first, "cash:          1250\n")) << first.output;
    EXPECT_TRUE(Shows(first, "gold:          15\n")) << first.output;
    EXPECT_TRUE(Shows(first, "selected bike: #1 ")) << first.output;
    EXPECT_TRUE(Shows(first, "quality:")) << first.output;
    EXPECT_TRUE(Shows(first, "player level:  1\n")) << first.output;

    // Run without the add options: 1000 here would mean the earnings were lost, 1500 that they
    // were added twice.
    const GameRun second = RunGame(Arguments(dir.Path()));
    ASSERT_EQ(second.exitCode, 0) << second.output << second.errors;
    EXPECT_TRUE(Shows(second, "cash:          1250\n")) << second.output;
    EXPECT_TRUE(Shows(second, "gold:          15\n")) << second.output;
}

TEST(HeadlessRunTest, ARunLongEnoughToReachTheMenuPrintsWhatItLoadedAndKeepsItsEarnings) {
    // The first screen's wait (20 s without the services) and the menu after it.
    testsupport::TempDir dir;
    // Spelled out instead of using Arguments, whose ten frames would end during the first screen's
    // wait.
    const GameRun run = RunGame({"--headless", "--frames", "1500", "--data-dir", dir.Path(), "--add-cash", "40"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(Shows(run, "1500 frames played")) << run.output;
    EXPECT_TRUE(Shows(run, "cash:          1040\n")) << run.output;
    EXPECT_TRUE(Shows(run, "career:        level 1 of 100\n")) << run.output;
    const GameRun next = RunGame(Arguments(dir.Path()));
    EXPECT_TRUE(Shows(next, "cash:          1040\n")) << next.output;
}

TEST(HeadlessRunTest, BalancesHoldAtTheLimitInsteadOfWrappingAround) {
    testsupport::TempDir dir;
    const std::string max = std::to_string(INT_MAX);
    // The first pass adds INT_MAX to the starting 1000 and 10, the second adds it to a stored
    // INT_MAX. Both sums exceed an int and must stop at the limit.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const GameRun added = RunGame(Arguments(dir.Path(), {"--add-cash", max, "--add-gold", max}));
        ASSERT_EQ(added.exitCode, 0) << added.output << added.errors;
        EXPECT_TRUE(Shows(added, "cash:          " + max + "\n")) << added.output;
        EXPECT_TRUE(Shows(added, "gold:          " + max + "\n")) << added.output;
    }
    // Adds nothing, so this shows that the limit itself is stored and read back unchanged.
    const GameRun after = RunGame(Arguments(dir.Path()));
    EXPECT_TRUE(Shows(after, "cash:          " + max + "\n")) << after.output;
}

TEST(HeadlessRunTest, ASaveWithNowhereToGoIsReportedAsFailedAndNothingAsKept) {
    // /proc refuses new folders, also to root: the game runs from defaults and says so.
    const GameRun run = RunGame(Arguments("/proc/overtake-nowhere", {"--add-cash", "5"}));
    // The failed save shows in the exit code, yet the run still prints 1000 + 5 from memory.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Shows(run, "cash:          1005\n")) << run.output;
    EXPECT_TRUE(Shows(run, "save FAILED")) << run.output;
    EXPECT_TRUE(Shows(run, std::string("save file:     ") + game::StartupTexts::kNoStore)) << run.output;
    // No save ever existed: nothing may claim that one is kept.
    EXPECT_NE(run.errors.find(game::SaveSystemTexts::kSaveFailedNothingKept), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("last good save"), std::string::npos) << run.errors;
}

TEST(HeadlessRunTest, AStoreThatMayNotBeWrittenIsLeftAsItIsAndTheRunSaysSo) {
    testsupport::TempDir dir;
    const std::string store = dir.File("prefs.sqlite3");
    // Creates the store with 1005 in it, the balance that the rest of the test measures against.
    ASSERT_EQ(RunGame(Arguments(dir.Path(), {"--add-cash", "5"})).exitCode, 0);
    ASSERT_EQ(chmod(store.c_str(), 0400), 0);
    // The whole file is compared after the run, so a write that left the cash value alone would be
    // noticed as well.
    const std::string before = testsupport::ReadFileBytes(store);

    testsupport::GameRunSettings settings;
    // Root is not held back by file modes, so the 0400 above means nothing to a game run as root.
    // The setting asks for a run that the modes do bind; where that cannot be had, the test is
    // skipped, as its checks would prove nothing.
    settings.permissionsBind = true;
    const GameRun run = RunGame(Arguments(dir.Path(), {"--add-cash", "7"}), settings);
    if (run.permissionsCouldNotBind) GTEST_SKIP() << "file permissions cannot be made to bind the game";
    EXPECT_EQ(run.exitCode, 1) << run.output << run.errors;
    EXPECT_TRUE(Shows(run, "cash:          1012\n")) << run.output;  // read what it could: 1005 + 7
    EXPECT_TRUE(Shows(run, "save file:     " + store + game::StartupTexts::kStoreLeftAlone)) << run.output;
    EXPECT_NE(run.errors.find("permission"), std::string::npos) << run.errors;
    // Unlike in the test before, an earlier save exists here, so the message must be the one that
    // says it was kept.
    EXPECT_NE(run.errors.find(game::SaveSystemTexts::kSaveFailedLastSaveKept), std::string::npos) << run.errors;
    EXPECT_EQ(testsupport::ReadFileBytes(store), before);

    // Writable again for an ordinary last run. It finds 1005, so the 1012 printed before existed
    // only in that run's memory.
    ASSERT_EQ(chmod(store.c_str(), 0600), 0);
    const GameRun after = RunGame(Arguments(dir.Path()));
    EXPECT_TRUE(Shows(after, "cash:          1005\n")) << after.output;
}

}  // namespace
