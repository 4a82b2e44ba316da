/*
 * Checks the command-line parser through tables of argument lists, each paired with the options or
 * the error text it must give. Every case goes through the local Parse helper, which calls the
 * real parser with string streams in place of the console and returns the result with both texts.
 * Accepted rows compare the parsed options field by field, refused rows go through ExpectRefused,
 * and the help tests look for option names and descriptions in the output. A new case is usually
 * just a new row.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/resources/CommandLineTexts.h"

// The tables name only the fields a row sets; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using app::CommandLine;
using app::CommandLineOptions;

// Bundles the parser's result with what it wrote to each stream, so a test can also check that the
// other stream stayed empty.
struct Parsed {
    CommandLine::Result result;
    std::string out;
    std::string err;
};

// Builds a C-style argv with a program name in front, as main would receive it. The pointers
// borrow from arguments, so they hold only while the caller's strings live and the vector is
// unchanged.
Parsed Parse(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv = {"overtake"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::ostringstream out;
    std::ostringstream err;
    // The two texts start empty and are filled in afterwards, since the streams have their content
    // only once the parser has returned.
    Parsed parsed{CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), out, err), {}, {}};
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

// What a plain run's options are (a ride's are below).
struct Expected {
    // These defaults are expectations too: a field that a row leaves out is still compared, so
    // each row also proves that its arguments changed none of the other fields listed here.
    bool headless = false;
    const char* dataDir = "";
    int frames = 0;
    int addCash = 0;
    int addGold = 0;
    const char* screenshot = "";
    const char* inputScript = "";
    bool allowLoopbackHttp = false;
};

struct Accepted {
    std::vector<std::string> arguments;
    Expected expected;
};

TEST(CommandLineTest, AcceptedCommandLinesGiveTheirOptions) {
    // Rows cover both ways of giving a value ("--frames 1" and "--frames=1000000") and the ends of
    // the ranges, such as 1 and kMaxFrames for frames. Designated initializers must follow the
    // order of the members, so .frames comes before .screenshot even where the arguments are the
    // other way round.
    const Accepted rows[] = {
        {{}, {}},
        {{"--headless"}, {.headless = true}},
        {{"--headless", "--data-dir", "/tmp/saves", "--frames", "10"}, {.headless = true, .dataDir = "/tmp/saves", .frames = 10}},
        {{"--frames=1000000"}, {.frames = CommandLine::kMaxFrames}},
        {{"--frames", "1"}, {.frames = 1}},
        {{"--add-cash", "2147483647", "--add-gold", "0"}, {.addCash = INT_MAX}},
        {{"--data-dir", "with space/and 'quotes'"}, {.dataDir = "with space/and 'quotes'"}},
        {{"--screenshot", "shot.png", "--frames", "5"}, {.frames = 5, .screenshot = "shot.png"}},
        {{"--input-script", "ride.txt"}, {.inputScript = "ride.txt"}},
        {{"--allow-loopback-http"}, {.allowLoopbackHttp = true}},
    };
    for (const Accepted& row : rows) {
        // All rows fail at the same source lines, so the trace adds the arguments to the message
        // to show which row it was.
        SCOPED_TRACE(::testing::PrintToString(row.arguments));
        const Parsed parsed = Parse(row.arguments);
        // This has to be an ASSERT because the optional is dereferenced next. It leaves the test
        // function, so a row that fails here also ends the rows after it.
        ASSERT_TRUE(parsed.result.options.has_value()) << parsed.err;
        const CommandLineOptions& o = *parsed.result.options;
        EXPECT_EQ(o.headless, row.expected.headless);
        EXPECT_EQ(o.dataDir, row.expected.dataDir);
        EXPECT_EQ(o.frames, row.expected.frames);
        EXPECT_EQ(o.addCash, row.expected.addCash);
        EXPECT_EQ(o.addGold, row.expected.addGold);
        EXPECT_EQ(o.screenshot, row.expected.screenshot);
        EXPECT_EQ(o.inputScript, row.expected.inputScript);
        // The rows that expect false hold only while the environment variable that also allows
        // loopback HTTP does not switch it on for the test process.
        EXPECT_EQ(o.allowLoopbackHttp, row.expected.allowLoopbackHttp);
        // Ride and seed have no place in Expected because no row here asks for them; they must
        // stay off and unset.
        EXPECT_FALSE(o.ride);
        EXPECT_FALSE(o.seed.has_value());
        EXPECT_TRUE(parsed.err.empty()) << parsed.err;
    }
}

struct Refused {
    std::vector<std::string> arguments;
    // Matched as a substring. A row that gives just the option's name requires the message to
    // mention it and leaves the wording open.
    const char* reason;  // part of the message
};

// Taking the array by reference lets the compiler deduce N, so the tables need no separate count.
// The checks are all EXPECTs, since nothing is dereferenced, and one bad row does not hide the
// results of the next.
template <std::size_t N>
void ExpectRefused(const Refused (&rows)[N]) {
    for (const Refused& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.arguments));
        const Parsed parsed = Parse(row.arguments);
        EXPECT_FALSE(parsed.result.options.has_value());
        EXPECT_EQ(parsed.result.exitCode, CommandLine::kExitUsage);
        EXPECT_NE(parsed.err.find(row.reason), std::string::npos) << parsed.err;
        // Whatever the reason, a refusal must also point the user to the help, and it must do so
        // on the error stream, with normal output left empty.
        EXPECT_NE(parsed.err.find(game::CommandLineTexts::kSeeHelp), std::string::npos) << parsed.err;
        EXPECT_TRUE(parsed.out.empty()) << parsed.out;
    }
}

TEST(CommandLineTest, LoopbackHttpIsAllowedByItsVariableToo) {
    const char* variable = game::CommandLineTexts::kAllowLoopbackHttpVariable;
    // The variable's value counts, not its mere presence: "0" and "false" are set but must leave
    // loopback HTTP off.
    const struct {
        const char* value;
        bool allowed;
    } rows[] = {{"1", true}, {"true", true}, {"0", false}, {"false", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        setenv(variable, row.value, 1);
        const Parsed parsed = Parse({});
        // Unset before the ASSERT below, which may leave the function early; otherwise the
        // variable would stay set for tests that run later in the same process.
        unsetenv(variable);
        ASSERT_TRUE(parsed.result.options.has_value()) << parsed.err;
        EXPECT_EQ(parsed.result.options->allowLoopbackHttp, row.allowed);
    }
}

TEST(CommandLineTest, BadCommandLinesAreRefusedWithTheOptionAndTheReason) {
    // Numbers are tried just outside their limits (0 and 1000001 for frames, 2147483648 for an int
    // amount) and far beyond 64 bits, so an overflow has to be reported and not wrapped. The other
    // rows cover empty and missing values, a repeated option, an unknown option and a stray word.
    const Refused rows[] = {
        {{"--data-dir", ""}, "--data-dir: the folder is empty"},
        {{"--screenshot", ""}, "--screenshot: the file name is empty"},
        {{"--data-dir"}, "--data-dir"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "--frames: '0' is not a whole number from 1 to 1000000"},
        {{"--frames", "1000001"}, "'1000001' is not a whole number from 1 to 1000000"},
        {{"--frames", "ten"}, "'ten' is not a whole number"},
        {{"--frames", "2.5"}, "'2.5' is not a whole number"},
        {{"--frames", "99999999999999999999"}, "is not a whole number"},
        {{"--add-cash", "-5"}, "--add-cash: '-5' is not a whole number from 0 to 2147483647"},
        {{"--add-gold", "2147483648"}, "--add-gold: '2147483648' is not a whole number"},
        {{"--frames", "5", "--frames", "6"}, "--frames"},
        {{"--speed", "3"}, "--speed"},
        {{"stray"}, "stray"},
    };
    ExpectRefused(rows);
}

TEST(CommandLineTest, HelpListsEveryOptionWithItsTextAndExitsWell) {
    namespace Texts = game::CommandLineTexts;
    const Parsed parsed = Parse({"--help"});
    // Help yields no options, just like a refusal, so the exit code and the empty error stream are
    // what tell the two apart.
    EXPECT_FALSE(parsed.result.options.has_value());
    EXPECT_EQ(parsed.result.exitCode, CommandLine::kExitOk);
    EXPECT_TRUE(parsed.err.empty()) << parsed.err;
    // Names and descriptions come from the shared constants, so rewording a help text needs no
    // change here. Just their presence is checked, not their order or layout.
    const std::pair<const char*, const char*> options[] = {
        {Texts::kHeadlessOption, Texts::kHeadlessHelp}, {Texts::kDataDirOption, Texts::kDataDirHelp},
        {Texts::kFramesOption, Texts::kFramesHelp},     {Texts::kAddCashOption, Texts::kAddCashHelp},
        {Texts::kAddGoldOption, Texts::kAddGoldHelp},   {Texts::kAllowLoopbackHttpOption, Texts::kAllowLoopbackHttpHelp},
    };
    for (const auto& [name, help] : options) {
        EXPECT_NE(parsed.out.find(name), std::string::npos) << name;
        EXPECT_NE(parsed.out.find(help), std::string::npos) << name;
    }
}

// --- rides ---------------------------------------------------------------------------------

using game::Location;
using game::Mode;
using game::RideRequest;
using game::TimeOfDay;
using game::TrafficDirection;

struct RideAccepted {
    std::vector<std::string> arguments;
    // A field that a row leaves out is compared at RideRequest's own default, which shows that the
    // parser does not fill in choices the user did not make.
    RideRequest expected;
    // Optional, so that a seed of 0 differs from no seed at all.
    std::optional<std::uint64_t> seed;
};

TEST(CommandLineTest, RideOptionsGiveOnlyTheChoicesMade) {
    // "--level=100" without a mode expects just the level: the mode in the request stays at its
    // default. Control options may be given by number or by name, and both end as the same kind of
    // index ("2" gives 2, "tilt" gives 4). The last row shows that a seed is accepted without
    // --ride.
    const RideAccepted rows[] = {
        {{"--ride"}, {}, {}},
        {{"--ride", "--mode", "career", "--level", "1"}, {.mode = Mode::Career, .level = 1}, {}},
        {{"--ride", "--level=100"}, {.level = 100}, {}},
        {{"--ride", "--mode", "endless", "--location", "snow", "--time", "night", "--direction", "twoway"},
         {.mode = Mode::Endless, .location = Location::Snow, .timeOfDay = TimeOfDay::Night,
          .direction = TrafficDirection::TwoWay},
         {}},
        // Names in any letter case.
        {{"--ride", "--mode", "TimeTrial", "--time", "EVENING"}, {.mode = Mode::TimeTrial, .timeOfDay = TimeOfDay::Evening}, {}},
        {{"--ride", "--mode", "relax", "--traffic", "0"}, {.mode = Mode::Relax, .trafficPercent = 0}, {}},
        {{"--ride", "--traffic", "100"}, {.trafficPercent = 100}, {}},
        {{"--ride", "--bike", "7", "--controls", "tilt"}, {.bikeId = 7, .controlOption = 4}, {}},
        {{"--ride", "--controls", "2"}, {.controlOption = 2}, {}},
        {{"--ride", "--controls", "Handlebar-First-Person"}, {.controlOption = 3}, {}},
        {{"--ride", "--seed", "18446744073709551615"}, {}, UINT64_MAX},
        {{"--seed", "0"}, {}, 0},
    };
    for (const RideAccepted& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.arguments));
        const Parsed parsed = Parse(row.arguments);
        ASSERT_TRUE(parsed.result.options.has_value()) << parsed.err;
        const CommandLineOptions& o = *parsed.result.options;
        const RideRequest& r = o.rideRequest;
        // The expectation is read from the first argument, so a row that asks for a ride must put
        // --ride first.
        EXPECT_EQ(o.ride, row.arguments.front() == "--ride");
        EXPECT_EQ(r.mode, row.expected.mode);
        EXPECT_EQ(r.level, row.expected.level);
        EXPECT_EQ(r.location, row.expected.location);
        EXPECT_EQ(r.timeOfDay, row.expected.timeOfDay);
        EXPECT_EQ(r.direction, row.expected.direction);
        EXPECT_EQ(r.trafficPercent, row.expected.trafficPercent);
        EXPECT_EQ(r.bikeId, row.expected.bikeId);
        EXPECT_EQ(r.controlOption, row.expected.controlOption);
        EXPECT_EQ(o.seed, row.seed);
        // A ride is bounded by the run's frames, which stay as given (the run decides the default).
        EXPECT_EQ(o.frames, 0);
    }
}

TEST(CommandLineTest, BadRidesAreRefusedWithTheOptionAndTheReason) {
    // The first rows need --ride to be missing; the others include it so that the parser gets as
    // far as the value or the combination under test, except for the seed rows, which do not
    // depend on it. Seeds must be plain decimal: "-1" may not wrap to a huge unsigned number, and
    // 18446744073709551616 is one more than 64 bits can hold.
    const Refused rows[] = {
        {{"--mode", "endless"}, "--mode requires --ride"},
        {{"--level", "3"}, "--level requires --ride"},
        {{"--ride", "--mode", "fly"}, "--mode: 'fly' is not one of career, endless, timetrial, relax"},
        {{"--ride", "--mode"}, "--mode"},
        {{"--ride", "--location", "moon"}, "--location: 'moon' is not one of highway, desert, city, snow"},
        {{"--ride", "--time", "dusk"}, "--time: 'dusk' is not one of noon, evening, night"},
        {{"--ride", "--direction", "both"}, "--direction: 'both' is not one of oneway, twoway"},
        {{"--ride", "--level", "0"}, "--level: '0' is not a whole number from 1 to 100"},
        {{"--ride", "--level", "101"}, "--level: '101' is not a whole number from 1 to 100"},
        {{"--ride", "--traffic", "101"}, "--traffic: '101' is not a whole number from 0 to 100"},
        {{"--ride", "--traffic", "-1"}, "--traffic: '-1' is not a whole number"},
        {{"--ride", "--bike", "0"}, "--bike: '0' is not a whole number from 1"},
        {{"--ride", "--controls", "5"}, "--controls: '5' is not one of buttons, handlebar"},
        {{"--ride", "--controls", "joystick"}, "--controls: 'joystick' is not one of"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is not a whole number"},
        {{"--seed", "0x10"}, "--seed: '0x10' is not a whole number"},
        // Choices that do not fit the mode, whether the mode is given or implied by a level.
        {{"--ride", "--mode", "endless", "--level", "3"}, "--level: only career rides have levels (this ride is endless)"},
        {{"--ride", "--level", "3", "--location", "snow"}, "--location: a career level sets its own location"},
        {{"--ride", "--mode", "career", "--time", "night"}, "--time: a career level sets its own"},
        {{"--ride", "--mode", "career", "--direction", "twoway"}, "--direction: a career level sets its own"},
        {{"--ride", "--mode", "timetrial", "--traffic", "50"}, "--traffic: only relax rides take a traffic density"},
        {{"--ride", "--level", "2", "--traffic", "50"}, "--traffic: only relax rides"},
    };
    ExpectRefused(rows);
}

TEST(CommandLineTest, HelpListsTheRideOptionsWithTheirTexts) {
    namespace Texts = game::CommandLineTexts;
    // The exit code and the error stream of this same call are already checked by the other help
    // test, so just the output text matters here.
    const Parsed parsed = Parse({"--help"});
    const std::pair<const char*, const char*> options[] = {
        {Texts::kRideOption, Texts::kRideHelp},         {Texts::kModeOption, Texts::kModeHelp},
        {Texts::kLevelOption, Texts::kLevelHelp},       {Texts::kLocationOption, Texts::kLocationHelp},
        {Texts::kTimeOption, Texts::kTimeHelp},         {Texts::kDirectionOption, Texts::kDirectionHelp},
        {Texts::kTrafficOption, Texts::kTrafficHelp},   {Texts::kBikeOption, Texts::kBikeHelp},
        {Texts::kControlsOption, Texts::kControlsHelp}, {Texts::kSeedOption, Texts::kSeedHelp},
        {Texts::kInputScriptOption, Texts::kInputScriptHelp}, {Texts::kScreenshotOption, Texts::kScreenshotHelp},
    };
    for (const auto& [name, help] : options) {
        // Printing the name on failure tells which entry of the table is absent from the help.
        EXPECT_NE(parsed.out.find(name), std::string::npos) << name;
        EXPECT_NE(parsed.out.find(help), std::string::npos) << name;
    }
}

}  // namespace
