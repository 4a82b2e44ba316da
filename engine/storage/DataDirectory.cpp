/*
 * Works out the data directory from a given path or the environment, creates it on request and
 * names the store file inside it. Resolve and StoreFilePath only compute paths; EnsureExists alone
 * touches the disk, so it has to succeed before the store file can be created there. Nothing is
 * cached: a later Resolve reads the environment again.
 */
#include "engine/storage/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PrintableText.h"

namespace engine {

namespace {
constexpr const char* kHomeDataSubpath = ".local/share";
constexpr const char* kLogPrefix = "DataDirectory: ";

// getenv gives null for an unset variable, which must not reach the std::string constructor; unset
// and empty both come back as "".
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
}  // namespace

std::optional<std::string> DataDirectory::Resolve(const std::string& explicitPath) {
    namespace fs = std::filesystem;
    if (!explicitPath.empty()) return explicitPath;
    // Taken as it stands: no application folder is added, and a relative path is accepted.
    if (std::string dir = Environment(kOverrideVariable); !dir.empty()) return dir;
    if (std::string xdg = Environment(kXdgDataHomeVariable); !xdg.empty() && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / kAppFolderName).string();
    }
    // A relative home would put the saves wherever the game happens to be started.
    const std::string home = Environment(kHomeVariable);
    if (home.empty() || !fs::path(home).is_absolute()) return std::nullopt;
    return (fs::path(home) / kHomeDataSubpath / kAppFolderName).string();
}

bool DataDirectory::EnsureExists(const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(directory, ec);
    std::error_code statError;
    // This check decides, not the return value of create_directories, which is also false when the
    // directory already existed.
    if (fs::is_directory(directory, statError)) return true;
    Log::Error(std::string(kLogPrefix) + "cannot create data directory " + PrintableText::Quoted(directory) + ": " +
               (ec ? ec.message() : std::string("a file is in the way")));
    return false;
}

std::string DataDirectory::StoreFilePath(const std::string& directory) {
    return (std::filesystem::path(directory) / kStoreFileName).string();
}

}  // namespace engine
