/*
 * Stores and reads whole files in one folder. Has, Write and Read all turn a name into a path
 * through PathOf, whose empty result means refusal, so the name rules sit in one place. Write goes
 * through a partial file, a sync and a rename, in that order, while Read looks only at the final
 * name. The object holds just the folder's path and takes no lock, so writes of the same name must
 * not overlap: they would share one partial file.
 */
#include "engine/storage/FileCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PrintableText.h"

namespace engine {

namespace {

constexpr const char* kLogPrefix = "File cache: ";

// Describes the current errno, so it has to run before any other call that may change it.
std::string Reason() { return std::strerror(errno); }

// Writes every byte, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
        // other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a rename inside `directory` survive a power cut. Failing it loses nothing that has not
// been written already, so it is not an error.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileCache::IsPlainName(std::string_view name) {
    // A NUL byte is refused because the system calls stop at it: a name of "a", NUL, "b" would
    // open "a".
    return !name.empty() && name != "." && name != ".." && !name.ends_with(kPartialSuffix) &&
           name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string FileCache::PathOf(std::string_view name) const {
    if (directory_.empty() || !IsPlainName(name)) return {};
    return directory_ + "/" + std::string(name);
}

bool FileCache::Has(std::string_view name) const {
    const std::string path = PathOf(name);
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileCache::Write(std::string_view name, std::string_view bytes) const {
    const std::string path = PathOf(name);
    if (path.empty()) {
        Log::Error(std::string(kLogPrefix) + "no file " + PrintableText::Quoted(name) + " can be written in " +
                   PrintableText::Quoted(directory_));
        return false;
    }
    if (!DataDirectory::EnsureExists(directory_)) return false;
    const std::string partial = path + kPartialSuffix;
    // O_TRUNC discards what an interrupted write left behind, and O_NOFOLLOW makes the open fail
    // if the partial name is a symbolic link.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        Log::Error(std::string(kLogPrefix) + "cannot write " + PrintableText::Quoted(partial) + ": " + Reason());
        return false;
    }
    // The bytes must be on disk before the rename; otherwise a power cut could leave the new name
    // pointing at missing data.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    const std::string why = written ? std::string() : Reason();
    const bool closed = ::close(fd) == 0;
    // The rename runs only if writing and closing both succeeded. An empty `why` below therefore
    // means that close or rename failed, and errno is read then.
    if (!written || !closed || ::rename(partial.c_str(), path.c_str()) != 0) {
        Log::Error(std::string(kLogPrefix) + "cannot replace " + PrintableText::Quoted(path) + ": " +
                   (why.empty() ? Reason() : why));
        ::unlink(partial.c_str());
        return false;
    }
    SyncDirectory(directory_);
    return true;
}

std::optional<std::string> FileCache::Read(std::string_view name, std::size_t maxBytes) const {
    const std::string path = PathOf(name);
    if (path.empty()) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged.
        if (errno != ENOENT) Log::Warning(std::string(kLogPrefix) + "cannot read " + PrintableText::Quoted(path) + ": " + Reason());
        return std::nullopt;
    }
    std::string problem;
    std::string data;
    struct stat st {};
    // Asks about the open descriptor, not the path, so the check and the reads concern the same
    // file even if another is renamed over it.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) problem = "is not a plain file";
    // Read to the end rather than to the size seen: the file may change meanwhile.
    for (char buffer[64 * 1024]; problem.empty();) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // An interrupted read leaves `problem` empty, so the loop tries again.
            if (errno != EINTR) problem = "cannot be read: " + Reason();
        } else if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            // Tested before appending, so `data` never grows past the cap; a file of exactly
            // `maxBytes` is accepted.
            problem = "is longer than " + std::to_string(maxBytes) + " bytes";
        } else {
            data.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (!problem.empty()) {
        Log::Warning(std::string(kLogPrefix) + PrintableText::Quoted(path) + " " + problem);
        return std::nullopt;
    }
    return data;
}

}  // namespace engine
