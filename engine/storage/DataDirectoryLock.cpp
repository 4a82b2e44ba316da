/*
 * Locks a directory through an open descriptor and finds a lock's holder by reading the kernel's
 * lock table. Acquire keeps the descriptor in fd_, and the lock lasts as long as that stays open;
 * Release and the destructor close it. HolderProcessId needs no lock of its own: it turns the
 * directory into a device and inode pair, which HolderIn looks for in the table's text.
 */
#include "engine/storage/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/storage/PrintableText.h"

namespace engine {

namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// The words are views into `line`, so the text behind it must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

// Succeeds only when the whole text is a number in `base`: "fd" in base 16 gives 253, while "12x"
// and "" fail.
template <class T>
bool ParseNumber(std::string_view text, T& value, int base) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "major:minor:inode" as the table writes it: the device numbers in hexadecimal, the inode in
// decimal.
bool NamesFile(std::string_view word, dev_t device, ino_t inode) {
    const std::size_t first = word.find(':');
    // Passes npos on instead of searching from npos + 1, which wraps round to 0 and would find a
    // colon from the start.
    const std::size_t second = first == std::string_view::npos ? first : word.find(':', first + 1);
    if (second == std::string_view::npos) return false;
    unsigned int deviceMajor = 0, deviceMinor = 0;
    unsigned long long number = 0;
    return ParseNumber(word.substr(0, first), deviceMajor, 16) &&
           ParseNumber(word.substr(first + 1, second - first - 1), deviceMinor, 16) &&
           ParseNumber(word.substr(second + 1), number, 10) && deviceMajor == major(device) &&
           deviceMinor == minor(device) && number == inode;
}

}  // namespace

DataDirectoryLock::~DataDirectoryLock() { Release(); }

DataDirectoryLock::Result DataDirectoryLock::Acquire(const std::string& directory, std::string& why) {
    // flock ties a lock to one opening of the directory, so locking the same directory again would
    // clash with this object's own lock. It also means that a failed Acquire leaves nothing held.
    Release();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (!std::filesystem::is_directory(directory, ec)) {
        why = "no folder " + PrintableText::Quoted(directory);
        return Result::NoFolder;
    }
    // O_CLOEXEC keeps a program started through exec from inheriting the descriptor and holding
    // the lock after this process has ended.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open the folder " + PrintableText::Quoted(directory) + " to lock it: " + ErrnoText(errno);
        return Result::Unavailable;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            why = "the folder " + PrintableText::Quoted(directory) + " is locked by another process";
            return Result::HeldElsewhere;
        }
        why = "cannot lock the folder " + PrintableText::Quoted(directory) + ": " + ErrnoText(error);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Acquired;
}

void DataDirectoryLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor of the open directory drops the lock
    // Makes a second Release, such as the destructor's, do nothing rather than close a descriptor
    // number that may have been reused.
    fd_ = -1;
}

long DataDirectoryLock::HolderProcessId(const std::string& directory) {
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0) return 0;
    std::ifstream table(kLockTable);
    // A table that cannot be opened reads as empty text, for which HolderIn gives 0.
    const std::string text{std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()};
    return HolderIn(text, st.st_dev, st.st_ino);
}

long DataDirectoryLock::HolderIn(std::string_view lockTable, dev_t device, ino_t inode) {
    // "1: FLOCK  ADVISORY  WRITE 4321 fd:00:1234 0 EOF"; a process waiting for a lock has "->"
    // after the number, and holds nothing.
    while (!lockTable.empty()) {
        const std::size_t end = std::min(lockTable.find('\n'), lockTable.size());
        const std::vector<std::string_view> w = Words(lockTable.substr(0, end));
        // A last line without a newline has `end` equal to the size, and removing one more than
        // that would be undefined.
        lockTable.remove_prefix(std::min(end + 1, lockTable.size()));
        long pid = 0;
        // In the sample line w[4] is "4321" and w[5] is "fd:00:1234", that is device 253:0, inode
        // 1234. A waiting process's "->" lands in w[1], so its line fails the first comparison.
        if (w.size() >= 6 && w[1] == "FLOCK" && w[3] == "WRITE" && ParseNumber(w[4], pid, 10) && pid > 0 &&
            NamesFile(w[5], device, inode)) {
            return pid;
        }
    }
    return 0;
}

}  // namespace engine
