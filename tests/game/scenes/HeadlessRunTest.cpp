// The overtake executable run twice on one data directory, as a player would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

std::string ExecutablePath() {
    const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR");
    const std::filesystem::path tests =
        dir ? std::filesystem::path(dir) : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (tests.parent_path() / "overtake").string();
}

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunGame(const std::string& arguments) {
    RunResult result;
    const std::string command = ExecutablePath() + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(HeadlessRunTest, EarningsOfOneRunAreThereInTheNext) {
    testsupport::TempDir dir;
    const std::string data = "--headless --frames 10 --data-dir " + dir.Path();

    const RunResult first = RunGame(data + " --add-cash 250 --add-gold 5");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("cash:          1250\n"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("gold:          15\n"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("selected bike: #1 "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("quality:"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("player level:  1\n"), std::string::npos) << first.output;

    const RunResult second = RunGame(data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("cash:          1250\n"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("gold:          15\n"), std::string::npos) << second.output;
}

TEST(HeadlessRunTest, ASaveWithNowhereToGoIsReportedAsFailed) {
    // /proc refuses new folders, also to root: the game runs from defaults and says so.
    const RunResult run = RunGame("--headless --frames 5 --data-dir /proc/overtake-nowhere --add-cash 5");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cash:          1005\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("save FAILED"), std::string::npos) << run.output;
}

TEST(HeadlessRunTest, BadOptionsAreRefusedWithAReason) {
    const char* cases[] = {"--frames", "--frames 0", "--frames ten", "--add-cash -5", "--data-dir", "--speed 3"};
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        const RunResult run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.empty()) << run.output;  // the reason goes to stderr
    }
}

}  // namespace
