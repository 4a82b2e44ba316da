#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PrintableText.h"
#include "engine/storage/StoreFile.h"

namespace engine {

namespace {

constexpr const char* kLogPrefix = "PlayerPrefs: ";
constexpr int kBusyTimeoutMs = 200;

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
    PrefsBacking backing = PrefsBacking::Memory;
    bool savedOnDisk = false;  // the file holds an earlier save that stays as it is
    // The file as the store last left it (opened, or saved to): a save first checks that nothing
    // else has deleted, replaced or written it since.
    std::optional<StoreFile::Identity> identity;
    bool fileChanged = false;     // something else did: the file is left alone from then on
    bool lastSaveFailed = false;  // the last save with changes to commit failed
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

std::string Quoted(const std::string& path) { return PrintableText::Quoted(path); }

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

// A file that fails to open, to pass the integrity check, to load or to take the first write is
// damaged and moved aside. A busy lock, a full disk, an I/O error or a lack of memory say
// nothing about the file: it is left alone (and a file that is not there cannot be moved). Nor
// does a journal that cannot be made beside it (no room for one more file, too many files open):
// the file itself passed Inspect before SQLite opened it. (A file SQLite will not write to is
// damage: its header is newer than this SQLite; a medium that refuses writes is found earlier.)
OpenResult Classify(int rc, const std::string& path) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_INTERRUPT: return OpenResult::Failed;
        default: return StoreFile::Exists(path) ? OpenResult::Damaged : OpenResult::Failed;
    }
}

// Checks the table, or in an empty database creates it (when `create`) or reports that there
// is none (`hasTable` false). Returns an sqlite code, or SQLITE_NOTADB (with `why` set) when the
// database holds something that is not our table.
int PrepareSchema(sqlite3* db, bool create, bool& hasTable, std::string& why) {
    hasTable = true;
    {
        Statement count(db, "SELECT count(*) FROM sqlite_master");
        const int rc = count.rc == SQLITE_OK ? sqlite3_step(count.stmt) : count.rc;
        if (rc != SQLITE_ROW) return rc;
        if (sqlite3_column_int64(count.stmt, 0) == 0) {
            hasTable = create;
            return create ? Exec(db, kCreateTable) : SQLITE_OK;
        }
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
            Log::Warning(std::string(kLogPrefix) + "skipping stored key '" + PrintableText::Escape(key) +
                         "': a value of type '" + PrintableText::Escape(type) + "' that cannot be read");
            continue;
        }
        S().values.insert_or_assign(std::move(key), std::move(*value));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// quick_check walks every b-tree (the key index too), so a torn or damaged file shows here
// rather than at the next save.
int CheckIntegrity(sqlite3* db, std::string& why) {
    Statement check(db, "PRAGMA quick_check(1)");
    const int rc = check.rc == SQLITE_OK ? sqlite3_step(check.stmt) : check.rc;
    if (rc != SQLITE_ROW) return rc;
    const std::string verdict = ColumnString(check.stmt, 0);
    if (verdict == "ok") return SQLITE_OK;
    why = "integrity check failed: " + PrintableText::Escape(verdict);
    return SQLITE_CORRUPT;
}

// Takes a first write and rolls it back. A header that this SQLite reads but will not write (a
// newer write version) shows here, not as a failure of every save to come.
int TakeFirstWrite(sqlite3* db) {
    std::string rewrite;
    {
        Statement version(db, "PRAGMA user_version");
        const int rc = version.rc == SQLITE_OK ? sqlite3_step(version.stmt) : version.rc;
        if (rc != SQLITE_ROW) return rc;
        rewrite = "PRAGMA user_version = " + std::to_string(sqlite3_column_int(version.stmt, 0));
    }
    int rc = Exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = Exec(db, rewrite.c_str());
    if (!sqlite3_get_autocommit(db)) {
        const int rollback = Exec(db, "ROLLBACK");
        if (rc == SQLITE_OK) rc = rollback;
    }
    return rc;
}

int Connect(const std::string& path, int flags) {
    Store& s = S();
    const int rc = sqlite3_open_v2(path.c_str(), &s.db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(s.db, 1);
        sqlite3_busy_timeout(s.db, kBusyTimeoutMs);
    }
    return rc;
}

// Opens `path` as our database and loads it. On anything but Ok nothing stays open or loaded.
OpenResult OpenFile(const std::string& path, std::string& why) {
    Store& s = S();
    s.values.clear();
    const StoreFile::Shape shape = StoreFile::Inspect(path, why);
    if (shape == StoreFile::Shape::Foreign) return OpenResult::Damaged;
    if (shape == StoreFile::Shape::Empty) {
        Log::Warning(std::string(kLogPrefix) + Quoted(path) + " is empty; the store starts fresh in it");
    }
    int rc = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK) rc = CheckIntegrity(s.db, why);
    // A rollback journal with full syncs: a save interrupted at any point is rolled back on the
    // next open, so the file holds either the whole save or none of it.
    if (rc == SQLITE_OK) rc = Exec(s.db, "PRAGMA journal_mode=DELETE");
    if (rc == SQLITE_OK) rc = Exec(s.db, "PRAGMA synchronous=FULL");
    bool hasTable = false;
    if (rc == SQLITE_OK) rc = PrepareSchema(s.db, true, hasTable, why);
    if (rc == SQLITE_OK) rc = LoadRows(s.db);
    if (rc == SQLITE_OK) rc = TakeFirstWrite(s.db);
    if (rc == SQLITE_OK) return OpenResult::Ok;
    if (why.empty()) why = Describe(rc);
    Disconnect();
    s.values.clear();
    return Classify(rc, path);
}

