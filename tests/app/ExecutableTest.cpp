// The overtake executable's start: what it refuses, where it keeps the saved game, and that one
// running copy owns its data folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataDirectoryLock.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

namespace {

using app::CommandLine;
using testsupport::GameRun;
using testsupport::RunGame;

// Name and bytes of every file in a folder.
std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& folder) {
    // Paths are kept whole, so two snapshots compare equal only when taken of the same folder.
    // Subfolders are not descended into.
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.emplace_back(entry.path().string(), testsupport::ReadFileBytes(entry.path().string()));
    }
    // directory_iterator gives entries in no specified order. Without the sort, two snapshots of
    // an unchanged folder could differ.
    std::sort(files.begin(), files.end());
    return files;
}

// Ends a game left running by a failed test.
struct KillOnExit {
    // Zero or less means there is nothing to end; a test sets it to 0 once it waits for the game
    // itself.
    pid_t pid;
    ~KillOnExit() {
        // kill() reads 0 as the caller's whole process group and negative numbers as other groups,
        // so such a value must not reach it.
        if (pid <= 0) return;
        // SIGKILL ends even a process frozen by SIGSTOP, whereas SIGTERM would stay pending until
        // the process was continued.
        kill(pid, SIGKILL);
        testsupport::WaitForGame(pid);
    }
};

// Reads the number after the first "cash:": stoi skips the padding and stops at the first
// character that is no digit, so "cash:  1007" gives 1007. The colon keeps "cash earned:" from
// matching. Without the label the result is -1, which no test here expects as a balance.
int CashShown(const GameRun& run) {
    const std::string label = "cash:";
    const size_t at = run.output.find(label);
    return at == std::string::npos ? -1 : std::stoi(run.output.substr(at + label.size()));
}

TEST(ExecutableTest, BadCommandLinesExitWithTheUsageCodeAndAReason) {
    // Each row is one whole argument list. A flag standing alone, such as "--frames", is the case
    // of a missing value.
    const std::vector<std::vector<std::string>> rows = {
        {"--frames"},   {"--frames", "0"},      {"--frames", "1000001"}, {"--frames", "ten"},
        {"--add-cash", "-5"}, {"--data-dir"}, {"--data-dir", ""},        {"--speed", "3"},
    };
    for (const auto& arguments : rows) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, CommandLine::kExitUsage);
        EXPECT_TRUE(run.output.empty()) << run.output;
        // rfind with position 0 can match only at the very start, so this checks a prefix; find
        // would also accept the name further into the message.
        EXPECT_EQ(run.errors.rfind("overtake: ", 0), 0u) << run.errors;
    }
}

TEST(ExecutableTest, WithoutAHomeFolderItAsksForADataFolderAndWritesNothing) {
    testsupport::TempDir workingDir;
    testsupport::GameRunSettings settings;
    // The run starts inside an empty folder of its own, so a save written relative to the working
    // directory would show up there.
    settings.workingDir = workingDir.Path();
    settings.unsetVariables = {"HOME", "XDG_DATA_HOME", engine::DataDirectory::kOverrideVariable};
    const GameRun run = RunGame({"--headless", "--frames", "3", "--add-cash", "5"}, settings);
    EXPECT_EQ(run.exitCode, CommandLine::kExitUsage);
    EXPECT_NE(run.errors.find("--data-dir"), std::string::npos) << run.errors;
    // This has to come before the second run, which does write into the same folder.
    EXPECT_TRUE(std::filesystem::is_empty(workingDir.Path()));

    // An explicit folder works without a home.
    const GameRun explicitRun = RunGame({"--headless", "--frames", "3", "--data-dir", "saves"}, settings);
    EXPECT_EQ(explicitRun.exitCode, CommandLine::kExitOk) << explicitRun.errors;
    // The relative "saves" was resolved against the working directory given in the settings, not
    // the test's own.
    EXPECT_TRUE(std::filesystem::exists(workingDir.File("saves/prefs.sqlite3")));
}

