/*
 * Starts the game executable in a child process by fork and exec. RunGame captures both output
 * streams through pipes, enforces the timeout, then reaps the child and fills in a GameRun.
 * StartGame returns at once with the process id, which WaitForGame later turns into an exit code.
 * Both ways prepare a Command before the fork and end in ExecGame, which applies the settings
 * inside the child so that the test process keeps its own folder, environment and limits.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <linux/capability.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace testsupport {

namespace {

// Exit code of a child that was asked to let permissions bind and could not.
constexpr int kCannotBindExit = 77;

// The executable's path and arguments, made before the fork: a test may start a game while
// another of its threads runs, and the forked child must not allocate.
struct Command {
    // argv points into path and words, so those strings must stay unchanged while it is in use,
    // and a copied Command would still point at the original's. The closing null is what execv
    // needs to find the end.
    explicit Command(const std::vector<std::string>& arguments) : path(GameExecutablePath()), words(arguments) {
        argv.push_back(path.data());
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
    }
    std::string path;
    std::vector<std::string> words;
    std::vector<char*> argv;
};

// Leaves through _exit on failure, so the child does not run the test process's exit handlers or
// flush its copied stdio buffers a second time.
[[noreturn]] void ExecGame(const Command& command, const GameRunSettings& settings) {
    if (!settings.workingDir.empty() && chdir(settings.workingDir.c_str()) != 0) _exit(127);
    for (const std::string& name : settings.unsetVariables) unsetenv(name.c_str());
    if (settings.fileSizeLimit >= 0) {
        // An ignored signal stays ignored across exec.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(settings.fileSizeLimit), static_cast<rlim_t>(settings.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    if (settings.permissionsBind && geteuid() == 0) {
        // Out of the bounding set, the capabilities are not given to the superuser at exec.
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) _exit(kCannotBindExit);
        }
    }
    execv(command.path.c_str(), command.argv.data());
    _exit(127);
}

// A child ended by a signal has no exit code: after the timeout's SIGKILL this gives -1.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

std::string GameExecutablePath() {
    const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR");
    const std::filesystem::path tests =
        dir ? std::filesystem::path(dir) : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The game lies beside the tests' folder: /build/tests leads to /build/overtake.
    return (tests.parent_path() / "overtake").string();
}

GameRun RunGame(const std::vector<std::string>& arguments, const GameRunSettings& settings) {
    GameRun run;
    const Command command(arguments);
    int out[2];
    int err[2];
    // Close-on-exec keeps the pipe ends out of the game; the copies dup2 makes on stdout and
    // stderr do not inherit the flag and stay open.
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
        ExecGame(command, settings);
    }
    // While the parent held a write end, its own reads would never reach end of file.
    close(out[1]);
    close(err[1]);
    std::thread alongside;
    if (pid > 0 && settings.whileRunning) alongside = std::thread(settings.whileRunning, pid);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(settings.timeoutSeconds);
    // Both pipes at once, so that neither can fill up while the other is read.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.output, &run.errors};
    int open = 2;
    while (pid > 0 && open > 0) {
        int waitMs = -1;
        if (settings.timeoutSeconds > 0 && !run.timedOut) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                kill(pid, SIGKILL);
                run.timedOut = true;
            } else {
                waitMs = static_cast<int>(left);
            }
        }
        // When the wait runs out, poll returns 0 and neither pipe has events, so the next turn
        // finds no time left and kills the game. Reading then goes on without a limit, to collect
        // what is still in the pipes.
        const int ready = poll(fds, 2, waitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<size_t>(n));
            } else {
                // poll skips negative descriptors; a pipe at its end would otherwise wake it again
                // and again.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    close(out[0]);
    close(err[0]);
    if (pid > 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.exitCode = ExitCodeOf(status);
            run.maxResidentKb = usage.ru_maxrss;
        }
        run.permissionsCouldNotBind = settings.permissionsBind && run.exitCode == kCannotBindExit;
    }
    // Destroying a thread that is still joinable would terminate the test process.
    if (alongside.joinable()) alongside.join();
    return run;
}

pid_t StartGame(const std::vector<std::string>& arguments) {
    const Command command(arguments);
    const GameRunSettings settings;
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        ExecGame(command, settings);
    }
    return pid;
}

// Reaps the child, so it works once per process id; a second call gives -1.
int WaitForGame(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return ExitCodeOf(status);
}

}  // namespace testsupport