// Loads a file that may be read but not written, and closes it again. False (values cleared,
// `why` set) when it cannot be read as our database.
bool LoadWithoutWriting(const std::string& path, std::string& why) {
    Store& s = S();
    s.values.clear();
    const StoreFile::Shape shape = StoreFile::Inspect(path, why);
    if (shape == StoreFile::Shape::Missing || shape == StoreFile::Shape::Empty) return true;
    if (shape == StoreFile::Shape::Foreign) return false;
    int rc = Connect(path, SQLITE_OPEN_READONLY);
    if (rc == SQLITE_OK) rc = CheckIntegrity(s.db, why);
    bool hasTable = false;
    if (rc == SQLITE_OK) rc = PrepareSchema(s.db, false, hasTable, why);
    if (rc == SQLITE_OK && hasTable) rc = LoadRows(s.db);
    Disconnect();
    if (rc == SQLITE_OK) return true;
    if (why.empty()) why = Describe(rc);
    s.values.clear();
    return false;
}

// No file can be saved to. With `readIt`, the file is there undamaged and only writing to it
// failed (a full disk, a lock held elsewhere, an I/O error): what it holds is read without
// writing and kept, and the file is left as it is.
bool RunInMemory(const std::string& path, bool readIt) {
    Store& s = S();
    s.values.clear();
    s.backing = PrefsBacking::Unavailable;
    s.savedOnDisk = StoreFile::Size(path) > 0;
    std::string why;
    if (readIt && s.savedOnDisk) {
        if (LoadWithoutWriting(path, why)) {
            Log::Error(std::string(kLogPrefix) + Quoted(path) +
                       " was read, but saving to it is not possible; it is left as it is, and this run's "
                       "changes are kept in memory only and cannot be saved");
            return false;
        }
        Log::Warning(std::string(kLogPrefix) + "could not read " + Quoted(path) + " either (" + why + ")");
    }
    Log::Error(std::string(kLogPrefix) + "no store file can be used at " + Quoted(path) +
               "; this run's changes are kept in memory only and cannot be saved");
    return false;
}

// Moves aside what lies where the file's journals go but cannot be one (a named pipe SQLite
// would wait on forever, a directory, a link). False when one of them stays in the way.
bool ClearStrayJournals(const std::string& path) {
    for (const std::string& stray : StoreFile::StrayJournals(path)) {
        std::string why;
        const std::optional<std::string> moved = StoreFile::MoveAside(stray, why);
        if (!moved) {
            Log::Error(std::string(kLogPrefix) + why);
            return false;
        }
        Log::Warning(std::string(kLogPrefix) + Quoted(stray) + " is not a journal of the store; it was moved to " +
                     Quoted(*moved));
    }
    return true;
}

