#pragma once
// A small tmpfs for one test: a disk that fills up for real. It is mounted in a mount namespace
// of the test process's own, so no other process sees it (games the test starts inherit it) and
// it goes away with the process whatever happens. Mounting needs the right to (root, as in CI);
// where the test process lacks it, Available() is false and Why() says why, so the test skips.
#include <cstddef>
#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

class SmallTmpfs {
public:
    // `inodes` 0: tmpfs's own default.
    explicit SmallTmpfs(std::size_t bytes, std::size_t inodes = 0);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Available() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::string& Path() const { return mountPoint_.Path(); }
    std::string File(const std::string& name) const { return mountPoint_.File(name); }

    // Bytes that files may still take.
    std::size_t BytesLeft() const;
    // Writes a filler file until at most `bytesLeft` are left (0: until the disk is full).
    bool FillLeaving(std::size_t bytesLeft);
    // Makes empty files until no more can be made: no room for one more file, however small.
    bool UseUpFiles();
    // Removes what FillLeaving and UseUpFiles made.
    void Unfill();

private:
    TempDir mountPoint_;
    bool mounted_ = false;
    std::string why_;
    int fillers_ = 0;
};

}  // namespace testsupport
