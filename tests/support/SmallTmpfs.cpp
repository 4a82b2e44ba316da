/*
 * Gives a test a tiny file system whose space or file count can really run out. The constructor
 * moves the process to private mounts once, then mounts a tmpfs on the object's path; if either
 * step fails, the reason is kept and nothing is mounted. The fill methods use up bytes or files,
 * and Unfill deletes what they created.
 */
#include "tests/support/SmallTmpfs.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace testsupport {

namespace {

constexpr const char* kFiller = ".filler";
constexpr const char* kFillerFilePrefix = ".filler-";

// Once per process: a mount namespace of its own whose mounts are seen nowhere else. Empty when
// it has one, else why not.
const std::string& PrivateMounts() {
    static const std::string why = [] {
        if (unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace of its own: ") + std::strerror(errno);
        // A new namespace still passes mounts on where they are shared, so they are all made
        // private.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("cannot make its mounts private: ") + std::strerror(errno);
        }
        return std::string();
    }();
    return why;
}

}  // namespace

SmallTmpfs::SmallTmpfs(std::size_t bytes, std::size_t inodes) {
    why_ = PrivateMounts();
    if (!why_.empty()) {
        why_ = "the test process cannot mount a small tmpfs (" + why_ + ")";
        return;
    }
    std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (inodes > 0) options += ",nr_inodes=" + std::to_string(inodes);
    if (mount("tmpfs", Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        why_ = "the test process cannot mount a small tmpfs: " + std::string(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallTmpfs::~SmallTmpfs() {
    if (mounted_) umount2(Path().c_str(), MNT_DETACH);
}

std::size_t SmallTmpfs::BytesLeft() const {
    struct statvfs st {};
    if (statvfs(Path().c_str(), &st) != 0) return 0;
    return static_cast<std::size_t>(st.f_bavail) * st.f_frsize;
}

// Space goes in whole pages, so fewer bytes may remain than asked. With 4096-byte pages, 12288
// free and 5000 wanted, the writes of 4096 and 3192 leave 4096.
bool SmallTmpfs::FillLeaving(std::size_t bytesLeft) {
    const int fd = open(File(kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> zeros(4096, 0);
    bool full = false;
    while (!full && BytesLeft() > bytesLeft) {
        const std::size_t chunk = std::min(zeros.size(), BytesLeft() - bytesLeft);
        full = write(fd, zeros.data(), chunk) <= 0;
    }
    close(fd);
    return BytesLeft() <= bytesLeft;
}

bool SmallTmpfs::UseUpFiles() {
    for (;;) {
        const std::string name = File(kFillerFilePrefix + std::to_string(fillers_));
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only running out of space or inodes counts as success.
        if (fd < 0) return errno == ENOSPC;
        close(fd);
        ++fillers_;
    }
}

void SmallTmpfs::Unfill() {
    std::error_code ec;
    std::filesystem::remove(File(kFiller), ec);
    // The counter is one past the last file's number: 3 removes files 2, 1 and 0.
    for (; fillers_ > 0; --fillers_) std::filesystem::remove(File(kFillerFilePrefix + std::to_string(fillers_ - 1)), ec);
}

}  // namespace testsupport
