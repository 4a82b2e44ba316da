/*
 * Looks at the database file through plain system calls, without SQLite, and keeps no state, so an
 * answer holds only for the moment it was taken. Inspect and CheckAccess open the file with the
 * same flags and close it again before they return; Identify and StrayJournals only ask for its
 * status. MoveAside renames the file first and its journals after it, all under one new base name,
 * using Exists and RenameNoReplace to find a free one.
 */
#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/storage/PrintableText.h"

namespace engine {

namespace {

constexpr const char* kQuarantineTag = ".corrupt-";
// SQLite finds these files by adding the suffix to the database's name, so MoveAside keeps the
// suffix at the end of the new name and the moved set still belongs together.
constexpr const char* kSiblingSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr int kMaxQuarantineAttempts = 1000;
// Must stay an array, not a pointer: Inspect uses its sizeof as the number of bytes to read and
// compare.
constexpr char kDatabaseMagic[] = "SQLite format 3";  // the first 16 bytes, with the terminating NUL

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// ENOENT is left out on purpose: a file that does not exist yet is not denied, and CheckAccess
// goes on to test its folder.
bool IsPermissionError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// What a file that is not a regular one is, for the messages.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a file";
}

// Opening never waits (on a named pipe without a writer) and never takes a terminal.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// Returns 0, or -1 with the reason in errno. The fallback sets EEXIST itself, so callers see a
// taken name the same way on every file system.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the no-replace flag: check, then rename.
    if (StoreFile::Exists(to)) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace

bool StoreFile::Exists(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself; following it would report a dangling link as
    // absent, and its name as free.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::uintmax_t StoreFile::Size(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // On failure file_size returns the largest uintmax_t, which would read as an enormous file, so
    // an error becomes 0.
    return ec ? 0 : size;
}

StoreFile::Shape StoreFile::Inspect(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    // open follows links, so a dangling link is Missing here although Exists reports it.
    if (fd < 0 && errno == ENOENT) return Shape::Missing;
    struct stat st {};
    // Asks the open descriptor rather than the path, so the file judged is the same one that is
    // read below.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = std::string("not a regular file: ") + KindOf(st.st_mode);
        return Shape::Foreign;
    }
    char header[sizeof kDatabaseMagic];
    const ssize_t n = fd < 0 ? -1 : ::read(fd, header, sizeof header);
    // Saved before close can overwrite it. After a failed open nothing else has run in between, so
    // this line serves open and read errors alike.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (n < 0) {
        why = "cannot be read: " + ErrnoText(error);
        return Shape::Foreign;
    }
    if (n == 0) return Shape::Empty;
    // A file shorter than the header is Foreign too: 10 bytes cannot be a database, even if they
    // match so far.
    if (n < static_cast<ssize_t>(sizeof header) || std::memcmp(header, kDatabaseMagic, sizeof header) != 0) {
        why = "not a database file";
        return Shape::Foreign;
    }
    return Shape::Database;
}

StoreFile::Access StoreFile::CheckAccess(const std::string& path) {
    Access access;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return access;
    // Tries the real open instead of reading permission bits. Without O_CREAT or O_TRUNC it
    // neither makes a missing file nor changes an existing one.
    const int fd = ::open(path.c_str(), O_RDWR | kOpenFlags);
    const int openError = errno;
    if (fd >= 0) ::close(fd);
    if (fd < 0 && IsPermissionError(openError)) {
        access.denied = true;
        // The read-write open fails the same way whether reading or only writing is forbidden; a
        // second, read-only open tells the two apart.
        const int readFd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
        const int readError = errno;
        access.readable = readFd >= 0;
        if (readFd >= 0) ::close(readFd);
        access.why = access.readable ? "the file may not be written: " + ErrnoText(openError)
                                     : "the file may not be read: " + ErrnoText(readError);
        return access;
    }
    // SQLite creates its rollback journal beside the file at every save.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // Creating and removing a journal needs both write and search permission on the folder.
    // AT_EACCESS tests the effective user, as open does. A bare name such as "prefs.db" has no
    // parent path, so "." is tested.
    if (faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
        IsPermissionError(errno)) {
        access.denied = true;
        // The descriptor is closed by now, but its number still tells that the open worked; for a
        // missing file this is false.
        access.readable = fd >= 0;
        access.why = "its folder may not be written: " + ErrnoText(errno);
    }
    return access;
}

std::optional<StoreFile::Identity> StoreFile::Identify(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

std::vector<std::string> StoreFile::StrayJournals(const std::string& path) {
    std::vector<std::string> strays;
    for (const char* suffix : kSiblingSuffixes) {
        const std::string sibling = path + suffix;
        struct stat st {};
        // A link is a stray too: SQLite refuses to follow one to its journal.
        if (::lstat(sibling.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) strays.push_back(sibling);
    }
    return strays;
}

std::optional<std::string> StoreFile::MoveAside(const std::string& path, std::string& why) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The stamp counts whole seconds, so a second move within the same second finds the name taken
    // and gets "-2", the next "-3".
    const std::string base = path + kQuarantineTag + stamp;
    for (int n = 1; n <= kMaxQuarantineAttempts; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = Exists(target);
        // A leftover journal alone also rules a name out, since SQLite would pair it with the file
        // moved there.
        for (const char* suffix : kSiblingSuffixes) taken = taken || Exists(target + suffix);
        if (taken) continue;
        if (RenameNoReplace(path, target) != 0) {
            // Something took the name after the check above; the next number is tried instead of
            // failing.
            if (errno == EEXIST) continue;
            why = "cannot move " + PrintableText::Quoted(path) + " aside: " + ErrnoText(errno);
            return std::nullopt;
        }
        // A journal left beside the fresh file would be taken for its own, so it must go too.
        for (const char* suffix : kSiblingSuffixes) {
            if (Exists(path + suffix) && RenameNoReplace(path + suffix, target + suffix) != 0) {
                why = "cannot move " + PrintableText::Quoted(path + suffix) + " aside: " + ErrnoText(errno);
                return std::nullopt;
            }
        }
        return target;
    }
    why = "no free name to move " + PrintableText::Quoted(path) + " aside";
    return std::nullopt;
}

}  // namespace engine
