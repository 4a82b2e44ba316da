#pragma once
// The preference store: a typed key-value store (integers, floats, strings) kept in an SQLite
// database file in the data directory.
//
// Reads and writes work on an in-memory copy; nothing reaches the file until `Save`, which
// commits every pending change in one transaction, so a crash in the middle of a save leaves
// either the old or the new values, never a mix of half-written rows.
//
// Opening a file that is missing starts an empty store; an empty file does too, with a warning.
// A file that cannot be used as our database (corrupt, not a database, wrong schema, a header
// this SQLite will not write to, not a regular file at all) is reported in the log, renamed aside
// (never deleted), and the store starts empty on a fresh file: a file is checked by opening it,
// checking its integrity, loading it and taking a first write, and failing any of these counts
// as damage. Some things are not damage and leave the file where it is: missing permission to
// read or write the file or its folder, and a busy lock, a full disk, an I/O error or a journal
// that cannot be made; the store then keeps what it can read of the file in memory and every
// save fails. Something that lies where a journal goes but is no regular file is moved aside.
// A failed commit is reported in the log, the pending changes stay in memory, and the file keeps
// the last good save.
//
// The store writes only to the file it opened, as it left it: before each save it checks that
// the file at its path is the same file, of the same size and modification time as after its
// last open or save. A file deleted, replaced, truncated or written by another program meanwhile
// is left as that program left it, and this save and every later one of the run fail.
//
// A value has one type: GetInt of a key stored as a string or float returns the default.
#include <string>
#include <string_view>

namespace engine {

// What backs the preference store.
enum class PrefsBacking {
    Memory,       // never opened: memory only by choice, and saves succeed
    File,         // a database file
    Unavailable,  // Open found no file it could save to (what it could read is kept); saves fail
    NoPermission  // the file or its folder may not be read or written; left alone, saves refused
};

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
    static PrefsBacking Backing();
    // The file the last Open was given, whatever came of it (empty when closed).
    static const std::string& FilePath();
    // True when the store's file holds an earlier save that is kept as it is: the file had data
    // when opened (and was not moved aside) or a save has been committed to it since, and no
    // other program has changed it since (FileChangedElsewhere).
    static bool HasSaveOnDisk();
    // True when the last Save that had changes to commit failed: they (and any made since) are
    // still pending. A later successful Save commits them and clears it.
    static bool LastSaveFailed();
    // True when a Save found the file deleted, replaced or written by another program since the
    // store opened or last saved it.
    static bool FileChangedElsewhere();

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
    // changes saved. After an Open that found no usable file, or no permission to write it,
    // Save returns false.
    static bool Save();

    // Number of keys with changes not yet saved (tests, diagnostics).
    static int PendingChangeCount();
    // Path that the last recovery moved a damaged file to (empty when none happened).
    static const std::string& LastQuarantinePath();
};

}  // namespace engine
