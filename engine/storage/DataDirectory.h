#pragma once
// Where the game keeps its files: one data directory per user.
//
// Resolution order: an explicit path (from the command line) wins, then $OVERTAKE_DATA_DIR,
// then $XDG_DATA_HOME/overtake, then $HOME/.local/share/overtake. Empty variables count as
// unset, and a relative $XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
// Without a home folder the fallback is ./overtake.
#include <string>

namespace engine {

class DataDirectory {
public:
    static constexpr const char* kOverrideVariable = "OVERTAKE_DATA_DIR";
    static constexpr const char* kAppFolderName = "overtake";
    static constexpr const char* kStoreFileName = "prefs.sqlite3";

    // The data directory to use; `explicitPath` (empty when not given) wins over the environment.
    static std::string Resolve(const std::string& explicitPath = {});
    // Creates `directory` and any missing parents. Returns false (and logs an error) when it
    // does not exist as a directory afterwards.
    static bool EnsureExists(const std::string& directory);
    // The preference store's file inside `directory`.
    static std::string StoreFilePath(const std::string& directory);
};

}  // namespace engine
