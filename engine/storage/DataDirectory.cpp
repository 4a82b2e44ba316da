#include "engine/storage/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kXdgDataHomeVariable = "XDG_DATA_HOME";
constexpr const char* kHomeVariable = "HOME";
constexpr const char* kHomeDataSubpath = ".local/share";
constexpr const char* kLogPrefix = "DataDirectory: ";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
}  // namespace

std::string DataDirectory::Resolve(const std::string& explicitPath) {
    namespace fs = std::filesystem;
    if (!explicitPath.empty()) return explicitPath;
    if (std::string dir = Environment(kOverrideVariable); !dir.empty()) return dir;
    if (std::string xdg = Environment(kXdgDataHomeVariable); !xdg.empty() && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / kAppFolderName).string();
    }
    // Without a home folder there is no sensible per-user place: fall back to the working folder.
    const std::string home = Environment(kHomeVariable);
    return ((home.empty() ? fs::path(".") : fs::path(home) / kHomeDataSubpath) / kAppFolderName).string();
}

bool DataDirectory::EnsureExists(const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(directory, ec);
    std::error_code statError;
    if (fs::is_directory(directory, statError)) return true;
    Log::Error(std::string(kLogPrefix) + "cannot create data directory '" + directory + "': " +
               (ec ? ec.message() : std::string("a file is in the way")));
    return false;
}

std::string DataDirectory::StoreFilePath(const std::string& directory) {
    return (std::filesystem::path(directory) / kStoreFileName).string();
}

}  // namespace engine
