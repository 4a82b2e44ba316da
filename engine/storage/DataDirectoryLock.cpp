#include "engine/storage/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/storage/DataDirectory.h"
#include "engine/storage/PrintableText.h"

namespace engine {

namespace {
constexpr mode_t kLockFileMode = 0644;

std::string ErrnoText(int error) { return std::generic_category().message(error); }
}  // namespace

DataDirectoryLock::~DataDirectoryLock() { Release(); }

DataDirectoryLock::Result DataDirectoryLock::Acquire(const std::string& directory, std::string& why) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (!std::filesystem::is_directory(directory, ec)) {
        why = "no folder " + PrintableText::Quoted(directory);
        return Result::NoFolder;
    }
    const std::string path = DataDirectory::LockFilePath(directory);
    // O_RDONLY is enough to lock; it serves a lock file that exists in a folder we may not write.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kLockFileMode);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        why = "cannot open the lock file " + PrintableText::Quoted(path) + ": " + ErrnoText(errno);
        return Result::Unavailable;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            why = "the lock file " + PrintableText::Quoted(path) + " is held by another process";
            return Result::HeldElsewhere;
        }
        why = "cannot lock " + PrintableText::Quoted(path) + ": " + ErrnoText(error);
        return Result::Unavailable;
    }
    fd_ = fd;
    // The process id is only a courtesy for the message of a second copy; failing to write it
    // changes nothing about the lock.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
    }
    return Result::Acquired;
}

void DataDirectoryLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor of the open file drops the lock
    fd_ = -1;
}

long DataDirectoryLock::HolderProcessId(const std::string& directory) {
    const std::string path = DataDirectory::LockFilePath(directory);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return 0;
    char buffer[32];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0) return 0;
    std::string_view text(buffer, static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    long pid = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (ec != std::errc() || end != text.data() + text.size() || pid <= 0) return 0;
    return pid;
}

}  // namespace engine
