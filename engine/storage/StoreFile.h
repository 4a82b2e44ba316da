#pragma once
// The preference store's file as the file system sees it: what lies at its path, whether this
// process may use it, whether it is still the file the store last left, and moving a damaged one
// aside. PlayerPrefs does the database side.
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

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

    // Which file lies at a path and as what it was left: another program that deletes, replaces,
    // truncates or writes the file changes one of these.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::timespec modified{};
        bool SameFile(const Identity& other) const { return device == other.device && inode == other.inode; }
        bool operator==(const Identity& other) const {
            return SameFile(other) && size == other.size && modified.tv_sec == other.modified.tv_sec &&
                   modified.tv_nsec == other.modified.tv_nsec;
        }
    };

    // Something (a dangling link included) lies at `path`.
    static bool Exists(const std::string& path);
    // Size in bytes; 0 when there is no file.
    static std::uintmax_t Size(const std::string& path);

    // Judged by the first bytes, before SQLite sees the file: SQLite would drop a journal lying
    // beside a foreign file before noticing that the file is not a database, and everything
    // moved aside is kept whole. Anything but a regular file (a directory, a named pipe, a
    // device) is Foreign, and is found so without waiting on it. `why` is set for Foreign
    // (unreadable files included).
    static Shape Inspect(const std::string& path, std::string& why);

    // Checked before SQLite opens the file, because SQLite falls back to reading a file it may
    // not write, and a file it may not read looks like damage. A missing permission and a
    // read-only file system both count as denied. Something at `path` that is not a regular
    // file is left to Inspect.
    static Access CheckAccess(const std::string& path);

    // The regular file at `path` (links followed); nothing when there is none.
    static std::optional<Identity> Identify(const std::string& path);

    // The places of the journals beside the file ("-journal", "-wal", "-shm") where something
    // other than a regular file lies. SQLite would wait forever on a named pipe there, or fail
    // every save on a directory; none of them can be a journal of the file.
    static std::vector<std::string> StrayJournals(const std::string& path);

    // Renames the file and its journal siblings to "<path>.corrupt-YYYYMMDD-HHMMSS[-N]", never
    // over an existing file. Returns the new name of the file, or nothing (with `why` set) when
    // it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path, std::string& why);
};

}  // namespace engine
