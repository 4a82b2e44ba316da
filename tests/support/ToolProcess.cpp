/*
 * Spawns a helper with its stdout on a pipe and keeps its pid and the read end. ReadByte polls
 * that pipe while the helper runs; CountUnread drains it to end of file, so it blocks while the
 * helper lives. Kill reaps the process but leaves the pipe open, so bytes still buffered can be
 * counted afterwards.
 */
#include "support/ToolProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace testsupport {

std::string ToolProcess::PathOf(const std::string& name) {
    const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR");
    const std::filesystem::path base =
        dir ? std::filesystem::path(dir) : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (base / name).string();
}

ToolProcess::ToolProcess(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string path = PathOf(name);
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, reads would never reach end of file.
    close(out[1]);
    out_ = out[0];
    if (spawned == 0) pid_ = pid;
}

ToolProcess::~ToolProcess() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) close(out_);
}

char ToolProcess::ReadByte(int timeoutMs) {
    pollfd p{out_, POLLIN, 0};
    char byte = 0;
    // Timeout, end of file and errors all give 0, so a zero byte from the helper looks the same.
    if (out_ < 0 || poll(&p, 1, timeoutMs) != 1 || read(out_, &byte, 1) != 1) return 0;
    return byte;
}

bool ToolProcess::Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    const bool waited = waitpid(pid_, &status, 0) == pid_;
    // Once reaped, the pid may be reused; clearing it stops a later Kill or the destructor from
    // signalling it.
    pid_ = -1;
    return waited && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ToolProcess::CountUnread(char byte) {
    int count = 0;
    for (char c; out_ >= 0 && read(out_, &c, 1) == 1;) count += c == byte;
    return count;
}

}  // namespace testsupport
