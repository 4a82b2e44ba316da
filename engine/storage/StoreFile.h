#pragma once
// The preference store's file as the file system sees it: what lies at its path, whether this
// process may use it, and moving a damaged one aside. PlayerPrefs does the database side.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class StoreFile {
public:
    enum class Shape { Missing, Empty, Database, Foreign };

    // Whether the process may read and write the file and create and remove the rollback
    // journal beside it.
    struct Access {
        bool denied = false;
        bool readable = false;  // when denied: the file exists and may be read
        std::string why;        // when denied
    };

    // Something (a dangling link included) lies at `path`.
    static bool Exists(const std::string& path);
    // Size in bytes; 0 when there is no file.
    static std::uintmax_t Size(const std::string& path);

    // Judged by the first bytes, before SQLite sees the file: SQLite would drop a journal lying
    // beside a foreign file before noticing that the file is not a database, and everything
    // moved aside is kept whole. `why` is set for Foreign (unreadable files included).
    static Shape Inspect(const std::string& path, std::string& why);

    // Checked before SQLite opens the file, because SQLite falls back to reading a file it may
    // not write, and a file it may not read looks like damage. A missing permission and a
    // read-only file system both count as denied.
    static Access CheckAccess(const std::string& path);

    // Renames the file and its journal siblings to "<path>.corrupt-YYYYMMDD-HHMMSS[-N]", never
    // over an existing file. Returns the new name of the file, or nothing (with `why` set) when
    // it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path, std::string& why);
};

}  // namespace engine
