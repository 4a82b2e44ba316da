// Kills a process in the middle of saving, over and over, and checks that the store it leaves
// holds one whole generation of values, never a mix, and never loses a save that completed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempDir.h"
#include "support/ToolProcess.h"
#include "tools/PrefsCrashFormat.h"

namespace {

using engine::PlayerPrefs;
using testsupport::ToolProcess;

TEST(PlayerPrefsCrashTest, KilledMidSaveLeavesOneWholeGenerationAndKeepsCompletedSaves) {
    constexpr int kRounds = 40;
    constexpr int kStartTimeoutMs = 10000;
    ASSERT_TRUE(std::filesystem::exists(ToolProcess::PathOf("prefs_crash_writer")));
    testsupport::TempDir dir;
    const std::string store = dir.File("prefs.sqlite3");
    engine::Log::echoToStderr = false;

    std::mt19937 random(1234567);
    std::uniform_int_distribution<int> delayUs(500, 30000);
    int generation = 0;  // the generation found after the previous kill
    int interrupted = 0; // kills that left a journal to roll back
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ToolProcess writer("prefs_crash_writer", {store});
        ASSERT_TRUE(writer.started());

        const bool opened = writer.ReadByte(kStartTimeoutMs) == prefscrash::kOpenedByte;
        // Every other round lets one save finish first, so the writer is sure to make progress.
        const bool savedOnce = opened && (round % 2 == 0 || writer.ReadByte(kStartTimeoutMs) == prefscrash::kSavedByte);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        const bool killed = writer.Kill();
        const int completedSaves = (round % 2 == 0 ? 0 : 1) + writer.CountUnread(prefscrash::kSavedByte);
        ASSERT_TRUE(opened && savedOnce) << "the writer did not start";
        ASSERT_TRUE(killed) << "the writer ended by itself";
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
