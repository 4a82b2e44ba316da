// Cost of a full save: every saved group written through the secure store and flushed, against
// a bare SQLite commit of the same number of rows in the same run. The ratio is what our layer
// (scrambling, doubled entries, the store's bookkeeping) adds on top of the database itself.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/scenes/GameScenes.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SaveSystem.h"
#include "tests/support/SaveAllGroups.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDirectory(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("overtake-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Every group the game saves, as one writer would after a ride and a garage visit.
int rowsPerSave = 0;

void BM_SaveToDiskAllGroups(benchmark::State& state) {
    engine::Engine::Reset();
    const fs::path dir = BenchDirectory("secure");
    engine::PlayerPrefs::Open((dir / "prefs.sqlite3").string());
    game::RegisterGameScenes();
    engine::SceneManager::LoadScene(game::FirstSceneBuildIndex());
    engine::HeadlessDriver::RunFrames(2);

    testsupport::SaveAllGroups();
    rowsPerSave = engine::PlayerPrefs::PendingChangeCount();
    engine::PlayerPrefs::Save();

    for (auto _ : state) {
        ++game::PlayerProgress::cash;  // a real change, so no write is a no-op
        testsupport::SaveAllGroups();
        if (!game::SaveSystem::SaveToDisk()) state.SkipWithError("SaveToDisk failed");
    }
    state.counters["rows"] = rowsPerSave;
    engine::PlayerPrefs::Close();
    engine::Engine::Reset();
    fs::remove_all(dir);
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The same number of rows, written by hand in one transaction with the same durability settings.
void BM_BareSqliteCommit(benchmark::State& state) {
    const int rows = rowsPerSave > 0 ? rowsPerSave : 1;
    const fs::path dir = BenchDirectory("bare");
    sqlite3* db = nullptr;
    if (sqlite3_open((dir / "bare.sqlite3").string().c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the database");
        return;
    }
    Exec(db, "PRAGMA journal_mode=DELETE");
    Exec(db, "PRAGMA synchronous=FULL");
    Exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, 's', ?2)", -1, &upsert,
                       nullptr);
    std::vector<std::string> keys;
    for (int i = 0; i < rows; ++i) keys.push_back("key-" + std::to_string(i));
    long long round = 0;
    for (auto _ : state) {
        ++round;
        Exec(db, "BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            const std::string value = std::to_string(round);
            sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(upsert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        if (Exec(db, "COMMIT") != SQLITE_OK) state.SkipWithError("commit failed");
    }
    state.counters["rows"] = rows;
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    fs::remove_all(dir);
}

// Registered in this order: the bare commit reads the row count the full save measured.
BENCHMARK(BM_SaveToDiskAllGroups)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSqliteCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

// Console output as usual, plus the mean real time per run of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto full = reporter.seconds.find("BM_SaveToDiskAllGroups/real_time");
    const auto bare = reporter.seconds.find("BM_BareSqliteCommit/real_time");
    if (full != reporter.seconds.end() && bare != reporter.seconds.end() && bare->second > 0.0) {
        std::printf("SaveToDisk of every group (%d rows) vs bare SQLite commit of as many rows: %.2fx\n",
                    rowsPerSave, full->second / bare->second);
    }
    return 0;
}
