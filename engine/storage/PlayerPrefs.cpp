#include "engine/storage/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/DataDirectory.h"

namespace engine {

namespace {

constexpr const char* kLogPrefix = "PlayerPrefs: ";
constexpr const char* kQuarantineTag = ".corrupt-";
constexpr const char* kSiblingSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr int kBusyTimeoutMs = 200;
constexpr int kMaxQuarantineAttempts = 1000;
constexpr char kDatabaseMagic[] = "SQLite format 3";  // the first 16 bytes, with the terminating NUL

// The stored type names. Floats are stored as their 32-bit pattern in an INTEGER, so every
// value (negative zero, NaN payloads included) comes back bit for bit.
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

struct ColumnShape {
    const char* name;
    const char* declaredType;
    int notNull;
    int primaryKey;
};
constexpr ColumnShape kColumns[] = {{"key", "TEXT", 1, 1}, {"type", "TEXT", 1, 0}, {"value", "", 0, 0}};

using Value = std::variant<int, float, std::string>;

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    std::string quarantinePath;
    bool openFailed = false;  // an Open was asked for and no file could back the store
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> dirty;  // keys whose current state is not saved yet
    bool clearAll = false;                     // a DeleteAll is not saved yet
};

Store& S() {
    static Store store;
    return store;
}

// A prepared statement, finalized when it goes out of scope.
struct Statement {
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* stmt = nullptr;
    int rc = SQLITE_OK;
};

std::string Describe(int rc) {
    return std::string(sqlite3_errstr(rc)) + " (code " + std::to_string(rc) + ")";
}

// Runs a statement to its end; SQLITE_OK or the error code.
int Exec(sqlite3* db, const char* sql) {
    Statement st(db, sql);
    if (st.rc != SQLITE_OK) return st.rc;
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnString(sqlite3_stmt* st, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

int BindText(sqlite3_stmt* st, int index, std::string_view text) {
    return sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The value of a stored row, or nothing when the row is not one we could have written.
std::optional<Value> Decode(const std::string& type, sqlite3_stmt* st, int column) {
    const int storage = sqlite3_column_type(st, column);
    if (type == kTypeString && storage == SQLITE_TEXT) return Value(ColumnString(st, column));
    if (storage != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 n = sqlite3_column_int64(st, column);
    if (type == kTypeInt && n >= INT_MIN && n <= INT_MAX) return Value(static_cast<int>(n));
    if (type == kTypeFloat && n >= 0 && n <= UINT32_MAX) {
        return Value(std::bit_cast<float>(static_cast<std::uint32_t>(n)));
    }
    return std::nullopt;
}

enum class OpenResult { Ok, Damaged, Failed };

void Disconnect() {
    sqlite3_close_v2(S().db);
    S().db = nullptr;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// A foreign or damaged file, or one we may not read, is moved aside; anything else (a lock
// held by another process, an I/O error) leaves the file alone.
OpenResult Classify(int rc, const std::string& path) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return OpenResult::Damaged;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return FileExists(path) ? OpenResult::Damaged : OpenResult::Failed;
        default: return OpenResult::Failed;
    }
}

// Checks the table, or creates it in an empty database. Returns an sqlite code, or
// SQLITE_NOTADB (with `why` set) when the database holds something that is not our table.
int PrepareSchema(sqlite3* db, std::string& why) {
    {
        Statement count(db, "SELECT count(*) FROM sqlite_master");
        const int rc = count.rc == SQLITE_OK ? sqlite3_step(count.stmt) : count.rc;
        if (rc != SQLITE_ROW) return rc;
        if (sqlite3_column_int64(count.stmt, 0) == 0) return Exec(db, kCreateTable);
    }
    Statement info(db, "PRAGMA table_info(prefs)");
    if (info.rc != SQLITE_OK) return info.rc;
    size_t seen = 0;
    int rc;
    while ((rc = sqlite3_step(info.stmt)) == SQLITE_ROW) {
        const bool matches = seen < std::size(kColumns) &&
                             ColumnString(info.stmt, 1) == kColumns[seen].name &&
                             ColumnString(info.stmt, 2) == kColumns[seen].declaredType &&
                             sqlite3_column_int(info.stmt, 3) == kColumns[seen].notNull &&
                             sqlite3_column_int(info.stmt, 5) == kColumns[seen].primaryKey;
        if (!matches) break;
        ++seen;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    if (rc == SQLITE_ROW || seen != std::size(kColumns)) {
        why = "the database does not hold a preference table";
        return SQLITE_NOTADB;
    }
    return SQLITE_OK;
}

int LoadRows(sqlite3* db) {
    Statement rows(db, "SELECT key, type, value FROM prefs");
    if (rows.rc != SQLITE_OK) return rows.rc;
    int rc;
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        std::string key = ColumnString(rows.stmt, 0);
        const std::string type = ColumnString(rows.stmt, 1);
        std::optional<Value> value = Decode(type, rows.stmt, 2);
        if (!value) {
            Log::Warning(std::string(kLogPrefix) + "skipping stored key '" + key + "': a value of type '" + type +
                         "' that cannot be read");
            continue;
        }
        S().values.insert_or_assign(std::move(key), std::move(*value));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Looks at the first bytes before SQLite does: SQLite would drop a journal lying beside a
// foreign file before noticing that the file is not a database, and we keep all we move aside.
bool LooksForeign(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return false;
    char header[sizeof kDatabaseMagic];
    const ssize_t n = fd < 0 ? -1 : ::read(fd, header, sizeof header);
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (n < 0) {
        why = "cannot be read: " + std::generic_category().message(error);
        return true;
    }
    if (n == 0) return false;  // an empty file is a fresh store
    if (n < static_cast<ssize_t>(sizeof header) || std::memcmp(header, kDatabaseMagic, sizeof header) != 0) {
        why = "not a database file";
        return true;
    }
    return false;
}

// Opens `path` as our database and loads it. On anything but Ok nothing stays open or loaded.
OpenResult OpenFile(const std::string& path, std::string& why) {
    Store& s = S();
    s.values.clear();
    if (LooksForeign(path, why)) return OpenResult::Damaged;
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(s.db, 1);
        sqlite3_busy_timeout(s.db, kBusyTimeoutMs);
        // quick_check walks every b-tree (the key index too), so a torn or damaged file shows
        // here rather than at the next save.
        Statement check(s.db, "PRAGMA quick_check(1)");
        rc = check.rc == SQLITE_OK ? sqlite3_step(check.stmt) : check.rc;
        if (rc == SQLITE_ROW) {
            const std::string verdict = ColumnString(check.stmt, 0);
            rc = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
            if (rc != SQLITE_OK) why = "integrity check failed: " + verdict;
        }
    }
    // A rollback journal with full syncs: a save interrupted at any point is rolled back on the
    // next open, so the file holds either the whole save or none of it.
    if (rc == SQLITE_OK) rc = Exec(s.db, "PRAGMA journal_mode=DELETE");
    if (rc == SQLITE_OK) rc = Exec(s.db, "PRAGMA synchronous=FULL");
    if (rc == SQLITE_OK) rc = PrepareSchema(s.db, why);
    if (rc == SQLITE_OK) rc = LoadRows(s.db);
    if (rc == SQLITE_OK) return OpenResult::Ok;
    if (why.empty()) why = Describe(rc);
    Disconnect();
    s.values.clear();
    return Classify(rc, path);
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the no-replace flag: check, then rename.
    if (FileExists(to)) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

// Renames the file and its journal siblings to "<path>.corrupt-YYYYMMDD-HHMMSS[-N]", never over
// an existing file. Returns the new name of the file, or nothing when it could not be moved.
std::optional<std::string> MoveAside(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + kQuarantineTag + stamp;
    for (int n = 1; n <= kMaxQuarantineAttempts; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = FileExists(target);
        for (const char* suffix : kSiblingSuffixes) taken = taken || FileExists(target + suffix);
        if (taken) continue;
        if (RenameNoReplace(path, target) != 0) {
            if (errno == EEXIST) continue;
            Log::Error(std::string(kLogPrefix) + "cannot move '" + path + "' aside: " +
                       std::generic_category().message(errno));
            return std::nullopt;
        }
        // A journal left beside the fresh file would be taken for its own, so it must go too.
        for (const char* suffix : kSiblingSuffixes) {
            if (FileExists(path + suffix) && RenameNoReplace(path + suffix, target + suffix) != 0) {
                Log::Error(std::string(kLogPrefix) + "cannot move '" + path + suffix + "' aside: " +
                           std::generic_category().message(errno));
                return std::nullopt;
            }
        }
        return target;
    }
    Log::Error(std::string(kLogPrefix) + "no free name to move '" + path + "' aside");
    return std::nullopt;
}

bool RunInMemory(const std::string& path) {
    Log::Error(std::string(kLogPrefix) + "no store file at '" + path + "'; changes are kept in memory only");
    S().values.clear();
    S().openFailed = true;
    return false;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& filePath) {
    Close();
    Store& s = S();
    const std::string folder = std::filesystem::path(filePath).parent_path().string();
    if (!folder.empty() && !DataDirectory::EnsureExists(folder)) return RunInMemory(filePath);
    std::string why;
    OpenResult result = OpenFile(filePath, why);
    if (result == OpenResult::Damaged) {
        Log::Error(std::string(kLogPrefix) + "'" + filePath + "' cannot be read as the preference store (" + why +
                   "); it is moved aside and the store starts empty");
        std::optional<std::string> moved = MoveAside(filePath);
        if (!moved) return RunInMemory(filePath);
        Log::Warning(std::string(kLogPrefix) + "the unreadable store was kept as '" + *moved + "'");
        s.quarantinePath = *moved;
        why.clear();
        result = OpenFile(filePath, why);
    }
    if (result != OpenResult::Ok) {
        Log::Error(std::string(kLogPrefix) + "cannot open '" + filePath + "': " + why);
        return RunInMemory(filePath);
    }
    s.path = filePath;
    return true;
}

void PlayerPrefs::Close() {
    Disconnect();
    Store& s = S();
    s.path.clear();
    s.quarantinePath.clear();
    s.openFailed = false;
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
}

bool PlayerPrefs::IsOpen() { return S().db != nullptr; }

const std::string& PlayerPrefs::FilePath() { return S().path; }

const std::string& PlayerPrefs::LastQuarantinePath() { return S().quarantinePath; }

namespace {
void Set(std::string_view key, Value value) {
    S().values.insert_or_assign(std::string(key), std::move(value));
    S().dirty.emplace(key);
}

template <typename T>
const T* Find(std::string_view key) {
    const auto it = S().values.find(key);
    return it == S().values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    const auto it = S().values.find(key);
    if (it == S().values.end()) return;
    S().dirty.insert(it->first);
    S().values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    Store& s = S();
    for (const auto& [key, value] : s.values) s.dirty.insert(key);
    s.values.clear();
    s.clearAll = true;  // also drops stored rows that were skipped when loading
}

int PlayerPrefs::PendingChangeCount() { return static_cast<int>(S().dirty.size()); }

namespace {
int WriteChanges(sqlite3* db) {
    Store& s = S();
    if (s.clearAll) {
        if (const int rc = Exec(db, "DELETE FROM prefs"); rc != SQLITE_OK) return rc;
    }
    Statement upsert(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    if (upsert.rc != SQLITE_OK) return upsert.rc;
    if (remove.rc != SQLITE_OK) return remove.rc;
    for (const std::string& key : s.dirty) {
        const auto it = s.values.find(key);
        sqlite3_stmt* st = it == s.values.end() ? remove.stmt : upsert.stmt;
        sqlite3_reset(st);
        int rc = BindText(st, 1, key);
        if (it != s.values.end()) {
            const Value& value = it->second;
            if (const int* i = std::get_if<int>(&value)) {
                if (rc == SQLITE_OK) rc = BindText(st, 2, kTypeInt);
                if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                if (rc == SQLITE_OK) rc = BindText(st, 2, kTypeFloat);
                if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f));
            } else {
                if (rc == SQLITE_OK) rc = BindText(st, 2, kTypeString);
                if (rc == SQLITE_OK) rc = BindText(st, 3, std::get<std::string>(value));
            }
        }
        if (rc == SQLITE_OK) rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) return rc;
    }
    return SQLITE_OK;
}
}  // namespace

bool PlayerPrefs::Save() {
    Store& s = S();
    if (s.dirty.empty() && !s.clearAll) return true;
    if (!s.db) {
        if (!s.openFailed) {
            // Never opened: a memory-only store by choice, so there is nothing to fail.
            s.dirty.clear();
            s.clearAll = false;
            return true;
        }
        Log::Error(std::string(kLogPrefix) + "not saved, no file backs the store (" +
                   std::to_string(s.dirty.size()) + " pending change(s))");
        return false;
    }
    int rc = Exec(s.db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = WriteChanges(s.db);
    if (rc == SQLITE_OK) rc = Exec(s.db, "COMMIT");
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK");
        Log::Error(std::string(kLogPrefix) + "save to '" + s.path + "' failed: " + Describe(rc) + "; " +
                   std::to_string(s.dirty.size()) + " change(s) stay pending");
        return false;
    }
    s.dirty.clear();
    s.clearAll = false;
    return true;
}

}  // namespace engine
