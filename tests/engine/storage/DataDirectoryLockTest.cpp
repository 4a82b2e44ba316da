#include "engine/storage/DataDirectoryLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/DataDirectory.h"
#include "support/TempDir.h"

namespace {

using engine::DataDirectory;
using engine::DataDirectoryLock;
using Result = DataDirectoryLock::Result;

// flock locks belong to an open file, so two locks of one process contend like two processes.
TEST(DataDirectoryLockTest, OneHolderAtATimeAndTheSecondIsToldWhoHoldsIt) {
    testsupport::TempDir dir;
    const std::string folder = dir.File("saves");
    DataDirectoryLock first;
    DataDirectoryLock second;
    std::string why;
    ASSERT_EQ(first.Acquire(folder, why), Result::Acquired) << why;  // makes the folder
    EXPECT_TRUE(first.IsHeld());
    EXPECT_EQ(DataDirectoryLock::HolderProcessId(folder), static_cast<long>(getpid()));

    EXPECT_EQ(second.Acquire(folder, why), Result::HeldElsewhere);
    EXPECT_FALSE(second.IsHeld());
    EXPECT_NE(why.find(DataDirectory::LockFilePath(folder)), std::string::npos) << why;

    first.Release();
    EXPECT_EQ(second.Acquire(folder, why), Result::Acquired) << why;
    EXPECT_EQ(first.Acquire(folder, why), Result::HeldElsewhere);
}

TEST(DataDirectoryLockTest, TheLockGoesWithItsOwner) {
    testsupport::TempDir dir;
    std::string why;
    {
        DataDirectoryLock scoped;
        ASSERT_EQ(scoped.Acquire(dir.Path(), why), Result::Acquired) << why;
    }
    DataDirectoryLock next;
    EXPECT_EQ(next.Acquire(dir.Path(), why), Result::Acquired) << why;
    // A lock file left by an earlier run does not block the next one.
    EXPECT_TRUE(std::filesystem::exists(DataDirectory::LockFilePath(dir.Path())));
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

TEST(DataDirectoryLockTest, HolderProcessIdIsZeroWhenTheFileSaysNothingUseful) {
    testsupport::TempDir dir;
    const std::string lockFile = DataDirectory::LockFilePath(dir.Path());
    EXPECT_EQ(DataDirectoryLock::HolderProcessId(dir.Path()), 0);  // no file
    for (const char* text : {"", "abc", "-5", "12x", "99999999999999999999999"}) {
        SCOPED_TRACE(text);
        std::ofstream(lockFile, std::ios::trunc) << text;
        EXPECT_EQ(DataDirectoryLock::HolderProcessId(dir.Path()), 0);
    }
    std::ofstream(lockFile, std::ios::trunc) << "4321\n";
    EXPECT_EQ(DataDirectoryLock::HolderProcessId(dir.Path()), 4321);
}

}  // namespace
