/*
 * Tests the preference store through its public calls: values are set, saved and read again after
 * a close and a new open, so what is compared comes from the file and not from memory. PlayerPrefs
 * is one static store shared by the whole process, so the fixture closes it before and after a
 * test, and tests that loop over cases close it before going on to the next file. Helpers put raw
 * bytes or SQL into a file behind the store's back to stage damage, foreign rows and locks.
 * Failures are checked by return value and by the recorded log together, which is why the log is
 * often cleared just before the step under test.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "support/FilePermissionsBind.h"
#include "support/LogRecorder.h"
#include "support/TempDir.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;

// The stream is a temporary, so it is flushed and closed by the end of the statement and the next
// reader sees the whole content. An existing file is cut to nothing first.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT leaves only this function when it fails, not the test that called it, and it needs a
    // function returning void.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // EXPECT instead of ASSERT, so a failing statement still reaches the free and the close below.
    // With no error the pointer stays null, which sqlite3_free accepts.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// 300 times a 32-byte phrase makes 9600 bytes. That is longer than SQLite's 100-byte header, so
// the file is refused for what it says and not for being short.
std::string GarbageBytes() {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += "not a database, just some bytes ";
    return bytes;
}

// Holds what a test needs around the static store: a recorder for its log messages and a folder of
// its own with the path of the store file in it.
class PlayerPrefsTest : public ::testing::Test {
protected:
    // The store outlives each fixture object, so a test that stopped early at an ASSERT could
    // leave its file open. Closing on both sides gives the next test an empty store without a
    // file.
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { PlayerPrefs::Close(); }

    int Count(LogType type) const { return log.Count(type); }
    bool Mentions(LogType type, const std::string& part) const { return log.Mentions(type, part); }
    // Close drops the values in memory, so whatever is read after this was loaded from the file.
    // Changes not yet saved are gone.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(path));
    }

    testsupport::LogRecorder log;
    // Another name for the recorder's own list, not a copy: clearing it makes the later checks see
    // just the messages that follow.
    std::vector<std::pair<LogType, std::string>>& logged = log.entries;
    testsupport::TempDir dir;
    // Built from dir, so it must stay declared after it; members are initialised in the order of
    // declaration.
    std::string path = dir.File("prefs.sqlite3");
};

using Stored = std::variant<int, float, std::string>;

// The alternative held by value decides which setter writes the case and which getter must find it
// again.
struct RoundTripCase {
    std::string key;
    Stored value;
};

// Saves every case in one go, reopens, and then asks all three getters for each key. The two that
// do not match the stored type must give back their fallback. The cases aim at range ends, special
// floats, SQL and wildcard characters in keys, empty and very long texts, bytes that are not
// UTF-8, and a nul inside a value, whose length is passed since a plain literal would end at the
// nul.
TEST_F(PlayerPrefsTest, EveryTypeRoundTripsThroughTheFileAndReadsOnlyAsItsOwnType) {
    const RoundTripCase cases[] = {
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"it's zero", 0},
        {"\"minus one\"", -1},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float infinity", std::numeric_limits<float>::infinity()},
        {"float minus infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"float third", 1.0f / 3.0f},
        {"", std::string("value of the empty key")},
        {"'; DELETE FROM prefs; --", std::string("it's a \"quote\"'); DROP TABLE prefs; --")},
        {"%_*?[]", std::string()},
        {"\x01\x7f\xfe\xff not utf-8", std::string("\xff\xfe\x80 also not utf-8")},
        {"caf\xc3\xa9 \xe2\x9c\x93\nsecond line", std::string("caf\xc3\xa9")},
        {std::string(2000, 'k'), std::string(100000, 'v')},
        {"embedded nul in value", std::string("a\0b", 3)},
    };
    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (const auto& c : cases) {
        // get_if gives null for the alternatives not held, so exactly one of these three setters
        // runs for a case.
        if (const int* i = std::get_if<int>(&c.value)) PlayerPrefs::SetInt(c.key, *i);
        if (const float* f = std::get_if<float>(&c.value)) PlayerPrefs::SetFloat(c.key, *f);
        if (const auto* s = std::get_if<std::string>(&c.value)) PlayerPrefs::SetString(c.key, *s);
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);
    // Unusual keys and values must load without complaint; a row skipped on reading would show
    // here as a warning.
    EXPECT_EQ(Count(LogType::Warning) + Count(LogType::Error), 0);

    // Fallbacks that no case stores, so a getter returning one of them proves that it did not take
    // the value.
    constexpr int kNoInt = 123456;
    constexpr float kNoFloat = 654.5f;
    const std::string kNoString = "no string";
    for (const auto& c : cases) {
        // Cut to 40 bytes because one key is 2000 characters long.
        SCOPED_TRACE("key '" + c.key.substr(0, 40) + "'");
        ASSERT_TRUE(PlayerPrefs::HasKey(c.key));
        // Each getter sees the value only when it is of its own type (floats compared bit for bit).
        const int* i = std::get_if<int>(&c.value);
        const float* f = std::get_if<float>(&c.value);
        const std::string* text = std::get_if<std::string>(&c.value);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, kNoInt), i ? *i : kNoInt);
        // Comparing as floats would fail for NaN, which is unequal to itself, and would let -0.0
        // pass for 0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat(c.key, kNoFloat)),
                  std::bit_cast<std::uint32_t>(f ? *f : kNoFloat));
        EXPECT_EQ(PlayerPrefs::GetString(c.key, kNoString), text ? *text : kNoString);
    }
}

// The first save puts an int in the file, so the second has to replace a stored entry and not just
// a pending one. After reopening, the int getter must give its fallback of -1.
TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheStoredType) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("k", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("k", "five");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnClose) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetString("deleted later", "still here");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("kept", 2);
    PlayerPrefs::SetFloat("new", 1.5f);
    PlayerPrefs::DeleteKey("deleted later");
    // One pending change per key touched since the save: "kept" was changed, "new" added and
    // "deleted later" removed.
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 3);
    PlayerPrefs::Close();
    // A closed store answers from empty memory, even for a key that is still in the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("new"));
    EXPECT_EQ(PlayerPrefs::GetString("deleted later"), "still here");
}

TEST_F(PlayerPrefsTest, DeletesPersistAfterSave) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Deleted after a save that already wrote it, so the next save has to remove it from the file
    // and not merely leave it out.
    PlayerPrefs::DeleteKey("b");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    // A key set after DeleteAll in the same save survives it.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("d", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);
}

// One unreadable row must cost no more than itself: the file is not moved aside, the good key
// loads, and each bad key is named in a warning.
TEST_F(PlayerPrefsTest, RowsItCannotReadAreSkippedWithAWarning) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("good", 7);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const char* badKeys[] = {"unknown type", "null value", "int as text", "int too big",
                             "float as real", "float bits negative", "string as blob"};
    // The rows give key, type and value in that order, and their keys must match badKeys above.
    // 1099511627776 is 2 to the power of 40, far beyond a 32-bit int, while the others pair a type
    // name with a value of a kind or range the store does not take for it.
    RawExec(path,
            "INSERT INTO prefs VALUES('unknown type', 'bool', 1), ('null value', 'int', NULL),"
            " ('int as text', 'int', '12'), ('int too big', 'int', 1099511627776),"
            " ('float as real', 'float', 1.5), ('float bits negative', 'float', -1),"
            " ('string as blob', 'string', x'41')");

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(PlayerPrefs::LastQuarantinePath().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 7);
    for (const char* key : badKeys) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(Mentions(LogType::Warning, key)) << key;
    }
    EXPECT_EQ(Count(LogType::Error), 0);

    // DeleteAll clears the unreadable rows from the file as well.
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    // Drops the warnings of the first open, so that a count of zero after the reopen shows the bad
    // rows are gone from the file.
    logged.clear();
    Reopen();
    EXPECT_EQ(Count(LogType::Warning), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("good"));
}

// Rows with an unknown type are skipped with a warning that quotes both key and type, which brings
// chosen bytes into the log. The bytes must appear as \x escapes, with the backslash itself
// escaped, so that a stored text cannot imitate an escape, break a line or steer a terminal.
TEST_F(PlayerPrefsTest, StoredTextsReachTheLogEscaped) {
    struct Row {
        const char* keyHex;  // the stored key's bytes, as an SQL blob literal
        const char* logged;  // how the key must appear in the warning
    };
    const Row rows[] = {
        {"1b5b324aff", "\\x1b[2J\\xff"},           // a terminal escape and a stray byte
        {"6c696e650a627265616b", "line\\x0abreak"},  // a line break
        {"5c7830305c", "\\x5cx00\\x5c"},           // backslashes cannot fake an escape
        {"636166c3a9", "caf\xc3\xa9"},              // well-formed UTF-8 stays
    };
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // The file must hold the prefs table before the raw INSERT below can work.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    std::string sql = "INSERT INTO prefs VALUES";
    for (const Row& row : rows) {
        // The address comparison is true for the first row alone, which therefore gets no comma
        // before it. CAST from a blob literal lets any byte into a TEXT column, and the type x'07'
        // is one the store does not know.
        sql += std::string(&row == rows ? "" : ",") + "(CAST(x'" + row.keyHex + "' AS TEXT), CAST(x'07' AS TEXT), 1)";
    }
    RawExec(path, sql);

    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.logged);
        // The quotes are part of the search, so the whole key must match and nothing may stand
        // before or after it inside them.
        EXPECT_TRUE(Mentions(LogType::Warning, "'" + std::string(row.logged) + "'"));
    }
    EXPECT_TRUE(Mentions(LogType::Warning, "type '\\x07'"));
    // Looks through messages of every level, not just the warnings, for bytes that should have
    // been escaped.
    for (const auto& [type, text] : logged) {
        for (const char raw : {'\x1b', '\n', '\x07', '\xff'}) {
            EXPECT_EQ(text.find(raw), std::string::npos) << text;
        }
    }
}

// The bytes of a saved store with enough rows to fill several pages.
std::string SavedStoreBytes(const std::string& scratchPath) {
    // Goes through the one static store and leaves it closed, so it must run before the store
    // under test is opened.
    PlayerPrefs::Open(scratchPath);
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("key " + std::to_string(i), std::string(100, 'x'));
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    return testsupport::ReadFileBytes(scratchPath);
}

// The same, with the pages of the key index overwritten: reading the rows still works, but
// every later save would trip over the index.
std::string StoreWithBrokenIndex(const std::string& scratchPath) {
    // The bytes are taken first and changed in memory. The database is then opened just to ask
    // where the index lies, and the scratch file itself stays whole.
    std::string bytes = SavedStoreBytes(scratchPath);
    sqlite3* db = nullptr;
    sqlite3_open(scratchPath.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master"
                       " WHERE type = 'index'", -1, &st, nullptr);
    // The index listed here is the one SQLite makes by itself for a TEXT primary key.
    if (sqlite3_step(st) == SQLITE_ROW) {
        const size_t pageSize = static_cast<size_t>(sqlite3_column_int(st, 1));
        // SQLite numbers its pages from 1, so with 4096-byte pages a root at page 3 starts at byte
        // 2 * 4096 = 8192.
        const size_t offset = static_cast<size_t>(sqlite3_column_int(st, 0) - 1) * pageSize;
        // Overwrites the index's root page without changing the file's length. 0x5a is none of the
        // page types SQLite knows, so any use of the index fails.
        if (offset + pageSize <= bytes.size()) bytes.replace(offset, pageSize, std::string(pageSize, '\x5a'));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return bytes;
}

// A saved store with one byte of its 100-byte header changed.
std::string WithHeaderByte(const std::string& scratchPath, size_t offset, char value) {
    // The offset must lie within the file, since it is not checked. The cases use three header
    // fields: bytes 18 and 19, the write and read versions, where SQLite knows 1 and 2, and byte
    // 47, the low byte of the schema format, where it knows 1 to 4.
    std::string bytes = SavedStoreBytes(scratchPath);
    bytes[offset] = value;
    return bytes;
}

// A row sets either makeBytes or createSql and leaves the other null; makeBytes is looked at
// first. It is a plain function pointer, so the lambdas in the table cannot capture anything.
struct DamagedFileCase {
    const char* name;
    std::string (*makeBytes)(const std::string& scratchPath);  // written over the store file
    const char* createSql;                                     // or, when set, a database made with this SQL
    bool withStaleJournal;
    bool damaged;  // false: the file is taken as a fresh store
};

// Puts a damaged file in place, opens it, and expects the open to succeed with an empty store
// while the old bytes survive unchanged under another name. A save and a second open then show
// that the new file is a working one.
TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    const DamagedFileCase cases[] = {
        {"garbage bytes", [](const std::string&) { return GarbageBytes(); }, nullptr, false, true},
        {"garbage with a journal beside it", [](const std::string&) { return GarbageBytes(); }, nullptr, true, true},
        {"truncated to part of its pages",
         [](const std::string& scratch) {
             const std::string bytes = SavedStoreBytes(scratch);
             return bytes.substr(0, bytes.size() * 2 / 3);
         },
         nullptr, false, true},
        {"truncated inside the header",
         [](const std::string& scratch) { return SavedStoreBytes(scratch).substr(0, 50); }, nullptr, false, true},
        {"key index overwritten", StoreWithBrokenIndex, nullptr, false, true},
        {"database of another program", nullptr,
         "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 3);", false, true},
        {"table of our name with other columns", nullptr,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES('a', 'b');", false, true},
        // Headers that open and read, but that this SQLite will not write to or cannot parse.
        {"write version newer than this SQLite writes (byte 18)",
         [](const std::string& scratch) { return WithHeaderByte(scratch, 18, 3); }, nullptr, false, true},
        {"read version newer than this SQLite reads (byte 19)",
         [](const std::string& scratch) { return WithHeaderByte(scratch, 19, 3); }, nullptr, false, true},
        {"unknown schema format (byte 47)",
         [](const std::string& scratch) { return WithHeaderByte(scratch, 47, 5); }, nullptr, false, true},
        {"zero-byte file", [](const std::string&) { return std::string(); }, nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir caseDir;
        const std::string file = caseDir.File("prefs.sqlite3");
        if (c.makeBytes) {
            // The scratch store lies in the same folder under a different name, so it cannot be
            // taken for the store or its journal.
            WriteBytes(file, c.makeBytes(caseDir.File("scratch.sqlite3")));
        } else {
            RawExec(file, c.createSql);
        }
        const std::string original = testsupport::ReadFileBytes(file);
        const std::string journal = "journal bytes";
        if (c.withStaleJournal) WriteBytes(file + "-journal", journal);
        // Making the bytes may itself have opened and saved a store; its messages must not count
        // for the open below.
        logged.clear();

        ASSERT_TRUE(PlayerPrefs::Open(file));
        EXPECT_TRUE(PlayerPrefs::IsOpen());
        // These keys occur in the damaged files, "key 0" in the saved stores and "a" in the table
        // with other columns. Neither may find its way into the new store.
        EXPECT_FALSE(PlayerPrefs::HasKey("key 0"));
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        const std::string moved = PlayerPrefs::LastQuarantinePath();
        if (c.damaged) {
            EXPECT_TRUE(Mentions(LogType::Error, file));
            // Searching backwards from position 0 can match nowhere else, so this tests that the
            // path starts with the prefix.
            EXPECT_EQ(moved.rfind(file + ".corrupt-", 0), 0u) << moved;
            EXPECT_EQ(testsupport::ReadFileBytes(moved), original);
            if (c.withStaleJournal) {
                // The journal follows its database under the matching name. Left behind, it would
                // lie beside the new file, where SQLite looks for a journal to roll back.
                EXPECT_EQ(testsupport::ReadFileBytes(moved + "-journal"), journal);
                EXPECT_FALSE(std::filesystem::exists(file + "-journal"));
            }
        } else {
            // An empty file is a fresh store, but not silently.
            EXPECT_EQ(Count(LogType::Error), 0);
            EXPECT_TRUE(Mentions(LogType::Warning, file));
            EXPECT_TRUE(moved.empty());
        }

        PlayerPrefs::SetInt("after recovery", 7);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        logged.clear();
        ASSERT_TRUE(PlayerPrefs::Open(file));
        EXPECT_EQ(PlayerPrefs::GetInt("after recovery"), 7);
        // The path tells of the latest open alone: this one moved nothing, so it is empty again.
        EXPECT_TRUE(PlayerPrefs::LastQuarantinePath().empty());
        EXPECT_EQ(Count(LogType::Error), 0);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, MovingAsideNeverOverwritesAnEarlierFile) {
    // Occupy the names the next seconds would give, then recover twice.
    std::vector<std::pair<std::string, std::string>> occupied;
    // The names carry a time in whole seconds, so two recoveries within a second want the same
    // one. Starting at 12:00:00, the names for 12:00:00, 12:00:01 and 12:00:02 are taken
    // beforehand, each by a file with a text of its own, so that any overwriting shows.
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now; t < now + 3; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        occupied.emplace_back(path + ".corrupt-" + stamp, "occupied " + std::to_string(t));
        WriteBytes(occupied.back().first, occupied.back().second);
    }
    std::vector<std::pair<std::string, std::string>> moved;
    for (const char* bytes : {"first damaged file", "second damaged file"}) {
        WriteBytes(path, bytes);
        ASSERT_TRUE(PlayerPrefs::Open(path));
        // Noted before the next open, which replaces it.
        moved.emplace_back(PlayerPrefs::LastQuarantinePath(), bytes);
        PlayerPrefs::Close();
    }
    EXPECT_NE(moved[0].first, moved[1].first);
    for (const auto& [file, bytes] : occupied) EXPECT_EQ(testsupport::ReadFileBytes(file), bytes);
    for (const auto& [file, bytes] : moved) EXPECT_EQ(testsupport::ReadFileBytes(file), bytes);
}

struct LockCase {
    const char* name;
    const char* lockSql;  // run on a second connection and held during the failing save
};

// Blocks a save from a second connection, then checks three things: memory keeps the new values,
// the file keeps the old ones, and once the lock is gone a plain repeat of Save writes what was
// pending.
TEST_F(PlayerPrefsTest, FailedCommitKeepsChangesPendingAndTheLastGoodSave) {
    const LockCase cases[] = {
        {"another connection holds the write lock", "BEGIN EXCLUSIVE"},
        // The save gets its write lock, but cannot commit while the reader holds on.
        {"another connection is reading", "BEGIN; SELECT count(*) FROM prefs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir caseDir;
        const std::string file = caseDir.File("prefs.sqlite3");
        ASSERT_TRUE(PlayerPrefs::Open(file));
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());

        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // A plain BEGIN takes no lock yet; the SELECT after it does, and the open transaction
        // holds that lock until the ROLLBACK.
        ASSERT_EQ(sqlite3_exec(other, c.lockSql, nullptr, nullptr, nullptr), SQLITE_OK);
        PlayerPrefs::SetInt("a", 2);
        PlayerPrefs::SetString("b", "new");
        logged.clear();
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(Count(LogType::Error), 1);
        EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
        EXPECT_TRUE(PlayerPrefs::LastSaveFailed());
        EXPECT_FALSE(PlayerPrefs::FileChangedElsewhere());  // a lock is no change to the file
        ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);

        // The file still holds the last good save.
        sqlite3_stmt* st = nullptr;
        // Read through the other connection, since the store would answer with its pending values.
        // "a=1" means that a kept its old value and that b never reached the file, so no part of
        // the failed save was written.
        ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT group_concat(key || '=' || value) FROM prefs", -1, &st, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "a=1");
        // Finalizing ends the read and its lock, which would otherwise block the save below.
        // sqlite3_close also refuses to close while a statement is left.
        sqlite3_finalize(st);
        sqlite3_close(other);

        // Nothing is set again: both changes were still pending from the failed save.
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);
        EXPECT_FALSE(PlayerPrefs::LastSaveFailed());
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file));
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
        EXPECT_EQ(PlayerPrefs::GetString("b"), "new");
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, WithoutAUsableFolderTheStoreRunsInMemoryAndSavesFail) {
    // No folder can be made below a regular file, whatever rights the process has, so this fails
    // for root too.
    WriteBytes(dir.File("blocker"), "a file where a folder should be");
    EXPECT_FALSE(PlayerPrefs::Open(dir.File("blocker") + "/sub/prefs.sqlite3"));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Backing(), engine::PrefsBacking::Unavailable);
    EXPECT_FALSE(PlayerPrefs::HasSaveOnDisk());
    EXPECT_GE(Count(LogType::Error), 1);
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    logged.clear();
    // An unusable store fails its save and says so once, while the change stays pending and
    // readable.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(Count(LogType::Error), 1);
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 1);
}

// Differs from a store whose open failed: here no file was asked for, so Save succeeds and clears
// the pending changes without writing anywhere.
TEST_F(PlayerPrefsTest, StoreThatWasNeverOpenedSavesInMemoryWithoutComplaint) {
    PlayerPrefs::SetInt("k", 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    EXPECT_EQ(Count(LogType::Error), 0);
}

TEST_F(PlayerPrefsTest, KnowsWhetherItsFileHoldsAnEarlierSave) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_FALSE(PlayerPrefs::HasSaveOnDisk());  // a fresh file
    PlayerPrefs::SetInt("k", 1);
    EXPECT_FALSE(PlayerPrefs::HasSaveOnDisk());  // not before the save
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::HasSaveOnDisk());
    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasSaveOnDisk());

    // Written while the store is open but has nothing pending; Reopen closes it and then meets the
    // garbage as if it had been there from the start.
    WriteBytes(path, GarbageBytes());  // moved aside: the fresh file holds nothing yet
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasSaveOnDisk());
}

// fileMode is used just where fileExists is set; readable tells whether the saved 1 must come back
// or the fallback 0.
struct PermissionCase {
    const char* name;
    bool fileExists;
    mode_t fileMode;
    mode_t folderMode;
    bool readable;  // what was saved comes back
};

// Permissions are not damage: the file stays where and as it is, the store keeps what it could
// read in memory, and every save is refused with a reason.
TEST_F(PlayerPrefsTest, AStoreItMayNotUseIsLeftAloneAndItsSavesAreRefused) {
    // A folder with mode 0500 can be entered and listed but takes no new entry, so even a writable
    // file in it cannot get a journal beside it.
    const PermissionCase cases[] = {
        {"file may not be read", true, 0000, 0700, false},
        {"file may only be read", true, 0400, 0700, true},
        {"folder may not be written", true, 0600, 0500, true},
        {"no file yet and the folder may not be written", false, 0600, 0500, false},
    };
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir caseDir;
        const std::string folder = caseDir.File("data");
        const std::string file = folder + "/prefs.sqlite3";
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        // The store is saved while the folder still has its usual rights; the modes under test are
        // set afterwards.
        if (c.fileExists) {
            ASSERT_TRUE(PlayerPrefs::Open(file));
            PlayerPrefs::SetInt("k", 1);
            ASSERT_TRUE(PlayerPrefs::Save());
            PlayerPrefs::Close();
            ASSERT_EQ(chmod(file.c_str(), c.fileMode), 0);
        }
        const std::string original = c.fileExists ? testsupport::ReadFileBytes(file) : std::string();
        ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
        {
            const testsupport::FilePermissionsBind bind;
            // Root, for one, passes file modes by, and then the checks below would mean nothing.
            // The skip ends the whole test, not just this case.
            if (!bind.Binding()) GTEST_SKIP() << "file permissions cannot be made to bind this process";
            logged.clear();
            EXPECT_FALSE(PlayerPrefs::Open(file));
            EXPECT_EQ(PlayerPrefs::Backing(), engine::PrefsBacking::NoPermission);
            EXPECT_TRUE(Mentions(LogType::Error, "permission")) << (logged.empty() ? "" : logged.front().second);
            EXPECT_TRUE(PlayerPrefs::LastQuarantinePath().empty());
            // A file that is there counts as a save even when it cannot be read: in the first case
            // this is true although GetInt gives 0.
            EXPECT_EQ(PlayerPrefs::HasSaveOnDisk(), c.fileExists);
            EXPECT_EQ(PlayerPrefs::GetInt("k", 0), c.readable ? 1 : 0);

            PlayerPrefs::SetInt("k", 2);
            logged.clear();
            EXPECT_FALSE(PlayerPrefs::Save());
            EXPECT_TRUE(Mentions(LogType::Error, "permission"));
            EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 1);
            EXPECT_EQ(PlayerPrefs::GetInt("k", 0), 2);  // kept in memory
            PlayerPrefs::Close();
        }
        // Given back so that the entries can be removed again; a folder without write permission
        // does not allow that.
        ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().string());
        if (c.fileExists) {
            ASSERT_EQ(chmod(file.c_str(), 0600), 0);
            EXPECT_EQ(testsupport::ReadFileBytes(file), original);
            // The store file must be the sole entry: no journal, no new file and no copy moved
            // aside.
            EXPECT_EQ(names, std::vector<std::string>{file});
        } else {
            // The refused open and save must not have left a file behind either.
            EXPECT_TRUE(names.empty());
        }
    }
}

}  // namespace
