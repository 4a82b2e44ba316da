#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <ostream>
#include <string>
#include <system_error>

#include "game/resources/CommandLineTexts.h"

namespace app {

namespace {

namespace Texts = game::CommandLineTexts;

// A path option must name something: an empty one would silently fall back to the default.
const CLI::Validator kNonEmptyPath(
    [](const std::string& value) { return value.empty() ? std::string(Texts::kEmptyDataDir) : std::string(); },
    "", "non-empty path");
const CLI::Validator kNonEmptyFile(
    [](const std::string& value) { return value.empty() ? std::string(Texts::kEmptyFile) : std::string(); }, "",
    "non-empty file name");

// A whole number from `minimum` to `maximum` in decimal digits (a leading minus allowed), with one
// message for every way a value can be wrong ("ten", "1.5", "-5", "99999999999").
CLI::Validator WholeNumber(int minimum, int maximum) {
    const std::string range = std::to_string(minimum) + Texts::kRangeJoin + std::to_string(maximum);
    return CLI::Validator(
        [minimum, maximum, range](const std::string& value) {
            long long number = 0;
            const char* const end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, number);
            if (error == std::errc() && stop == end && number >= minimum && number <= maximum) return std::string();
            return "'" + value + Texts::kNotAWholeNumber + range;
        },
        Texts::kWholeNumberLead + range);
}

void AddRunOptions(CLI::App& cli, CommandLineOptions& options) {
    cli.add_flag(Texts::kHeadlessOption, options.headless, Texts::kHeadlessHelp)->group(Texts::kRunGroup);
    cli.add_option(Texts::kFramesOption, options.frames, Texts::kFramesHelp)
        ->type_name(Texts::kCountValue)
        ->check(WholeNumber(1, CommandLine::kMaxFrames))
        ->group(Texts::kRunGroup);
    cli.add_option(Texts::kScreenshotOption, options.screenshot, Texts::kScreenshotHelp)
        ->type_name(Texts::kFileValue)
        ->check(kNonEmptyFile)
        ->group(Texts::kRunGroup);
    cli.add_option(Texts::kInputScriptOption, options.inputScript, Texts::kInputScriptHelp)
        ->type_name(Texts::kFileValue)
        ->check(kNonEmptyFile)
        ->group(Texts::kRunGroup);
}

void AddSaveOptions(CLI::App& cli, CommandLineOptions& options) {
    cli.add_option(Texts::kDataDirOption, options.dataDir, Texts::kDataDirHelp)
        ->type_name(Texts::kPathValue)
        ->check(kNonEmptyPath)
        ->group(Texts::kSaveGroup);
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

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLineOptions options;
    CLI::App cli(Texts::kDescription, Texts::kProgramName);
    AddRunOptions(cli, options);
    AddSaveOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success&) {  // --help
        out << cli.help();
        return {std::nullopt, kExitOk};
    } catch (const CLI::ParseError& error) {
        err << Texts::kMessagePrefix << error.what() << '\n' << Texts::kSeeHelp << '\n';
        return {std::nullopt, kExitUsage};
    }
    return {options, kExitOk};
}

}  // namespace app