TEST(ExecutableTest, ASecondCopyOnTheSameDataFolderExitsAtOnceAndTouchesNothing) {
    testsupport::TempDir dir;
    // The first copy plays long enough to be caught holding the folder, and is then frozen so
    // that nothing in the folder changes while the second one starts.
    const pid_t first = testsupport::StartGame(
        {"--headless", "--frames", "50000", "--data-dir", dir.Path(), "--add-cash", "7"});
    ASSERT_GT(first, 0);
    // A failed ASSERT returns from the test at once, and this destructor then still ends the game,
    // frozen or not. It is declared after dir and so destroyed before it: the process is gone
    // before the folder object is.
    KillOnExit cleanup{first};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Starting a process does not mean it holds the folder yet, so the test polls until the holder
    // is the first copy or 20 seconds have passed. The assertion after the loop tells the two
    // endings apart.
    while (engine::DataDirectoryLock::HolderProcessId(dir.Path()) != first &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine::DataDirectoryLock::HolderProcessId(dir.Path()), first);
    // A stopped process stays alive and keeps its open files and locks, so the folder remains held
    // while its contents stand still.
    ASSERT_EQ(kill(first, SIGSTOP), 0);
    const auto before = Snapshot(dir.Path());

    // The two copies add different amounts, 7 and 5, so a wrongly accepted second copy would show
    // in the final balance as well as in the files.
    const GameRun second = RunGame({"--headless", "--frames", "3", "--data-dir", dir.Path(), "--add-cash", "5"});
    EXPECT_EQ(second.exitCode, CommandLine::kExitDataDirInUse);
    EXPECT_TRUE(second.output.empty()) << second.output;
    EXPECT_NE(second.errors.find(dir.Path()), std::string::npos) << second.errors;
    EXPECT_NE(second.errors.find(std::to_string(first)), std::string::npos) << second.errors;
    // Equal snapshots mean that no file was added, removed or rewritten, not even with other bytes
    // of the same length.
    EXPECT_EQ(Snapshot(dir.Path()), before);

    ASSERT_EQ(kill(first, SIGCONT), 0);
    // Disarmed only after SIGCONT succeeded, so that a failure there still kills the game, and
    // before the wait, after which the process number may belong to another process.
    cleanup.pid = 0;
    EXPECT_EQ(testsupport::WaitForGame(first), CommandLine::kExitOk);
    const GameRun after = RunGame({"--headless", "--frames", "3", "--data-dir", dir.Path()});
    // The starting 1000 plus the first copy's 7; the refused 5 is absent.
    EXPECT_EQ(CashShown(after), 1007) << after.output;
}

// A ride runs; its folder is emptied of everything but the saved game (a lock file of an earlier
// version included) and a second copy asks to add cash meanwhile. The ride still owns the folder:
// the second copy exits at once naming it, and nothing the ride saves undoes another's save.
TEST(ExecutableTest, ARunningCopyOwnsItsFolderWhateverIsDeletedInIt) {
    testsupport::TempDir dir;
    // This run creates the saved game, so the ride opens a store that already exists.
    ASSERT_EQ(RunGame({"--headless", "--frames", "3", "--data-dir", dir.Path()}).exitCode, 0);
    std::ofstream(dir.File("overtake.lock")) << "1\n";
    testsupport::GameRunSettings settings;
    GameRun second;
    // Stays 0 if the callback never runs or no holder is found, which the check after the ride
    // catches.
    long holder = 0;
    settings.whileRunning = [&](pid_t ride) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::DataDirectoryLock::HolderProcessId(dir.Path()) != ride &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Frozen, the ride can neither finish nor write files anew while the folder is emptied and
        // the second copy tries its luck.
        kill(ride, SIGSTOP);
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            if (entry.path().filename() != "prefs.sqlite3") std::filesystem::remove(entry.path());
        }
        // Asked after the deletion on purpose: the holder must still be found when only
        // prefs.sqlite3 is left.
        holder = engine::DataDirectoryLock::HolderProcessId(dir.Path());
        second = RunGame({"--headless", "--frames", "3", "--data-dir", dir.Path(), "--add-cash", "7"});
        // Without this the ride would stay frozen and never reach its exit.
        kill(ride, SIGCONT);
    };
    const GameRun ride = RunGame({"--ride", "--headless", "--mode", "career", "--level", "1", "--seed", "1",
                                  "--input-script", std::string(OVERTAKE_SOURCE_DIR) + "/data/scripts/career-level-1.txt",
                                  "--data-dir", dir.Path()},
                                 settings);
    ASSERT_EQ(ride.exitCode, CommandLine::kExitOk) << ride.output << ride.errors;
    EXPECT_GT(holder, 0);
    EXPECT_EQ(second.exitCode, CommandLine::kExitDataDirInUse) << second.output << second.errors;
    EXPECT_NE(second.errors.find("(process " + std::to_string(holder) + ")"), std::string::npos) << second.errors;
    const std::size_t earned = ride.output.find("cash earned:");
    ASSERT_NE(earned, std::string::npos) << ride.output;
    const GameRun after = RunGame({"--headless", "--frames", "3", "--data-dir", dir.Path()});
    // "cash earned:" is 12 characters long, so the number is read from just after the colon. With
    // 250 earned the balance must be 1250; 1257 would mean the refused copy had saved its 7.
    EXPECT_EQ(CashShown(after), 1000 + std::stoi(ride.output.substr(earned + 12))) << after.output;
}

