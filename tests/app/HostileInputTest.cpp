// What the executable is handed from outside, at its worst: input scripts that are no text file
// or no sane one, and store paths taken by something that is not a store. Each is refused or set
// aside at once, with a message that shows the offending bytes escaped; nothing waits, crashes or
// reads without a bound.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

namespace {

using app::CommandLine;
using testsupport::GameRun;
using testsupport::RunGame;

constexpr int kTimeoutSeconds = 60;
// In kilobytes, 262144 or 256 MB: far below the 3 GB script, so reading that file whole into
// memory would break the bound.
constexpr long kMemoryBoundKb = 256 * 1024;

// Settings for runs that might hang: past the limit the run is reported as timed out instead of
// blocking the suite.
testsupport::GameRunSettings Bounded() {
    testsupport::GameRunSettings settings;
    settings.timeoutSeconds = kTimeoutSeconds;
    return settings;
}

// A byte that would reach the terminal as a control: every message is escaped text.
bool HasRawControl(const std::string& text) {
    for (const char c : text) {
        // Where char is signed, a byte of 0x80 or more would be negative and pass for a control;
        // the cast keeps UTF-8 text out of the count.
        const auto byte = static_cast<unsigned char>(c);
        // A newline is allowed because messages end in one. Tab, escape (0x1b) and delete (0x7f)
        // all count as controls.
        if ((byte < 0x20 && byte != '\n') || byte == 0x7f) return true;
    }
    return false;
}

// Binary mode and the string's own length keep NUL bytes and line ends exact. The temporary stream
// closes at the end of the statement, so the file is complete on return.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct ScriptRow {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing; what they create
    // goes under the test's own folder.
    std::string (*make)(const testsupport::TempDir& dir);  // the script's path
    // Rows whose path lies in the temporary folder start at the closing quote or later, since that
    // folder's name is not known in advance.
    const char* message;                                  // part of the refusal
    // Rows that leave this out are run both as a ride and as a plain run; true skips the plain
    // run.
    bool rideOnly = false;                                // a ride's own form of line
};

// GoogleTest finds this by argument type, so it must stay in the namespace of ScriptRow. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const ScriptRow& row, std::ostream* out) { *out << row.name; }

const ScriptRow kScripts[] = {
    {"an endless device", [](const testsupport::TempDir&) { return std::string("/dev/zero"); },
     "cannot read the input script '/dev/zero': it is not a regular file"},
    {"a device of random bytes", [](const testsupport::TempDir&) { return std::string("/dev/urandom"); },
     "cannot read the input script '/dev/urandom': it is not a regular file"},
    {"a folder",
     [](const testsupport::TempDir& dir) {
         std::filesystem::create_directory(dir.File("scripts"));
         return dir.File("scripts");
     },
     "': it is a folder"},
    {"a named pipe nobody writes to",
     [](const testsupport::TempDir& dir) {
         // Opening a pipe for reading normally blocks until a writer appears, so the kind of file
         // has to be known before such an open.
         mkfifo(dir.File("pipe").c_str(), 0600);
         return dir.File("pipe");
     },
     "': it is not a regular file"},
    {"a file of 3 GB (sparse)",
     [](const testsupport::TempDir& dir) {
         Write(dir.File("huge.txt"), "");
         // Extending the file writes no data, so where the file system supports holes it takes
         // almost no disk space. The ULL matters: 3 << 30 does not fit a 32-bit int.
         std::filesystem::resize_file(dir.File("huge.txt"), 3ULL << 30);
         return dir.File("huge.txt");
     },
     "' is longer than 1048576 bytes"},
    {"a file of valid lines past the size limit",
     [](const testsupport::TempDir& dir) {
         // Every line is valid and 15 bytes long, so size is the only ground for refusal. The loop
         // stops after 69906 lines, at 1048590 bytes, 14 past the limit.
         std::string text;
         while (text.size() <= (1u << 20)) text += "0.5 key down W\n";
         Write(dir.File("long.txt"), text);
         return dir.File("long.txt");
     },
     "' is longer than 1048576 bytes"},
    {"a line of a megabyte",
     [](const testsupport::TempDir& dir) {
         Write(dir.File("line.txt"), "0.1 key down W\n0.2 key down " + std::string(1000000, 'W') + "\n");
         return dir.File("line.txt");
     },
     "line 2: longer than 1000 characters"},
    {"terminal escapes and a NUL in a word",
     [](const testsupport::TempDir& dir) {
         // The length is passed explicitly because a string built from the pointer alone would end
         // at the NUL and lose "Tail".
         Write(dir.File("escapes.txt"), std::string("0.1 key down \x1b[2J\x1b]0;owned\x07Red\0Tail\n", 37));
         return dir.File("escapes.txt");
     },
     "line 1: unknown key '\\x1b[2J\\x1b]0;owned\\x07Red\\x00Tail'"},
    {"escapes in the script's path",
     [](const testsupport::TempDir& dir) { return dir.File("no\x1b[31mscript\n.txt"); },
     "no\\x1b[31mscript\\x0a.txt': No such file or directory"},
    {"a control word with escapes",
     [](const testsupport::TempDir& dir) {
         Write(dir.File("control.txt"), "0.1 control press\x1b[1m Horn\n");
         return dir.File("control.txt");
     },
     "line 1: 'control' takes down or up, not 'press\\x1b[1m'", true},
    {"an axis no controller has",
     [](const testsupport::TempDir& dir) {
         Write(dir.File("axis.txt"), "0.1 axis Throttle 1\n");
         return dir.File("axis.txt");
     },
     "line 1: unknown axis 'Throttle'; the axes are Horizontal, Vertical,"},
};

