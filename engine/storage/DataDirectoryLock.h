#pragma once
// One running copy of the game owns its data directory: an exclusive lock on a lock file in the
// directory, held from start-up until the process ends (or Release). A second copy started on
// the same directory finds the lock taken and must leave every file alone; without the lock two
// copies would each load the same save and the later save would silently undo the earlier one.
//
// The lock is an advisory flock(2) lock: the kernel drops it when the process ends in any way,
// a crash or a kill included, so a stale lock file never keeps the game from starting. The
// holder writes its process id into the file so that the second copy can say which one it is.
#include <string>

namespace engine {

class DataDirectoryLock {
public:
    enum class Result {
        Acquired,
        HeldElsewhere,  // another process holds the lock: touch nothing in the directory
        NoFolder,       // the directory does not exist and cannot be made: there is nothing to share
        Unavailable     // no lock file could be made or locked (for example in a folder that may
                        // not be written); nothing else is known to hold it
    };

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

    // The process id written in the lock file of `directory` by its holder; 0 when none can be
    // read. Reads only, so a second copy may ask it.
    static long HolderProcessId(const std::string& directory);

private:
    int fd_ = -1;
};

}  // namespace engine
