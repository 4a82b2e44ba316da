// Kills a process in the middle of saving, over and over, and checks that the store it leaves
// holds one whole generation of values, never a mix, and never loses a save that completed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempDir.h"
#include "tools/PrefsCrashFormat.h"

extern char** environ;

namespace {

using engine::PlayerPrefs;

std::string WriterPath() {
    const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR");
    const std::filesystem::path base =
        dir ? std::filesystem::path(dir) : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (base / "prefs_crash_writer").string();
}

// Reads one byte from `fd`, waiting at most `timeoutMs`; 0 when none came.
char ReadByte(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    char byte = 0;
    if (poll(&p, 1, timeoutMs) != 1 || read(fd, &byte, 1) != 1) return 0;
    return byte;
}

TEST(PlayerPrefsCrashTest, KilledMidSaveLeavesOneWholeGenerationAndKeepsCompletedSaves) {
    constexpr int kRounds = 40;
    constexpr int kStartTimeoutMs = 10000;
    const std::string writer = WriterPath();
    ASSERT_TRUE(std::filesystem::exists(writer)) << writer;
    testsupport::TempDir dir;
    const std::string store = dir.File("prefs.sqlite3");
    engine::Log::echoToStderr = false;

    std::mt19937 random(1234567);
    std::uniform_int_distribution<int> delayUs(500, 30000);
    int generation = 0;  // the generation found after the previous kill
    int interrupted = 0; // kills that left a journal to roll back
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>(writer.c_str()), const_cast<char*>(store.c_str()), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        ASSERT_EQ(spawned, 0);

        const bool opened = ReadByte(out[0], kStartTimeoutMs) == prefscrash::kOpenedByte;
        // Every other round lets one save finish first, so the writer is sure to make progress.
        const bool savedOnce = opened && (round % 2 == 0 || ReadByte(out[0], kStartTimeoutMs) == prefscrash::kSavedByte);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        int completedSaves = round % 2 == 0 ? 0 : 1;
        for (char byte; read(out[0], &byte, 1) == 1;) completedSaves += byte == prefscrash::kSavedByte;
        close(out[0]);
        ASSERT_TRUE(opened && savedOnce) << "the writer did not start";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended by itself, status " << status;
        interrupted += std::filesystem::exists(store + "-journal");

        ASSERT_TRUE(PlayerPrefs::Open(store));
        EXPECT_TRUE(PlayerPrefs::LastQuarantinePath().empty());
        const std::optional<int> found = prefscrash::Read(0);
        ASSERT_TRUE(found.has_value());
        for (int i = 1; i < prefscrash::kKeyCount; ++i) {
            ASSERT_EQ(prefscrash::Read(i), found) << "key " << i << " belongs to another generation";
        }
        // Every save that reported success is there; at most one more committed unreported.
        EXPECT_GE(*found, generation + completedSaves);
        EXPECT_LE(*found, generation + completedSaves + 1);
        generation = *found;
        PlayerPrefs::Close();
    }
    engine::Log::Reset();
    std::printf("%d of %d kills interrupted a save; last generation %d\n", interrupted, kRounds, generation);
}

}  // namespace
