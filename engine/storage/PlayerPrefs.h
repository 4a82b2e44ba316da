#pragma once
// The preference store: a typed key-value store (integers, floats, strings) kept in an SQLite
// database file in the data directory.
//
// Reads and writes work on an in-memory copy; nothing reaches the file until `Save`, which
// commits every pending change in one transaction, so a crash in the middle of a save leaves
// either the old or the new values, never a mix of half-written rows.
//
// Opening a file that is missing starts an empty store. A file that cannot be read as our
// database (corrupt, not a database, wrong schema) is reported in the log, renamed aside (never
// deleted), and the store starts empty on a fresh file. A failed commit is reported in the log,
// the pending changes stay in memory, and the file keeps the last good save.
//
// A value has one type: GetInt of a key stored as a string or float returns the default.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // Opens (or creates) the store at `filePath`. Any store already open is closed first,
    // discarding its unsaved changes. Returns false only when no store could be opened at all
    // (for example the folder cannot be created); the store then works in memory only.
    static bool Open(const std::string& filePath);
    // Closes the store; unsaved changes are dropped (nothing is saved on quit).
    static void Close();
    // True while a database file backs the store.
    static bool IsOpen();
    // The file that backs the store (empty when none).
    static const std::string& FilePath();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits every change since the last successful Save in one transaction.
    // Returns false (and logs an error) when the commit failed; the changes stay pending.
    // A store that was never opened lives in memory by choice: Save then just marks the
    // changes saved. After an Open that found no usable file, Save returns false.
    static bool Save();

    // Number of keys with changes not yet saved (tests, diagnostics).
    static int PendingChangeCount();
    // Path that the last recovery moved a damaged file to (empty when none happened).
    static const std::string& LastQuarantinePath();
};

}  // namespace engine
