#pragma once
// Where the game keeps its files: one data directory per user.
//
// Resolution order: an explicit path (from the command line) wins, then $OVERTAKE_DATA_DIR,
// then $XDG_DATA_HOME/overtake, then $HOME/.local/share/overtake. Empty variables count as
// unset, and a relative $XDG_DATA_HOME is ignored, as the XDG base directory rules ask (a
// relative $HOME too).
// Without any of them there is no per-user place: Resolve gives nothing rather than guess one
// (the working folder could be anywhere), and the caller asks for an explicit path.
#include <optional>
#include <string>

namespace engine {

class DataDirectory {
public:
    static constexpr const char* kOverrideVariable = "OVERTAKE_DATA_DIR";
    static constexpr const char* kXdgDataHomeVariable = "XDG_DATA_HOME";
    static constexpr const char* kHomeVariable = "HOME";
    static constexpr const char* kAppFolderName = "overtake";
    static constexpr const char* kStoreFileName = "prefs.sqlite3";

    // The data directory to use; `explicitPath` (empty when not given) wins over the environment.
    // Nothing when neither a path nor any of the variables gives one.
    static std::optional<std::string> Resolve(const std::string& explicitPath = {});
    // Creates `directory` and any missing parents. Returns false (and logs an error) when it
    // does not exist as a directory afterwards.
    static bool EnsureExists(const std::string& directory);
    // The preference store's file inside `directory`.
    static std::string StoreFilePath(const std::string& directory);
};

}  // namespace engine
