// Every input script shipped in data/scripts, played by the command in its header on a fresh
// installation, gives exactly the summary written down here, state hash included. A change that
// moves one of these must say why in its commit and write the new summary here; a script added
// to data/scripts without its summary here fails the first test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

struct GoldenRun {
    const char* script;  // file name in data/scripts
    const char* summary;  // what the run prints, up to its save line
};

const GoldenRun kGolden[] = {
    {"career-level-1.txt",
     "Overtake ride: RideDayHighway\n"
     "  mode:        career\n"
     "  level:       1\n"
     "  road:        highway, noon, oneway\n"
     "  result:      completed, with a star\n"
     "  score:       4,379\n"
     "  distance:    2001 m\n"
     "  time:        51.3 s\n"
     "  overtakes:   9\n"
     "  cash earned: 663\n"
     "  crashes:     0\n"
     "  frames:      3330 (55.33 s of game time)\n"
     "  seed:        1\n"
     "  state hash:  fc12d4d3b8d0c4d9\n"},
    {"career-revive-for-cash.txt",
     "Overtake ride: RideDayHighway\n"
     "  mode:        career\n"
     "  level:       1\n"
     "  road:        highway, noon, oneway\n"
     "  result:      completed\n"
     "  score:       1,120\n"
     "  distance:    2000 m\n"
     "  time:        81.9 s\n"
     "  overtakes:   0\n"
     "  cash earned: 604\n"
     "  crashes:     2\n"
     "  frames:      6166 (102.60 s of game time)\n"
     "  seed:        1\n"
     "  state hash:  932cfcbf9be94b23\n"},
    {"career-give-up.txt",
     "Overtake ride: RideDayHighway\n"
     "  mode:        career\n"
     "  level:       1\n"
     "  road:        highway, noon, oneway\n"
     "  result:      not completed\n"
     "  score:       0\n"
     "  distance:    514 m\n"
     "  time:        64.2 s\n"
     "  overtakes:   0\n"
     "  cash earned: 19\n"
     "  crashes:     0\n"
     "  frames:      4380 (72.83 s of game time)\n"
     "  seed:        1\n"
     "  state hash:  d65887a44a5db71d\n"},
};

void PrintTo(const GoldenRun& row, std::ostream* out) { *out << row.script; }

std::string ScriptsFolder() { return std::string(OVERTAKE_SOURCE_DIR) + "/data/scripts"; }

// The arguments of the command in a script's header (the comment line that starts with the
// executable's name), with the script's path (relative to the source folder) made absolute.
std::vector<std::string> HeaderCommand(const std::string& scriptPath) {
    std::ifstream file(scriptPath);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string hash, program;
        if (!(words >> hash >> program) || hash != "#" || program != "overtake") continue;
        for (std::string word; words >> word;) {
            if (!arguments.empty() && arguments.back() == "--input-script") {
                word = std::string(OVERTAKE_SOURCE_DIR) + "/" + word;
            }
            arguments.push_back(word);
        }
        break;
    }
    return arguments;
}

TEST(ShippedScriptGoldenTest, EveryShippedScriptHasItsSummaryWrittenDown) {
    std::set<std::string> shipped, pinned;
    for (const auto& entry : std::filesystem::directory_iterator(ScriptsFolder())) {
        if (entry.path().extension() == ".txt") shipped.insert(entry.path().filename().string());
    }
    for (const GoldenRun& row : kGolden) pinned.insert(row.script);
    EXPECT_EQ(shipped, pinned);
}

class ShippedScriptGolden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(ShippedScriptGolden, ItsHeadersCommandPrintsTheWrittenSummary) {
    const GoldenRun& row = GetParam();
    std::vector<std::string> command = HeaderCommand(ScriptsFolder() + "/" + row.script);
    ASSERT_FALSE(command.empty()) << row.script << " has no command in its header";
    testsupport::TempDir dir;
    command.insert(command.end(), {"--data-dir", dir.File("data")});
    const GameRun run = RunGame(command);
    ASSERT_EQ(run.exitCode, app::CommandLine::kExitOk) << run.output << run.errors;
    EXPECT_EQ(run.output.substr(0, run.output.find("  save file:")), row.summary);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShippedScriptGolden, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) {
                             std::string name = info.param.script;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
