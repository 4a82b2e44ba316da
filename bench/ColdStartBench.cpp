// Cold start: the game executable started afresh for a headless ride of one frame (the peak ride:
// city at night, full traffic), in a new data folder each time, from the process's start to its
// exit: loading, start-up, building the ride scene, the first ride frame, the summary and the
// save. Reports the median wall time (wall_ms) and processor time (cpu_ms) of five starts.
// Target: wall_ms at most 20.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kStarts = 5;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A fresh folder for one start's save, on a memory file system where there is one: the figure
// is the game's start, not the disk's flushes.
std::filesystem::path FreshDataFolder(int start) {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code ignored;
    const std::filesystem::path base = std::filesystem::is_directory(shm, ignored) ? shm : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("overtake-cold-start-" + std::to_string(getpid()) + "-" + std::to_string(start));
    std::filesystem::remove_all(folder, ignored);
    return folder;
}

void BM_ColdStartToFirstRideFrame(benchmark::State& state) {
    const std::string executable = OVERTAKE_EXECUTABLE;
    std::vector<double> wall, cpu;
    int start = 0;
    for (auto _ : state) {
        const std::filesystem::path folder = FreshDataFolder(start++);
        const std::string dataDir = folder.string();
        std::vector<std::string> args = {executable, "--ride",  "--headless", "--mode",    "relax", "--traffic", "100",
                                         "--location", "city",  "--time",     "night",     "--seed", "1",  "--frames",
                                         "1",          "--data-dir", dataDir};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const auto began = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError(("cannot start " + executable).c_str());
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the headless ride did not end well");
            return;
        }
        state.SetIterationTime(took.count());
        wall.push_back(took.count() * 1e3);
        const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
        cpu.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
    }
    state.counters["wall_ms"] = Median(wall);
    state.counters["cpu_ms"] = Median(cpu);
    state.SetLabel("target: wall_ms <= 20");
}
BENCHMARK(BM_ColdStartToFirstRideFrame)->UseManualTime()->Iterations(kStarts)->Unit(benchmark::kMillisecond);

}  // namespace
