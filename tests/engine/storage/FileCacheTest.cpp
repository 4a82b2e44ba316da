/*
 * Checks a cache that keeps whole files by name in one folder. A write goes through a partial file
 * beside the target, which must be gone after a successful write and must not be taken for the
 * content. Missing files, files over the cap and folders read as nothing, and names that are not
 * plain file names are refused. The last test kills a separate writer process again and again and
 * checks that one whole generation is left each time.
 */
#include "engine/storage/FileCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "support/ErrorLog.h"
#include "support/TempDir.h"
#include "support/ToolProcess.h"
#include "tools/CacheCrashFormat.h"

namespace {

using engine::FileCache;
using testsupport::ToolProcess;

class FileCacheTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    testsupport::ErrorLog errors;
};

TEST_F(FileCacheTest, WritesReplaceTheFileWholeAndAreReadBackByTheNextRun) {
    // The length is given because the bytes contain a NUL, which would otherwise end the string
    // after 8.
    const std::string bytes("\x89PNG\r\n\x1a\n\0binary", 15);
    ASSERT_TRUE(FileCache(dir.Path()).Write("popup.png", bytes));
    // Replacing leaves 30 bytes, where appending would leave 45.
    ASSERT_TRUE(FileCache(dir.Path()).Write("popup.png", bytes + bytes));
    const FileCache later(dir.Path());
    EXPECT_TRUE(later.Has("popup.png"));
    EXPECT_EQ(later.Read("popup.png"), bytes + bytes);
    EXPECT_EQ(later.PathOf("popup.png"), dir.File("popup.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.File(std::string("popup.png") + FileCache::kPartialSuffix)));
    EXPECT_TRUE(errors.texts().empty());
}

TEST_F(FileCacheTest, AMissingFileIsNothingAndNoError) {
    const FileCache cache(dir.Path());
    EXPECT_FALSE(cache.Has("button.png"));
    EXPECT_FALSE(cache.Read("button.png").has_value());
    EXPECT_TRUE(errors.texts().empty());
}

TEST_F(FileCacheTest, MakesItsFolderOnTheFirstWrite) {
    // Neither folder of the path exists yet, so the write has to make both.
    const FileCache cache(dir.File("not/yet"));
    ASSERT_TRUE(cache.Write("a", "1"));
    EXPECT_EQ(cache.Read("a"), "1");
}

TEST_F(FileCacheTest, ALeftoverPartialWriteNeitherShowsNorStaysAfterTheNextWrite) {
    const FileCache cache(dir.Path());
    ASSERT_TRUE(cache.Write("feed", "old"));
    FILE* partial = std::fopen(dir.File(std::string("feed") + FileCache::kPartialSuffix).c_str(), "wb");
    ASSERT_NE(partial, nullptr);
    // Imitates a run that died while writing: the cut-off text sits under the name that the next
    // write uses for its own partial file.
    std::fputs("half of the n", partial);
    std::fclose(partial);
    EXPECT_EQ(cache.Read("feed"), "old");
    ASSERT_TRUE(cache.Write("feed", "new"));
    EXPECT_EQ(cache.Read("feed"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.File(std::string("feed") + FileCache::kPartialSuffix)));
}

TEST_F(FileCacheTest, RefusesNamesThatAreNotPlainFileNames) {
    const FileCache cache(dir.File("cache"));
    // Makes the folder first, so the refusals below are due to the names and not to a missing
    // folder.
    ASSERT_TRUE(cache.Write("inside", "x"));
    // A name with the partial suffix would clash with the working file of "inside". The length 8
    // keeps the NUL in the last name, which would otherwise be the plain name "nul".
    const std::string names[] = {"", ".", "..", "../outside", "a/b", "/etc/passwd", "inside.partial",
                                 std::string("nul\0byte", 8)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(cache.PathOf(name).empty());
        EXPECT_FALSE(cache.Write(name, "x"));
        EXPECT_FALSE(cache.Read(name).has_value());
        EXPECT_FALSE(cache.Has(name));
    }
    // This is where "../outside" would have landed.
    EXPECT_FALSE(std::filesystem::exists(dir.File("outside")));
    EXPECT_FALSE(FileCache("").Write("inside", "x"));
    EXPECT_FALSE(FileCache("").Has("inside"));
}

TEST_F(FileCacheTest, ReadsNothingLongerThanTheCapOrThatIsNoPlainFile) {
    const FileCache cache(dir.Path());
    ASSERT_TRUE(cache.Write("big", std::string(100, 'x')));
    // The cap is inclusive: 100 bytes are refused at 99 and read at 100.
    EXPECT_FALSE(cache.Read("big", 99).has_value());
    EXPECT_EQ(cache.Read("big", 100), std::string(100, 'x'));
    std::filesystem::create_directory(dir.File("folder"));
    EXPECT_FALSE(cache.Read("folder").has_value());
    EXPECT_FALSE(cache.Has("folder"));
}

// The writer reports a start byte and then one byte for each finished write, so the test knows the
// least generation that must be on disk after the kill.
TEST(FileCacheCrashTest, AWriteKilledMidwayLeavesTheOldFileWhole) {
    constexpr int kRounds = 24;
    constexpr int kStartTimeoutMs = 10000;
    ASSERT_TRUE(std::filesystem::exists(ToolProcess::PathOf("cache_crash_writer")));
    testsupport::TempDir dir;
    const FileCache cache(dir.Path());
    const std::string partial = cache.PathOf(cachecrash::kFileName) + FileCache::kPartialSuffix;

    // The fixed seed repeats the same delays in each run; where a kill lands in a write still
    // varies with the machine.
    std::mt19937 random(7654321);
    std::uniform_int_distribution<int> delayUs(200, 20000);
    int generation = 0;   // the generation found after the previous kill
    int interrupted = 0;  // kills that cut a write off
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ToolProcess writer("cache_crash_writer", {dir.Path()});
        ASSERT_TRUE(writer.started());
        // One write completes first: from then on there is an old file to keep.
        ASSERT_EQ(writer.ReadByte(kStartTimeoutMs), cachecrash::kStartedByte);
        ASSERT_EQ(writer.ReadByte(kStartTimeoutMs), cachecrash::kWrittenByte);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_TRUE(writer.Kill()) << "the writer ended by itself";
        // The 1 is the written byte already read above; the others are still unread.
        const int completed = 1 + writer.CountUnread(cachecrash::kWrittenByte);
        // A partial file left behind means that the kill fell before the rename.
        interrupted += std::filesystem::exists(partial);

        const std::optional<int> found = cachecrash::GenerationOf(cache.Read(cachecrash::kFileName).value_or(""));
        ASSERT_TRUE(found.has_value()) << "the cached file is not one whole generation";
        // Every write that completed is there; at most one more was renamed unreported.
        EXPECT_GE(*found, generation + completed);
        // A kill can fall between the rename and its report. From generation 7 with 3 reported
        // writes, the file holds 10 or 11.
        EXPECT_LE(*found, generation + completed + 1);
        generation = *found;
    }
    // Without this the test could pass with every kill falling between two writes, which would
    // prove nothing.
    EXPECT_GT(interrupted, 0) << "no kill landed in the middle of a write";
    std::printf("%d of %d kills cut a write off; last generation %d\n", interrupted, kRounds, generation);
}

}  // namespace
