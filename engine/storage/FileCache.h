#pragma once
// Whole files kept in one folder (the data directory: Application::persistentDataPath), each
// replaced at once: a write goes to "<name>.partial" beside the file, reaches the disk, and is
// then renamed over the file. A write cut off at any point, the process killed included, leaves
// the file as it was before (or absent, if there was none), never half written; the next write
// reuses the partial name, so nothing is left to pile up. Files are read back whole, so they
// outlive the run.
//
// Names are plain file names (no folders, not "." or "..", not ending in ".partial"); anything
// else is refused, so no name can reach outside the folder or into a write in progress.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileCache {
public:
    static constexpr const char* kPartialSuffix = ".partial";
    // What Read takes when the caller gives no cap.
    static constexpr std::size_t kDefaultMaxBytes = 16u * 1024u * 1024u;

    // The folder the files live in; empty: no folder (every write fails, nothing is found).
    explicit FileCache(std::string directory) : directory_(std::move(directory)) {}
    const std::string& directory() const { return directory_; }

    static bool IsPlainName(std::string_view name);
    // The path of `name` in the folder; empty when the name is refused or there is no folder.
    std::string PathOf(std::string_view name) const;

    // Whether a file `name` is there.
    bool Has(std::string_view name) const;
    // Replaces the file `name` with `bytes` (making the folder when missing). False, with the
    // reason logged, when it could not: the old file is then as it was.
    bool Write(std::string_view name, std::string_view bytes) const;
    // Every byte of the file `name`; nothing when it is missing, unreadable, not a plain file or
    // longer than `maxBytes` (those last three are logged).
    std::optional<std::string> Read(std::string_view name, std::size_t maxBytes = kDefaultMaxBytes) const;

private:
    std::string directory_;
};

}  // namespace engine
