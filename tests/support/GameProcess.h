#pragma once
// The overtake executable run as a player would run it: its own process, arguments, working
// folder and environment, its output and exit code.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

struct GameRunSettings {
    std::string workingDir;                   // empty: the test's own
    std::vector<std::string> unsetVariables;  // removed from the game's environment
    // Makes file permissions bind the game also when the tests run as the superuser.
    bool permissionsBind = false;
};

struct GameRun {
    int exitCode = -1;  // -1: did not end normally
    std::string output;
    std::string errors;
    bool permissionsCouldNotBind = false;  // asked for, but not possible here: skip the test
};

std::string GameExecutablePath();

// Runs the game to its end.
GameRun RunGame(const std::vector<std::string>& arguments, const GameRunSettings& settings = {});

// Starts the game in the background with its output discarded; WaitForGame gives its exit code
// (-1 when it did not end normally).
pid_t StartGame(const std::vector<std::string>& arguments);
int WaitForGame(pid_t pid);

}  // namespace testsupport
