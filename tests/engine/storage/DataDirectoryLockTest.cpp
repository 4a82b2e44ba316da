#include "engine/storage/DataDirectoryLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {

using engine::DataDirectoryLock;
using Result = DataDirectoryLock::Result;

// flock locks belong to an open file, so two locks of one process contend like two processes.
TEST(DataDirectoryLockTest, OneHolderAtATimeAndTheSecondIsToldWhoHoldsIt) {
    testsupport::TempDir dir;
    const std::string folder = dir.File("saves");
    DataDirectoryLock first;
    DataDirectoryLock second;
    std::string why;
    EXPECT_EQ(DataDirectoryLock::HolderProcessId(folder), 0);  // no folder yet
    ASSERT_EQ(first.Acquire(folder, why), Result::Acquired) << why;  // makes the folder
    EXPECT_TRUE(first.IsHeld());
    EXPECT_EQ(DataDirectoryLock::HolderProcessId(folder), static_cast<long>(getpid()));

    EXPECT_EQ(second.Acquire(folder, why), Result::HeldElsewhere);
    EXPECT_FALSE(second.IsHeld());
    EXPECT_NE(why.find(folder), std::string::npos) << why;

    first.Release();
    EXPECT_EQ(DataDirectoryLock::HolderProcessId(folder), 0);
    EXPECT_EQ(second.Acquire(folder, why), Result::Acquired) << why;
    EXPECT_EQ(first.Acquire(folder, why), Result::HeldElsewhere);
}

// The lock is on the folder itself: nothing in it can be deleted or replaced to free it.
TEST(DataDirectoryLockTest, EmptyingTheFolderDoesNotFreeTheLock) {
    testsupport::TempDir dir;
    DataDirectoryLock holder;
    std::string why;
    ASSERT_EQ(holder.Acquire(dir.Path(), why), Result::Acquired) << why;
    std::ofstream(dir.File("overtake.lock")) << "12345\n";  // what an earlier version left
    std::ofstream(dir.File("prefs.sqlite3")) << "a store";
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) std::filesystem::remove(entry.path());

    DataDirectoryLock second;
    EXPECT_EQ(second.Acquire(dir.Path(), why), Result::HeldElsewhere);
    EXPECT_EQ(DataDirectoryLock::HolderProcessId(dir.Path()), static_cast<long>(getpid()));
}

TEST(DataDirectoryLockTest, TheLockGoesWithItsOwner) {
    testsupport::TempDir dir;
    std::string why;
    {
        DataDirectoryLock scoped;
        ASSERT_EQ(scoped.Acquire(dir.Path(), why), Result::Acquired) << why;
    }
    // A lock file left by an earlier version does not block the next run either.
    std::ofstream(dir.File("overtake.lock")) << "12345\n";
    DataDirectoryLock next;
    EXPECT_EQ(next.Acquire(dir.Path(), why), Result::Acquired) << why;
}

TEST(DataDirectoryLockTest, AFolderThatCannotBeMadeHasNothingToLock) {
    testsupport::TempDir dir;
    std::ofstream(dir.File("file")) << "a file where a folder should be";
    DataDirectoryLock lock;
    std::string why;
    EXPECT_EQ(lock.Acquire(dir.File("file/saves"), why), Result::NoFolder);
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_FALSE(why.empty());
}

TEST(DataDirectoryLockTest, TheHolderIsTheProcessOfTheExclusiveFlockOnThatFile) {
    const dev_t device = makedev(0xfd, 0x01);
    constexpr ino_t kInode = 1234;
    struct Row {
        const char* table;
        long holder;
    };
    const Row rows[] = {
        {"1: FLOCK  ADVISORY  WRITE 4321 fd:01:1234 0 EOF\n", 4321},
        {"1: POSIX  ADVISORY  WRITE 99 fd:01:77 0 EOF\n2: FLOCK  ADVISORY  WRITE 4321 fd:01:1234 0 EOF\n", 4321},
        {"", 0},
        {"1: FLOCK  ADVISORY  WRITE 4321 fd:01:1235 0 EOF\n", 0},         // another file
        {"1: FLOCK  ADVISORY  WRITE 4321 fd:02:1234 0 EOF\n", 0},         // another device
        {"1: POSIX  ADVISORY  WRITE 4321 fd:01:1234 0 EOF\n", 0},         // not a flock lock
        {"1: FLOCK  ADVISORY  READ  4321 fd:01:1234 0 EOF\n", 0},         // shared
        {"1: -> FLOCK  ADVISORY  WRITE 4321 fd:01:1234 0 EOF\n", 0},      // waiting for it
        {"1: FLOCK  ADVISORY  WRITE 0 fd:01:1234 0 EOF\n", 0},            // holder not visible here
        {"1: FLOCK  ADVISORY  WRITE 4321x fd:01:1234 0 EOF\n", 0},
        {"1: FLOCK  ADVISORY  WRITE 4321 fd:01:1234x 0 EOF\n", 0},
        {"1: FLOCK  ADVISORY  WRITE 4321 fd01:1234 0 EOF\n", 0},
        {"1: FLOCK  ADVISORY  WRITE 4321", 0},
        {"1: FLOCK  ADVISORY  WRITE 4321 fd:01:1234 0 EOF", 4321},          // no final line break
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.table);
        EXPECT_EQ(DataDirectoryLock::HolderIn(row.table, device, kInode), row.holder);
    }
}

}  // namespace
