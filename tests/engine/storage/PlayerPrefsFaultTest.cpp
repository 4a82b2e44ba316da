// The preference store against what its file system and other programs do to its file: a disk
// that takes no more writes, the file deleted, replaced or written under it, and things that are
// no file or journal lying at their places.
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogRecorder.h"
#include "support/SmallTmpfs.h"
#include "support/TempDir.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;

class PlayerPrefsFaultTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { PlayerPrefs::Close(); }
    bool Mentions(LogType type, const std::string& part) const { return log.Mentions(type, part); }
    // A store at `file` holding a = 1.
    static void Seed(const std::string& file) {
        ASSERT_TRUE(PlayerPrefs::Open(file));
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
    }

    testsupport::LogRecorder log;
    std::vector<std::pair<LogType, std::string>>& logged = log.entries;
};

// Another program's store of the same table, a = 99.
std::string OtherStoreBytes(const std::string& scratch) {
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                 "INSERT INTO prefs VALUES('a', 'int', 99)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return testsupport::ReadFileBytes(scratch);
}

struct OutsideChange {
    const char* name;
    void (*apply)(const std::string& file, const std::string& otherStore);
};

// The store writes only to the file as it left it: another program's change shows at the next
// save, which fails, as every later one does, and the file stays as that program left it.
TEST_F(PlayerPrefsFaultTest, AFileChangedByAnotherProgramIsLeftAsThatProgramLeftIt) {
    const OutsideChange changes[] = {
        {"cut to half", [](const std::string& f, const std::string&) { truncate(f.c_str(), 2048); }},
        {"emptied", [](const std::string& f, const std::string&) { truncate(f.c_str(), 0); }},
        {"deleted", [](const std::string& f, const std::string&) { std::filesystem::remove(f); }},
        {"replaced by another store",
         [](const std::string& f, const std::string& other) {
             std::ofstream(f + ".new", std::ios::binary) << other;
             std::rename((f + ".new").c_str(), f.c_str());
         }},
        {"overwritten with another store",
         [](const std::string& f, const std::string& other) {
             std::ofstream(f, std::ios::binary | std::ios::trunc) << other;
         }},
        {"one byte written in place",
         [](const std::string& f, const std::string&) {
             // A moment later, as any other program's write comes: it shows in the file's time.
             std::this_thread::sleep_for(std::chrono::milliseconds(50));
             std::fstream(f, std::ios::binary | std::ios::in | std::ios::out).seekp(200).put('x');
         }},
    };
    for (const OutsideChange& change : changes) {
        SCOPED_TRACE(change.name);
        testsupport::TempDir dir;
        const std::string file = dir.File("prefs.sqlite3");
        const std::string other = OtherStoreBytes(dir.File("other.sqlite3"));
        ASSERT_TRUE(PlayerPrefs::Open(file));
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        ASSERT_TRUE(PlayerPrefs::HasSaveOnDisk());

        change.apply(file, other);
        const bool exists = std::filesystem::exists(file);
        const std::string left = testsupport::ReadFileBytes(file);
        PlayerPrefs::SetInt("a", 2);
        logged.clear();
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(PlayerPrefs::LastSaveFailed());
        EXPECT_TRUE(PlayerPrefs::FileChangedElsewhere());
        EXPECT_FALSE(PlayerPrefs::HasSaveOnDisk());
        EXPECT_TRUE(Mentions(LogType::Error, "another program")) << (logged.empty() ? "" : logged[0].second);
        EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);  // kept in memory
        PlayerPrefs::SetInt("b", 3);
        EXPECT_FALSE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        EXPECT_EQ(std::filesystem::exists(file), exists);
        EXPECT_EQ(testsupport::ReadFileBytes(file), left);
        EXPECT_FALSE(std::filesystem::exists(file + "-journal"));
    }
}

// Every write of this process to a file stops at `bytes` while it lives, failing as on a full
// disk (the signal such a write raises is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

enum class NoWrite { FullDisk, NoFileCanBeMade, FilesMayNotGrow };

