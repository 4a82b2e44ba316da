/*
 * Turns the argument list into a CommandLineOptions, or into an exit code with text for the user,
 * using CLI11. Parse owns the variables that the Add functions bind to options; CLI11 fills them
 * while parsing, after the validators have accepted or rewritten the text. Ride choices and the
 * seed land in plain holding variables first, because a plain value cannot show whether it was
 * given. After parsing, the option counts decide what is copied into the result. A ride request
 * with a mode or level is then checked for conflicts before the options are returned.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "game/resources/CommandLineTexts.h"
#include "game/resources/ControlOptionTable.h"
#include "game/resources/LevelRows.h"
#include "game/resources/RideSelectionNames.h"
#include "game/scenes/RideSelection.h"

namespace app {

namespace {

namespace Texts = game::CommandLineTexts;
namespace Names = game::RideSelectionNames;

// A path option must name something: an empty one would silently fall back to the default.
const CLI::Validator kNonEmptyPath(
    [](const std::string& value) { return value.empty() ? std::string(Texts::kEmptyDataDir) : std::string(); },
    "", "non-empty path");
// CLI11 reads an empty string from a validator as acceptance and other text as the reason for
// refusal, so the lambdas below return std::string() on success.
const CLI::Validator kNonEmptyFile(
    [](const std::string& value) { return value.empty() ? std::string(Texts::kEmptyFile) : std::string(); }, "",
    "non-empty file name");

// A whole number from `minimum` to `maximum` in decimal digits (a leading minus allowed), with one
// message for every way a value can be wrong ("ten", "1.5", "-5", "99999999999").
CLI::Validator WholeNumber(int minimum, int maximum) {
    // Built once and captured by value, because the validator outlives this call. The same text
    // serves the refusal and the description shown in help.
    const std::string range = std::to_string(minimum) + Texts::kRangeJoin + std::to_string(maximum);
    return CLI::Validator(
        [minimum, maximum, range](const std::string& value) {
            long long number = 0;
            const char* const end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, number);
            // Parsing into long long lets 99999999999 be read and then fail the range test instead
            // of overflowing an int; still longer numbers set error. For "1.5" from_chars stops at
            // the dot with 1 in hand, so stop != end refuses it. Empty text and a leading plus or
            // space fail as well.
            if (error == std::errc() && stop == end && number >= minimum && number <= maximum) return std::string();
            return "'" + value + Texts::kNotAWholeNumber + range;
        },
        Texts::kWholeNumberLead + range);
}

// Kept apart from WholeNumber because a seed may use the full unsigned 64-bit range, up to
// 18446744073709551615, which long long cannot hold. Reading into an unsigned type also refuses a
// minus sign.
CLI::Validator Seed() {
    return CLI::Validator(
        [](const std::string& value) {
            std::uint64_t number = 0;
            const char* const end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, number);
            if (error == std::errc() && stop == end) return std::string();
            return "'" + value + Texts::kSeedRange;
        },
        Texts::kSeedLead);
}

// One of the names, in any letter case; as a transform it turns the value into the name as listed.
CLI::Validator OneOf(std::vector<std::string> names) {
    std::string list;
    // The separator goes in front of each name but the first, so the list neither starts nor ends
    // with one.
    for (const std::string& name : names) list += (list.empty() ? "" : Texts::kChoiceJoin) + name;
    return CLI::Validator(
        [names, list](std::string& value) {
            std::string lower = value;
            // The unsigned char parameter matters: std::tolower is undefined for negative values,
            // which bytes outside ASCII can be where char is signed.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const std::string& name : names) {
                // Only the typed text is lowered, so a listed name must itself be lower case to be
                // matched. "CITY" becomes "city" and is stored in that spelling.
                if (name != lower) continue;
                value = name;
                return std::string();
            }
            // value is still as typed here, so the message quotes the user's own spelling.
            return "'" + value + Texts::kNotOneOf + list;
        },
        Texts::kOneOfLead + list);
}

// The array reference lets the compiler deduce N, so a row added to a table reaches both the
// accepted names and the help text.
template <class E, std::size_t N>
std::vector<std::string> NamesOf(const Names::Name<E> (&table)[N]) {
    std::vector<std::string> names;
    for (const Names::Name<E>& name : table) names.emplace_back(name.text);
    return names;
}

// An exact comparison is enough, since OneOf has already replaced the user's spelling with the
// listed one.
template <class E, std::size_t N>
E ValueNamed(const Names::Name<E> (&table)[N], const std::string& text) {
    for (const Names::Name<E>& name : table) {
        if (text == name.text) return name.value;
    }
    return table[0].value;  // the validator lets only the names through
}

// The control options by name, then by number.
std::vector<std::string> ControlOptionNames() {
    std::vector<std::string> names;
    for (const auto& row : game::ControlOptionTable::kRows) names.emplace_back(row.name);
    // Numbers join the list as text so that OneOf can check both forms. The match is on the
    // spelling: where "2" is listed, "02" is refused.
    for (const auto& row : game::ControlOptionTable::kRows) names.push_back(std::to_string(row.option));
    return names;
}

// Undoes ControlOptionNames: a name and its number lead to the same row. The result is the row's
// option number, not its position in the table.
int ControlOptionNamed(const std::string& text) {
    for (const auto& row : game::ControlOptionTable::kRows) {
        if (text == row.name || text == std::to_string(row.option)) return row.option;
    }
    return 0;  // the validator lets only the names and numbers through
}

// The ride options as given, before they become the request.
struct RideValues {
    std::string mode, location, time, direction, controls;
    // These zeros do not mean "not given": 0 is a valid traffic value. RequestOf asks the parser
    // which options appeared.
    int level = 0, traffic = 0, bike = 0;
};

// CLI11 keeps references to the bound variables and writes them during parse, so options and seed
// must outlive that call. The seed is bound to a separate integer, leaving options.seed empty
// unless one is given.
void AddRunOptions(CLI::App& cli, CommandLineOptions& options, std::uint64_t& seed) {
    cli.add_flag(Texts::kHeadlessOption, options.headless, Texts::kHeadlessHelp)->group(Texts::kRunGroup);
    // The minimum is 1 because 0 in the frames field stands for an option that was not given.
    cli.add_option(Texts::kFramesOption, options.frames, Texts::kFramesHelp)
        ->type_name(Texts::kCountValue)
        ->check(WholeNumber(1, CommandLine::kMaxFrames))
        ->group(Texts::kRunGroup);
    cli.add_option(Texts::kSeedOption, seed, Texts::kSeedHelp)
        ->type_name(Texts::kCountValue)
        ->check(Seed())
        ->group(Texts::kRunGroup);
    cli.add_option(Texts::kScreenshotOption, options.screenshot, Texts::kScreenshotHelp)
        ->type_name(Texts::kFileValue)
        ->check(kNonEmptyFile)
        ->group(Texts::kRunGroup);
    cli.add_option(Texts::kInputScriptOption, options.inputScript, Texts::kInputScriptHelp)
        ->type_name(Texts::kFileValue)
        ->check(kNonEmptyFile)
        ->group(Texts::kRunGroup);
    cli.add_option(Texts::kServicesOption, options.servicesFile, Texts::kServicesHelp)
        ->type_name(Texts::kFileValue)
        ->check(kNonEmptyFile)
        ->group(Texts::kRunGroup);
    // The flag can also be set through the named environment variable, which CLI11 consults when
    // the command line lacks the flag.
    cli.add_flag(Texts::kAllowLoopbackHttpOption, options.allowLoopbackHttp, Texts::kAllowLoopbackHttpHelp)
        ->envname(Texts::kAllowLoopbackHttpVariable)
        ->group(Texts::kRunGroup);
}

void AddSaveOptions(CLI::App& cli, CommandLineOptions& options) {
    cli.add_option(Texts::kDataDirOption, options.dataDir, Texts::kDataDirHelp)
        ->type_name(Texts::kPathValue)
        ->check(kNonEmptyPath)
        ->group(Texts::kSaveGroup);
    // capture_default_str copies the field's present value into the help text, so the field must
    // already hold its default here. The upper bound keeps the amount within the int field.
    cli.add_option(Texts::kAddCashOption, options.addCash, Texts::kAddCashHelp)
        ->type_name(Texts::kCountValue)
        ->check(WholeNumber(0, INT_MAX))
        ->capture_default_str()
        ->group(Texts::kSaveGroup);
    cli.add_option(Texts::kAddGoldOption, options.addGold, Texts::kAddGoldHelp)
        ->type_name(Texts::kCountValue)
        ->check(WholeNumber(0, INT_MAX))
        ->capture_default_str()
        ->group(Texts::kSaveGroup);
}

void AddRideOptions(CLI::App& cli, CommandLineOptions& options, RideValues& ride) {
    // Kept so that the options below can depend on it: giving one of them without this flag is a
    // parse error.
    CLI::Option* rideFlag = cli.add_flag(Texts::kRideOption, options.ride, Texts::kRideHelp)->group(Texts::kRideGroup);
    // Uses transform rather than check, because OneOf rewrites the text and the listed spelling
    // has to be what reaches value.
    const auto named = [&](const char* name, std::string& value, const char* help, std::vector<std::string> names) {
        cli.add_option(name, value, help)
            ->type_name(Texts::kNameValue)
            ->transform(OneOf(std::move(names)))
            ->needs(rideFlag)
            ->group(Texts::kRideGroup);
    };
    const auto number = [&](const char* name, int& value, const char* help, const char* type, int minimum, int maximum) {
        cli.add_option(name, value, help)
            ->type_name(type)
            ->check(WholeNumber(minimum, maximum))
            ->needs(rideFlag)
            ->group(Texts::kRideGroup);
    };
    named(Texts::kModeOption, ride.mode, Texts::kModeHelp, NamesOf(Names::kModes));
    number(Texts::kLevelOption, ride.level, Texts::kLevelHelp, Texts::kCountValue, 1, game::kCareerLevelCount);
    named(Texts::kLocationOption, ride.location, Texts::kLocationHelp, NamesOf(Names::kLocations));
    named(Texts::kTimeOption, ride.time, Texts::kTimeHelp, NamesOf(Names::kTimesOfDay));
    named(Texts::kDirectionOption, ride.direction, Texts::kDirectionHelp, NamesOf(Names::kDirections));
    number(Texts::kTrafficOption, ride.traffic, Texts::kTrafficHelp, Texts::kPercentValue, 0, 100);
    number(Texts::kBikeOption, ride.bike, Texts::kBikeHelp, Texts::kIdValue, 1, INT_MAX);
    named(Texts::kControlsOption, ride.controls, Texts::kControlsHelp, ControlOptionNames());
}

// The request the ride options make: only what was given.
game::RideRequest RequestOf(const CLI::App& cli, const RideValues& ride) {
    game::RideRequest request;
    // Looks options up by the constants they were registered under; CLI11 throws for a name it
    // does not know. With traffic given as 0 the count is 1, so the 0 is copied, while an absent
    // option leaves the request's own default.
    const auto given = [&cli](const char* name) { return cli.count(name) > 0; };
    if (given(Texts::kModeOption)) request.mode = ValueNamed(Names::kModes, ride.mode);
    if (given(Texts::kLevelOption)) request.level = ride.level;
    if (given(Texts::kLocationOption)) request.location = ValueNamed(Names::kLocations, ride.location);
    if (given(Texts::kTimeOption)) request.timeOfDay = ValueNamed(Names::kTimesOfDay, ride.time);
    if (given(Texts::kDirectionOption)) request.direction = ValueNamed(Names::kDirections, ride.direction);
    if (given(Texts::kTrafficOption)) request.trafficPercent = ride.traffic;
    if (given(Texts::kBikeOption)) request.bikeId = ride.bike;
    if (given(Texts::kControlsOption)) request.controlOption = ControlOptionNamed(ride.controls);
    return request;
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLineOptions options;
    RideValues ride;
    std::uint64_t seed = 0;
    CLI::App cli(Texts::kDescription, Texts::kProgramName);
    AddRunOptions(cli, options, seed);
    AddRideOptions(cli, options, ride);
    AddSaveOptions(cli, options);
    // One path for refusals from the parser and from the conflict check: both print the reason
    // with a pointer to help, and return no options, which makes main exit with the usage code.
    const auto refuse = [&err](const std::string& why) {
        err << Texts::kMessagePrefix << why << '\n' << Texts::kSeeHelp << '\n';
        return Result{std::nullopt, kExitUsage};
    };
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success&) {  // --help
        // CLI::Success derives from CLI::ParseError, so its handler must stay first; otherwise a
        // request for help would be reported as a refusal.
        out << cli.help();
        return {std::nullopt, kExitOk};
    } catch (const CLI::ParseError& error) {
        return refuse(error.what());
    }
    // Testing the count rather than the value keeps 0 usable as a seed. Left empty, the seed makes
    // main draw a fresh one for a ride.
    if (cli.count(Texts::kSeedOption) > 0) options.seed = seed;
    if (options.ride) {
        options.rideRequest = RequestOf(cli, ride);
        // A mode given (or implied by a level) is checked now; the saved mode once it is loaded.
        const game::RideRequest& request = options.rideRequest;
        if (request.mode || request.level) {
            // The empty second argument stands in for the saved mode, which is not loaded yet; the
            // condition above ensures the request itself has a mode or level to go by. An empty
            // result means no conflict.
            const std::string conflict = game::RideSelection::Conflict(request, game::RideSelection::ModeOf(request, {}));
            if (!conflict.empty()) return refuse(conflict);
        }
    }
    return {options, kExitOk};
}

}  // namespace app
