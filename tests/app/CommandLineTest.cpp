#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "game/resources/CommandLineTexts.h"

namespace {

using app::CommandLine;
using app::CommandLineOptions;

struct Parsed {
    CommandLine::Result result;
    std::string out;
    std::string err;
};

Parsed Parse(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv = {"overtake"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::ostringstream out;
    std::ostringstream err;
    Parsed parsed{CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), out, err), {}, {}};
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

struct Accepted {
    std::vector<std::string> arguments;
    CommandLineOptions expected;
};

TEST(CommandLineTest, AcceptedCommandLinesGiveTheirOptions) {
    const Accepted rows[] = {
        {{}, {false, "", 0, 0, 0}},
        {{"--headless"}, {true, "", 0, 0, 0}},
        {{"--headless", "--data-dir", "/tmp/saves", "--frames", "10"}, {true, "/tmp/saves", 10, 0, 0}},
        {{"--frames=1000000"}, {false, "", CommandLine::kMaxFrames, 0, 0}},
        {{"--frames", "1"}, {false, "", 1, 0, 0}},
        {{"--add-cash", "2147483647", "--add-gold", "0"}, {false, "", 0, INT_MAX, 0}},
        {{"--data-dir", "with space/and 'quotes'"}, {false, "with space/and 'quotes'", 0, 0, 0}},
        {{"--screenshot", "shot.png", "--frames", "5"}, {false, "", 5, 0, 0, "shot.png"}},
        {{"--input-script", "ride.txt"}, {false, "", 0, 0, 0, "", "ride.txt"}},
    };
    for (const Accepted& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.arguments));
        const Parsed parsed = Parse(row.arguments);
        ASSERT_TRUE(parsed.result.options.has_value()) << parsed.err;
        const CommandLineOptions& o = *parsed.result.options;
        EXPECT_EQ(o.headless, row.expected.headless);
        EXPECT_EQ(o.dataDir, row.expected.dataDir);
        EXPECT_EQ(o.frames, row.expected.frames);
        EXPECT_EQ(o.addCash, row.expected.addCash);
        EXPECT_EQ(o.addGold, row.expected.addGold);
        EXPECT_EQ(o.screenshot, row.expected.screenshot);
        EXPECT_EQ(o.inputScript, row.expected.inputScript);
        EXPECT_TRUE(parsed.err.empty()) << parsed.err;
    }
}

struct Refused {
    std::vector<std::string> arguments;
    const char* reason;  // part of the message
};

TEST(CommandLineTest, BadCommandLinesAreRefusedWithTheOptionAndTheReason) {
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
    for (const Refused& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.arguments));
        const Parsed parsed = Parse(row.arguments);
        EXPECT_FALSE(parsed.result.options.has_value());
        EXPECT_EQ(parsed.result.exitCode, CommandLine::kExitUsage);
        EXPECT_NE(parsed.err.find(row.reason), std::string::npos) << parsed.err;
        EXPECT_NE(parsed.err.find(game::CommandLineTexts::kSeeHelp), std::string::npos) << parsed.err;
        EXPECT_TRUE(parsed.out.empty()) << parsed.out;
    }
}

TEST(CommandLineTest, HelpListsEveryOptionWithItsTextAndExitsWell) {
    namespace Texts = game::CommandLineTexts;
    const Parsed parsed = Parse({"--help"});
    EXPECT_FALSE(parsed.result.options.has_value());
    EXPECT_EQ(parsed.result.exitCode, CommandLine::kExitOk);
    EXPECT_TRUE(parsed.err.empty()) << parsed.err;
    const std::pair<const char*, const char*> options[] = {
        {Texts::kHeadlessOption, Texts::kHeadlessHelp}, {Texts::kDataDirOption, Texts::kDataDirHelp},
        {Texts::kFramesOption, Texts::kFramesHelp},     {Texts::kAddCashOption, Texts::kAddCashHelp},
        {Texts::kAddGoldOption, Texts::kAddGoldHelp},
    };
    for (const auto& [name, help] : options) {
        EXPECT_NE(parsed.out.find(name), std::string::npos) << name;
        EXPECT_NE(parsed.out.find(help), std::string::npos) << name;
    }
}

}  // namespace
