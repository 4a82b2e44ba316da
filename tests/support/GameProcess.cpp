#include "support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <linux/capability.h>

#include <cstdlib>
#include <filesystem>

namespace testsupport {

namespace {

// Exit code of a child that was asked to let permissions bind and could not.
constexpr int kCannotBindExit = 77;

[[noreturn]] void ExecGame(const std::vector<std::string>& arguments, const GameRunSettings& settings) {
    if (!settings.workingDir.empty() && chdir(settings.workingDir.c_str()) != 0) _exit(127);
    for (const std::string& name : settings.unsetVariables) unsetenv(name.c_str());
    if (settings.permissionsBind && geteuid() == 0) {
        // Out of the bounding set, the capabilities are not given to the superuser at exec.
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) _exit(kCannotBindExit);
        }
    }
    const std::string path = GameExecutablePath();
    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
}

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

std::string GameExecutablePath() {
    const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR");
    const std::filesystem::path tests =
        dir ? std::filesystem::path(dir) : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (tests.parent_path() / "overtake").string();
}

GameRun RunGame(const std::vector<std::string>& arguments, const GameRunSettings& settings) {
    GameRun run;
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0) return run;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        ExecGame(arguments, settings);
    }
    close(out[1]);
    close(err[1]);
    // Both pipes at once, so that neither can fill up while the other is read.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.output, &run.errors};
    int open = 2;
    while (pid > 0 && open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<size_t>(n));
            } else {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    close(out[0]);
    close(err[0]);
    if (pid > 0) {
        run.exitCode = WaitForGame(pid);
        run.permissionsCouldNotBind = settings.permissionsBind && run.exitCode == kCannotBindExit;
    }
    return run;
}

pid_t StartGame(const std::vector<std::string>& arguments) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        ExecGame(arguments, {});
    }
    return pid;
}

int WaitForGame(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return ExitCodeOf(status);
}

}  // namespace testsupport
