#pragma once
// One running copy of the game owns its data directory: an exclusive lock on the directory
// itself, held from start-up until the process ends (or Release). A second copy started on the
// same directory finds the lock taken and must leave every file alone; without the lock two
// copies would each load the same save and the later save would silently undo the earlier one.
//
// The lock is an advisory flock(2) lock on the directory: the kernel drops it when the process
// ends in any way, a crash or a kill included, so nothing stale ever keeps the game from
// starting; and no file in the directory can be deleted or replaced to take it away from its
// holder. A second copy learns which process holds it from the kernel's table of locks.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace engine {

class DataDirectoryLock {
public:
    enum class Result {
        Acquired,
        HeldElsewhere,  // another process holds the lock: touch nothing in the directory
        NoFolder,       // the directory does not exist and cannot be made: there is nothing to share
        Unavailable     // the directory could not be opened or locked (for example one that may
                        // not be read); nothing else is known to hold it
    };

    // The kernel's table of locks (proc(5)).
    static constexpr const char* kLockTable = "/proc/locks";

    DataDirectoryLock() = default;
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Takes the lock of `directory` without waiting, making the directory first when it is
    // missing. Any lock held by this object is released first. `why` says what went wrong for
    // the other results; nothing is logged.
    Result Acquire(const std::string& directory, std::string& why);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

    // The process that holds the lock of `directory`; 0 when none can be found (nobody holds it,
    // or the holder is not visible from here). Reads only, so a second copy may ask it.
    static long HolderProcessId(const std::string& directory);
    // The holder of the exclusive flock(2) lock on the file `device`:`inode` in `lockTable`, a
    // text in the form of /proc/locks; 0 when it names none.
    static long HolderIn(std::string_view lockTable, dev_t device, ino_t inode);

private:
    int fd_ = -1;
};

}  // namespace engine