class HostileScriptTest : public ::testing::TestWithParam<ScriptRow> {};

TEST_P(HostileScriptTest, IsRefusedAtOnceWithItsFaultEscaped) {
    const ScriptRow& row = GetParam();
    testsupport::TempDir dir;
    // Made once and used by both runs below, so the first run must leave the script as it was.
    const std::string script = row.make(dir);
    for (const bool ride : {false, true}) {
        if (row.rideOnly && !ride) continue;
        SCOPED_TRACE(ride ? "ride" : "plain run");
        // No frame limit is given: a script wrongly accepted could keep running, and the time
        // limit then ends the wait.
        std::vector<std::string> arguments = {"--headless", "--data-dir", dir.File("data"), "--input-script", script};
        if (ride) arguments.insert(arguments.begin(), "--ride");
        const GameRun run = RunGame(arguments, Bounded());
        // Checked first and fatally, because the exit code and messages of a run cut off by the
        // time limit say nothing about the refusal.
        ASSERT_FALSE(run.timedOut) << "still running after " << kTimeoutSeconds << " s";
        // Failure text is cut to 2000 characters, so that a message echoing a huge script cannot
        // flood the test log.
        EXPECT_EQ(run.exitCode, CommandLine::kExitUsage) << run.errors.substr(0, 2000);
        EXPECT_NE(run.errors.find(row.message), std::string::npos) << run.errors.substr(0, 2000);
        EXPECT_FALSE(HasRawControl(run.errors)) << run.errors.substr(0, 2000);
        // The word of a million letters must not be echoed whole; a refusal stays short whatever
        // the script's size.
        EXPECT_LT(run.errors.size(), 4096u);
        EXPECT_LT(run.maxResidentKb, kMemoryBoundKb);
        EXPECT_TRUE(run.output.empty());
        // Both passes share this path, so the plain run must not create it either, or the ride's
        // check would fail too.
        EXPECT_FALSE(std::filesystem::exists(dir.File("data")));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, HostileScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptRow>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 // Test names may not hold spaces or punctuation, so "a folder"
                                 // becomes "afolder". Row names must still differ once stripped,
                                 // since GoogleTest rejects duplicates.
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

// The label is 7 characters with its two leading spaces, and the number is read from right after
// it. A run without the line gives -1, which matches no expected balance.
int CashShown(const GameRun& run) {
    const std::size_t at = run.output.find("  cash:");
    return at == std::string::npos ? -1 : std::stoi(run.output.substr(at + 7));
}

// Something that is not a store at the store's path, or not a journal where its journal goes:
// the game neither waits on it nor loses the saved game to it.
TEST(HostileStorePathTest, WhatIsNoStoreOrJournalIsSetAsideWithAMessage) {
    struct Row {
        const char* name;
        const char* place;  // under the data folder
        void (*make)(const std::string& path);
        // Chosen for the journal rows, where a store must exist for the journal to lie beside; the
        // store rows need its path free.
        bool seeded;          // a saved game of 1500 cash lies beside it
        const char* message;  // part of what stderr says
    };
    const Row rows[] = {
        {"a named pipe as the store", "prefs.sqlite3", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, false,
         "(not a regular file: a named pipe); it is moved aside"},
        {"a folder as the store", "prefs.sqlite3", [](const std::string& p) { std::filesystem::create_directory(p); },
         false, "(not a regular file: a directory); it is moved aside"},
        {"a link to a device as the store", "prefs.sqlite3",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }, false,
         "(not a regular file: a device); it is moved aside"},
        {"a named pipe as the journal", "prefs.sqlite3-journal", [](const std::string& p) { mkfifo(p.c_str(), 0600); },
         true, "prefs.sqlite3-journal' is not a journal of the store; it was moved to"},
        {"a folder as the journal", "prefs.sqlite3-journal",
         [](const std::string& p) { std::filesystem::create_directory(p); }, true, "is not a journal of the store"},
        {"a link as the journal", "prefs.sqlite3-journal",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); }, true,
         "is not a journal of the store"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::TempDir dir;
        const std::string data = dir.File("data");
        // Made by hand because in rows without a saved game the obstacle is placed before the game
        // has ever run.
        std::filesystem::create_directory(data);
        if (row.seeded) {
            // A fresh game's 1000 plus 500 gives the 1500 that the obstacle must not cost the
            // player.
            ASSERT_EQ(RunGame({"--headless", "--frames", "3", "--data-dir", data, "--add-cash", "500"}).exitCode, 0);
        }
        // Placed after the seeding run, which has to find an unobstructed folder.
        row.make(data + "/" + row.place);
        const GameRun run = RunGame({"--headless", "--frames", "3", "--data-dir", data, "--add-cash", "5"}, Bounded());
        ASSERT_FALSE(run.timedOut) << "still running after " << kTimeoutSeconds << " s";
        EXPECT_EQ(run.exitCode, CommandLine::kExitOk) << run.errors;
        EXPECT_NE(run.errors.find(row.message), std::string::npos) << run.errors;
        // 1505 with a saved game, 1005 without. A seeded row showing 1005 would mean that the game
        // had started afresh and dropped the save.
        EXPECT_EQ(CashShown(run), (row.seeded ? 1500 : 1000) + 5) << run.output;
        // The next start reads what this one saved, with nothing left in the way.
        const GameRun next = RunGame({"--headless", "--frames", "3", "--data-dir", data}, Bounded());
        EXPECT_EQ(CashShown(next), (row.seeded ? 1500 : 1000) + 5) << next.output << next.errors;
        // An empty stderr shows that the obstacle was dealt with once and is not met again at the
        // next start.
        EXPECT_EQ(next.errors, "");
    }
}

}  // namespace
