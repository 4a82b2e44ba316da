#pragma once
// The command line of the overtake executable, parsed with CLI11.
//
// Every option has help text (--help prints it); a value that is missing, not a number, out of
// range or empty where a path is wanted is refused with the option's name and the reason, and
// the executable then exits with kExitUsage. New options go into one of the groups in
// CommandLine.cpp, with a field in CommandLineOptions.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "game/scenes/RideRequest.h"

namespace app {

struct CommandLineOptions {
    bool headless = false;
    std::string dataDir;  // empty: from the environment (engine::DataDirectory::Resolve)
    int frames = 0;  // 0: not given (120 headless, until the window closes otherwise)
    int addCash = 0;
    int addGold = 0;
    std::string screenshot;
    std::string inputScript;
    // A scenario for the mobile services' stand-ins (empty: as a desktop player meets them).
    std::string servicesFile;
    // Plain http to 127.0.0.1 is fetched too (engine::HttpClient::allowLoopbackHttp).
    bool allowLoopbackHttp = false;
    // A ride straight away, with the choices the ride options made (unset: as the menu takes them).
    bool ride = false;
    game::RideRequest rideRequest;
    // Nothing: the run's own seed (a ride takes a new one and prints it).
    std::optional<std::uint64_t> seed;
};

class CommandLine {
public:
    // Exit codes of the executable.
    static constexpr int kExitOk = 0;
    static constexpr int kExitNotSaved = 1;      // the game ran, but its save failed
    static constexpr int kExitUsage = 2;         // the command line was refused, or no data folder
    static constexpr int kExitDataDirInUse = 3;  // another running copy owns the data folder
    static constexpr int kExitRunFailed = 4;     // the run did not do what it was asked (no screenshot)

    // Bounds of the numbers: a headless run of a million frames lasts minutes, not hours.
    static constexpr int kMaxFrames = 1'000'000;
    // A headless ride given no --frames stops after half an hour at 60 frames a second.
    static constexpr int kDefaultRideFrames = 108'000;

    struct Result {
        std::optional<CommandLineOptions> options;  // nothing: exit at once with exitCode
        int exitCode = kExitOk;
    };

    // Parses the arguments. Help goes to `out` (exit code kExitOk), refusals to `err`.
    static Result Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace app