// A file that can be read while nothing can be written (the disk full, no room for its journal):
// what it holds is read and kept, it stays as it is, and every save fails until writes go again.
TEST_F(PlayerPrefsFaultTest, AStoreThatTakesNoWriteIsReadAndKeptAndLeftAsItIs) {
    const std::pair<const char*, NoWrite> rows[] = {
        {"the disk is full", NoWrite::FullDisk},
        {"no file can be made beside it", NoWrite::NoFileCanBeMade},
        {"no file may grow", NoWrite::FilesMayNotGrow},
    };
    for (const auto& [name, fault] : rows) {
        SCOPED_TRACE(name);
        testsupport::TempDir scratch;
        std::optional<testsupport::SmallTmpfs> disk;
        if (fault != NoWrite::FilesMayNotGrow) {
            disk.emplace(256 * 1024, fault == NoWrite::NoFileCanBeMade ? 8 : 0);
            if (!disk->Available()) {
                std::printf("skipped \"%s\": %s\n", name, disk->Why().c_str());
                continue;
            }
        }
        const std::string file = disk ? disk->File("prefs.sqlite3") : scratch.File("prefs.sqlite3");
        Seed(file);
        const std::string original = testsupport::ReadFileBytes(file);
        {
            std::optional<FileSizeLimit> limit;
            switch (fault) {
                case NoWrite::FullDisk: ASSERT_TRUE(disk->FillLeaving(0)); break;
                case NoWrite::NoFileCanBeMade: ASSERT_TRUE(disk->UseUpFiles()); break;
                case NoWrite::FilesMayNotGrow: limit.emplace(0); break;
            }
            logged.clear();
            EXPECT_FALSE(PlayerPrefs::Open(file));
            EXPECT_EQ(PlayerPrefs::Backing(), engine::PrefsBacking::Unavailable);
            EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
            EXPECT_TRUE(PlayerPrefs::HasSaveOnDisk());
            EXPECT_TRUE(PlayerPrefs::LastQuarantinePath().empty());
            EXPECT_TRUE(Mentions(LogType::Error, "was read, but saving to it is not possible"));
            PlayerPrefs::SetInt("a", 2);
            EXPECT_FALSE(PlayerPrefs::Save());
            EXPECT_TRUE(PlayerPrefs::LastSaveFailed());
            PlayerPrefs::Close();
        }
        if (disk) disk->Unfill();
        EXPECT_EQ(testsupport::ReadFileBytes(file), original);
        ASSERT_TRUE(PlayerPrefs::Open(file));
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
        PlayerPrefs::Close();
    }
}

struct InTheWay {
    const char* name;
    const char* suffix;  // after the store's path
    void (*make)(const std::string& path);
    bool (*isIt)(const struct stat& st);  // what was there, found again where it was moved
};

// Something that is no store at the store's place, or no journal at a journal's, is moved aside
// without waiting on it (a named pipe would hold the game forever), and the store works.
TEST_F(PlayerPrefsFaultTest, WhatIsNoStoreOrJournalIsMovedAsideWithoutWaitingOnIt) {
    const auto fifo = [](const std::string& p) { mkfifo(p.c_str(), 0600); };
    const auto folder = [](const std::string& p) { std::filesystem::create_directory(p); };
    const InTheWay rows[] = {
        {"named pipe as the store", "", fifo, [](const struct stat& st) { return S_ISFIFO(st.st_mode); }},
        {"folder as the store", "", folder, [](const struct stat& st) { return S_ISDIR(st.st_mode); }},
        {"named pipe as the journal", "-journal", fifo, [](const struct stat& st) { return S_ISFIFO(st.st_mode); }},
        {"folder as the journal", "-journal", folder, [](const struct stat& st) { return S_ISDIR(st.st_mode); }},
        {"link as the journal", "-journal",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
         [](const struct stat& st) { return S_ISLNK(st.st_mode); }},
        {"named pipe as the write-ahead log", "-wal", fifo, [](const struct stat& st) { return S_ISFIFO(st.st_mode); }},
    };
    for (const InTheWay& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::TempDir dir;
        const std::string file = dir.File("prefs.sqlite3");
        const bool journal = row.suffix[0] != '\0';
        if (journal) Seed(file);
        row.make(file + row.suffix);
        logged.clear();
        ASSERT_TRUE(PlayerPrefs::Open(file));
        EXPECT_EQ(PlayerPrefs::GetInt("a", 0), journal ? 1 : 0);
        EXPECT_TRUE(Mentions(journal ? LogType::Warning : LogType::Error, file + row.suffix));
        // It is kept, moved, as it was.
        bool found = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            struct stat st {};
            if (name.rfind(std::string("prefs.sqlite3") + row.suffix + ".corrupt-", 0) == 0 &&
                lstat(entry.path().c_str(), &st) == 0) {
                found = found || row.isIt(st);
            }
        }
        EXPECT_TRUE(found);
        PlayerPrefs::SetInt("a", 5);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file));
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
        PlayerPrefs::Close();
    }
}

}  // namespace
