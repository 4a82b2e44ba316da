#pragma once
// The overtake executable run as a player would run it: its own process, arguments, working
// folder and environment, its output and exit code.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct GameRunSettings {
    std::string workingDir;                   // empty: the test's own
    std::vector<std::string> unsetVariables;  // removed from the game's environment
    // Makes file permissions bind the game also when the tests run as the superuser.
    bool permissionsBind = false;
    // Every file the game writes stops at this many bytes (RLIMIT_FSIZE; the signal a write past
    // it would raise is ignored, so the write fails as on a full disk); -1: no limit.
    long long fileSizeLimit = -1;
    // Called with the game's process id on a thread of its own while the game runs and its
    // output is read; RunGame returns once both have ended.
    std::function<void(pid_t)> whileRunning;
    // A game still running after this many seconds is killed (0: no limit).
    int timeoutSeconds = 0;
};

struct GameRun {
    int exitCode = -1;  // -1: did not end normally
    std::string output;
    std::string errors;
    bool permissionsCouldNotBind = false;  // asked for, but not possible here: skip the test
    bool timedOut = false;                 // killed at the settings' timeout
    long maxResidentKb = 0;                // the most memory the game held at once
};

std::string GameExecutablePath();

// Runs the game to its end.
GameRun RunGame(const std::vector<std::string>& arguments, const GameRunSettings& settings = {});

// Starts the game in the background with its output discarded; WaitForGame gives its exit code
// (-1 when it did not end normally).
pid_t StartGame(const std::vector<std::string>& arguments);
int WaitForGame(pid_t pid);

}  // namespace testsupport
