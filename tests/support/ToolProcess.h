#pragma once
// A helper program of tests/tools run in its own process with its standard output on a pipe, so
// that a test can follow the progress bytes it writes and kill it at a moment of its choosing.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

class ToolProcess {
public:
    // The path of the helper `name`, built beside the test binary.
    static std::string PathOf(const std::string& name);

    // Starts the helper `name` with `arguments`.
    ToolProcess(const std::string& name, const std::vector<std::string>& arguments);
    // Kills the helper if it still runs.
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The next byte of its output, waiting at most `timeoutMs`; 0 when none came.
    char ReadByte(int timeoutMs);
    // Kills it with SIGKILL and waits for it; true when the kill is what ended it.
    bool Kill();
    // How many of the bytes it wrote and nobody read yet are `byte` (after it has ended).
    int CountUnread(char byte);

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

}  // namespace testsupport