TEST(ExecutableTest, CopiesStartedTogetherNeverLoseAnIncrement) {
    constexpr int kCopies = 6;
    testsupport::TempDir dir;
    // The store is created beforehand, so the copies compete over increments and not over making
    // the file.
    ASSERT_EQ(RunGame({"--headless", "--frames", "3", "--data-dir", dir.Path()}).exitCode, 0);
    std::vector<pid_t> copies;
    // All copies are started before the first wait; waiting inside this loop would run them one
    // after another with no contest.
    for (int i = 0; i < kCopies; ++i) {
        copies.push_back(
            testsupport::StartGame({"--headless", "--frames", "2000", "--data-dir", dir.Path(), "--add-cash", "1"}));
    }
    int saved = 0;
    for (const pid_t pid : copies) {
        const int exitCode = testsupport::WaitForGame(pid);
        EXPECT_TRUE(exitCode == CommandLine::kExitOk || exitCode == CommandLine::kExitDataDirInUse) << exitCode;
        // The comparison counts as 1 or 0. If four copies exit with success and two are turned
        // away, saved is 4 and the balance must be 1004.
        saved += exitCode == CommandLine::kExitOk;
    }
    // Every copy that said it saved did: none overwrote another's increment.
    const GameRun after = RunGame({"--headless", "--frames", "3", "--data-dir", dir.Path()});
    EXPECT_EQ(CashShown(after), 1000 + saved) << after.output;
}

// Copies started together contend for the folder from its first moment: each one turned away
// is told which of them holds it (or that the holder cannot be found), never nothing.
TEST(ExecutableTest, EveryCopyTurnedAwayIsToldWhichProcessHoldsTheFolder) {
    constexpr int kCopies = 6;
    testsupport::TempDir dir;
    // Both vectors get their full size before any thread starts. Each thread writes only its own
    // index, so no lock is needed and no element moves.
    std::vector<GameRun> runs(kCopies);
    std::vector<pid_t> pids(kCopies, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kCopies; ++i) {
        // The index is captured by value because the loop goes on changing its own i while the
        // threads run.
        threads.emplace_back([&, i] {
            testsupport::GameRunSettings settings;
            settings.whileRunning = [&pids, i](pid_t pid) { pids[i] = pid; };
            runs[i] = RunGame({"--headless", "--frames", "300", "--data-dir", dir.Path()}, settings);
        });
    }
    // The results may be read only after every join, and destroying a thread that was not joined
    // would end the test program.
    for (std::thread& thread : threads) thread.join();
    for (const GameRun& run : runs) {
        if (run.exitCode != CommandLine::kExitDataDirInUse) continue;
        bool named = run.errors.find("(its process cannot be found)") != std::string::npos;
        // The closing parenthesis is part of the search, so process 12 is not taken for process
        // 123.
        for (const pid_t pid : pids) named = named || run.errors.find("(process " + std::to_string(pid) + ")") != std::string::npos;
        EXPECT_TRUE(named) << run.errors;
    }
}

TEST(ExecutableTest, AMalformedInputScriptIsRefusedWithItsLineBeforeAnythingStarts) {
    testsupport::TempDir dir;
    const std::string script = dir.File("script.txt");
    {
        // The inner block closes the stream, which puts the text on disk before the game opens the
        // script.
        std::ofstream out(script);
        out << "0.1 key down W\n0.2 key hold W\n";
    }
    const GameRun run = RunGame({"--headless", "--frames", "3", "--data-dir", dir.File("data"), "--input-script", script});
    EXPECT_EQ(run.exitCode, CommandLine::kExitUsage);
    EXPECT_NE(run.errors.find("line 2: 'key' takes down or up"), std::string::npos) << run.errors;
    EXPECT_TRUE(run.output.empty()) << run.output;
    // The data folder is a path that does not exist yet, so its absence shows that the refusal
    // came before any storage was set up.
    EXPECT_FALSE(std::filesystem::exists(dir.File("data")));
}

TEST(ExecutableTest, AScreenshotThatWasNotWrittenIsNotReportedAsSuccess) {
    testsupport::TempDir dir;
    // The picture's parent folders do not exist, so the run itself can proceed but the file cannot
    // be written.
    const GameRun run = RunGame({"--frames", "2", "--data-dir", dir.Path(), "--screenshot", dir.File("no/such/folder/shot.png")});
    EXPECT_EQ(run.exitCode, CommandLine::kExitRunFailed) << run.output << run.errors;
    EXPECT_NE(run.errors.find("shot.png"), std::string::npos) << run.errors;
}

}  // namespace