// The file or its folder may not be written: the file stays as it is, what can be read of it is
// loaded, and every save is refused.
bool RunWithoutWriting(const std::string& path, const StoreFile::Access& access) {
    Store& s = S();
    Log::Error(std::string(kLogPrefix) + "cannot save to " + Quoted(path) + " for lack of permission (" + access.why +
               "); it is left as it is, and this run's changes are kept in memory only and not saved" +
               (access.readable ? "" : "; the store starts empty"));
    s.backing = PrefsBacking::NoPermission;
    s.savedOnDisk = StoreFile::Size(path) > 0;
    std::string why;
    if (access.readable && !LoadWithoutWriting(path, why)) {
        Log::Warning(std::string(kLogPrefix) + "could not read " + Quoted(path) + " either (" + why +
                     "); the store starts empty");
    }
    return false;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& filePath) {
    Close();
    Store& s = S();
    s.path = filePath;
    const std::string folder = std::filesystem::path(filePath).parent_path().string();
    if (!folder.empty() && !DataDirectory::EnsureExists(folder)) return RunInMemory(filePath, false);
    if (const StoreFile::Access access = StoreFile::CheckAccess(filePath); access.denied) {
        return RunWithoutWriting(filePath, access);
    }
    if (!ClearStrayJournals(filePath)) return RunInMemory(filePath, false);
    std::string why;
    OpenResult result = OpenFile(filePath, why);
    if (result == OpenResult::Damaged) {
        Log::Error(std::string(kLogPrefix) + Quoted(filePath) + " cannot be used as the preference store (" + why +
                   "); it is moved aside and the store starts empty");
        std::optional<std::string> moved = StoreFile::MoveAside(filePath, why);
        if (!moved) {
            Log::Error(std::string(kLogPrefix) + why);
            return RunInMemory(filePath, false);
        }
        Log::Warning(std::string(kLogPrefix) + "the unusable store was kept as " + Quoted(*moved));
        s.quarantinePath = *moved;
        why.clear();
        result = OpenFile(filePath, why);
    }
    if (result != OpenResult::Ok) {
        Log::Error(std::string(kLogPrefix) + "cannot open " + Quoted(filePath) + ": " + why);
        return RunInMemory(filePath, result == OpenResult::Failed);
    }
    s.backing = PrefsBacking::File;
    s.savedOnDisk = !s.values.empty();
    s.identity = StoreFile::Identify(filePath);
    return true;
}

void PlayerPrefs::Close() {
    Disconnect();
    Store& s = S();
    s.path.clear();
    s.quarantinePath.clear();
    s.backing = PrefsBacking::Memory;
    s.savedOnDisk = false;
    s.identity.reset();
    s.fileChanged = false;
    s.lastSaveFailed = false;
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
}

bool PlayerPrefs::IsOpen() { return S().db != nullptr; }

PrefsBacking PlayerPrefs::Backing() { return S().backing; }

bool PlayerPrefs::HasSaveOnDisk() { return S().savedOnDisk; }

bool PlayerPrefs::LastSaveFailed() { return S().lastSaveFailed; }

bool PlayerPrefs::FileChangedElsewhere() { return S().fileChanged; }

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

constexpr const char* kChangedElsewhere =
    " was deleted, replaced or written by another program since this game opened or last saved it; it is "
    "left as that program left it";

// Logs a save that did not happen; its changes stay pending.
bool SaveFailed(const std::string& what) {
    Store& s = S();
    Log::Error(std::string(kLogPrefix) + what + "; " + std::to_string(s.dirty.size()) + " change(s) stay pending");
    s.lastSaveFailed = true;
    return false;
}

// The file is no longer the one the store left: nothing more of this run goes near it.
void LeaveChangedFile() {
    Disconnect();
    S().fileChanged = true;
    S().savedOnDisk = false;
}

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
    if (s.dirty.empty() && !s.clearAll) {
        s.lastSaveFailed = false;
        return true;
    }
    if (!s.db) {
        if (s.backing == PrefsBacking::Memory) {
            // Never opened: a memory-only store by choice, so there is nothing to fail.
            s.dirty.clear();
            s.clearAll = false;
            return true;
        }
        const std::string reason = s.fileChanged ? Quoted(s.path) + kChangedElsewhere
                                   : s.backing == PrefsBacking::NoPermission
                                       ? "no permission to write " + Quoted(s.path)
                                   : s.savedOnDisk ? Quoted(s.path) + " could not be opened for saving"
                                                   : std::string("no file backs the store");
        return SaveFailed("not saved, " + reason);
    }
    if (const std::optional<StoreFile::Identity> now = StoreFile::Identify(s.path);
        !now || !s.identity || *now != *s.identity) {
        LeaveChangedFile();
        return SaveFailed("save to " + Quoted(s.path) + " refused: the file" + kChangedElsewhere);
    }
    int rc = Exec(s.db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = WriteChanges(s.db);
    if (rc == SQLITE_OK) rc = Exec(s.db, "COMMIT");
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK");
    // What the commit (or its rollback) left is the file as the store leaves it, provided it is
    // still the file at the path (one put there meanwhile never took this save) and, after a
    // rollback, of its size before (unless a journal is left to finish the rollback).
    const std::optional<StoreFile::Identity> after = StoreFile::Identify(s.path);
    const bool rolledBack = rc != SQLITE_OK && !StoreFile::Exists(s.path + "-journal");
    if (!after || !after->SameFile(*s.identity) || (rolledBack && after->size != s.identity->size)) {
        LeaveChangedFile();
        return SaveFailed("save to " + Quoted(s.path) + " failed: the file" + kChangedElsewhere);
    }
    s.identity = after;
    if (rc != SQLITE_OK) return SaveFailed("save to " + Quoted(s.path) + " failed: " + Describe(rc));
    s.dirty.clear();
    s.clearAll = false;
    s.savedOnDisk = true;
    s.lastSaveFailed = false;
    return true;
}

}  // namespace engine
