// A ride whose saves do not reach the disk says so: the disk full before the ride or filling up
// during it, files that may not grow, a store made read-only, or the store deleted, replaced,
// truncated or written by another program while the ride runs. Every such ride exits with the
// not-saved code and names what was not saved; the store it began with is never lost to its own
// save, and another program's file is left as that program left it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "engine/storage/StoreFile.h"
#include "game/resources/StartupTexts.h"
#include "tests/support/GameProcess.h"
#include "tests/support/SmallTmpfs.h"
#include "tests/support/TempDir.h"

namespace {

using app::CommandLine;
using engine::StoreFile;
using testsupport::GameRun;
using testsupport::GameRunSettings;
using testsupport::RunGame;

constexpr int kSeededCash = 1500;  // a fresh installation's 1000 and 500 added
constexpr int kOtherCash = 4321;   // the balance of another program's store
constexpr int kFreshCash = 1000;

std::string Line(const GameRun& run, const std::string& label) {
    const std::size_t at = run.output.find(label);
    if (at == std::string::npos) return {};
    return run.output.substr(at, run.output.find('\n', at) - at);
}

int CashOf(const GameRun& run) {
    const std::string line = Line(run, "  cash:");
    return line.empty() ? -1 : std::stoi(line.substr(line.find_first_of("0123456789")));
}

GameRun StartOnce(const std::string& dataDir, int addCash = 0) {
    std::vector<std::string> arguments = {"--headless", "--frames", "5", "--data-dir", dataDir};
    if (addCash > 0) arguments.insert(arguments.end(), {"--add-cash", std::to_string(addCash)});
    return RunGame(arguments);
}

std::vector<std::string> RideOfLevelOne(const std::string& dataDir) {
    return {"--ride", "--headless", "--mode", "career", "--level", "1", "--seed", "1", "--input-script",
            std::string(OVERTAKE_SOURCE_DIR) + "/data/scripts/career-level-1.txt", "--data-dir", dataDir};
}

enum class Fault {
    DiskNearlyFull,     // a small disk with 28 KiB left when the ride starts
    DiskFull,           // not a byte left
    DiskFillsUp,        // filled up once the ride has saved
    NoRoomForAJournal,  // no file can be made on the disk: the store reads, its journal cannot be made
    FilesMayNotGrow,    // every file the game writes stops at 4 KiB from the start
    FilesStopGrowing,   // ... at their size once the ride has saved
    MadeReadOnly,       // the folder and the store made read-only once the ride has saved
    Truncated,          // cut to half its size by another program during the ride
    Emptied,            // cut to nothing
    Replaced,           // another program's store renamed over it
    Deleted,            // removed
    Overwritten,        // another store's bytes written into the same file
};

struct FaultRow {
    const char* name;
    Fault fault;
    bool smallDisk;
    const char* fileLine;  // what the save line says after the file's name
    int nextCash;          // the balance the next start reads
};

void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

// Whether every thread of the process has stopped (a stop signal is delivered in its own time).
bool Stopped(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        const std::string stat = testsupport::ReadFileBytes(task.path().string() + "/stat");
        const std::size_t state = stat.rfind(") ");  // the state follows the command's name
        if (state == std::string::npos || state + 2 >= stat.size()) return false;
        if (stat[state + 2] != 'T' && stat[state + 2] != 't') return false;
    }
    return !ec;
}

// Waits until the store file is no longer as it was (the run's first committed save), then stops
// the game between two saves: with no journal beside the store, and the store's last change long
// enough ago that the game has noted how its commit left the file.
bool StopAfterFirstSave(pid_t game, const std::string& store, const StoreFile::Identity& seeded) {
    using Clock = std::chrono::system_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (StoreFile::Identify(store) == seeded) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (Clock::now() > deadline || kill(game, SIGSTOP) != 0) return false;
        while (!Stopped(game)) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        const std::optional<StoreFile::Identity> now = StoreFile::Identify(store);
        const auto changed = Clock::time_point(std::chrono::duration_cast<Clock::duration>(
            std::chrono::seconds(now ? now->modified.tv_sec : 0) + std::chrono::nanoseconds(now ? now->modified.tv_nsec : 0)));
        if (now && !StoreFile::Exists(store + "-journal") && Clock::now() - changed > std::chrono::milliseconds(50)) {
            return true;
        }
        kill(game, SIGCONT);
    }
}

class RideSaveFaultTest : public ::testing::TestWithParam<FaultRow> {};

TEST_P(RideSaveFaultTest, TheRideSaysWhatWasNotSavedAndTheNextStartReadsTheLastCommittedBalance) {
    const FaultRow& row = GetParam();
    testsupport::TempDir scratch;
    std::optional<testsupport::SmallTmpfs> disk;
    if (row.smallDisk) {
        disk.emplace(256 * 1024, row.fault == Fault::NoRoomForAJournal ? 16 : 0);
        if (!disk->Available()) GTEST_SKIP() << disk->Why();
    }
    const std::string dataDir = row.smallDisk ? disk->File("data") : scratch.File("data");
    const std::string store = dataDir + "/prefs.sqlite3";
    ASSERT_EQ(StartOnce(dataDir, kSeededCash - kFreshCash).exitCode, CommandLine::kExitOk);
    // Another program's store, for the rows that put it in place of the game's.
    const std::string other = scratch.File("other");
    ASSERT_EQ(StartOnce(other, kOtherCash - kFreshCash).exitCode, CommandLine::kExitOk);
    const std::string otherBytes = testsupport::ReadFileBytes(other + "/prefs.sqlite3");
    const std::optional<StoreFile::Identity> seeded = StoreFile::Identify(store);
    ASSERT_TRUE(seeded.has_value());

    GameRunSettings settings;
    switch (row.fault) {
        case Fault::DiskNearlyFull: ASSERT_TRUE(disk->FillLeaving(28 * 1024)); break;
        case Fault::DiskFull: ASSERT_TRUE(disk->FillLeaving(0)); break;
        case Fault::NoRoomForAJournal: ASSERT_TRUE(disk->UseUpFiles()); break;
        case Fault::FilesMayNotGrow: settings.fileSizeLimit = 4096; break;
        // No limit to speak of yet; it is lowered during the ride.
        case Fault::FilesStopGrowing: settings.fileSizeLimit = 1LL << 40; break;
        case Fault::MadeReadOnly: settings.permissionsBind = true; break;
        default: break;
    }
    const bool byOther = row.fileLine == game::StartupTexts::kSaveFailedFileChanged;
    std::string leftByOther;  // what another program left at the store's place
    bool stopped = false;
    settings.whileRunning = [&](pid_t game) {
        switch (row.fault) {
            case Fault::DiskFillsUp:
            case Fault::FilesStopGrowing:
            case Fault::MadeReadOnly:
            case Fault::Truncated:
            case Fault::Emptied:
            case Fault::Replaced:
            case Fault::Deleted:
            case Fault::Overwritten: break;
            default: return;
        }
        stopped = StopAfterFirstSave(game, store, *seeded);
        if (!stopped) return;
        switch (row.fault) {
            case Fault::DiskFillsUp: disk->FillLeaving(0); break;
            case Fault::FilesStopGrowing: {
                const rlim_t size = static_cast<rlim_t>(StoreFile::Size(store));
                const rlimit limit{size, size};
                prlimit(game, RLIMIT_FSIZE, &limit, nullptr);
                break;
            }
            case Fault::MadeReadOnly:
                chmod(store.c_str(), 0444);
                chmod(dataDir.c_str(), 0555);
                break;
            case Fault::Truncated: truncate(store.c_str(), static_cast<off_t>(StoreFile::Size(store) / 2)); break;
            case Fault::Emptied: truncate(store.c_str(), 0); break;
            case Fault::Replaced:
                std::ofstream(dataDir + "/replacement", std::ios::binary) << otherBytes;
                std::rename((dataDir + "/replacement").c_str(), store.c_str());
                break;
            case Fault::Deleted: std::filesystem::remove(store); break;
            case Fault::Overwritten: std::ofstream(store, std::ios::binary | std::ios::trunc) << otherBytes; break;
            default: break;
        }
        leftByOther = testsupport::ReadFileBytes(store);
        kill(game, SIGCONT);
    };
    const GameRun ride = RunGame(RideOfLevelOne(dataDir), settings);
    if (ride.permissionsCouldNotBind) GTEST_SKIP() << "file permissions cannot be made to bind the game";
    chmod(dataDir.c_str(), 0755);
    chmod(store.c_str(), 0644);

    EXPECT_EQ(ride.exitCode, CommandLine::kExitNotSaved) << ride.output << ride.errors;
    EXPECT_EQ(Line(ride, "  result:"), "  result:      completed, with a star") << ride.output;
    const std::string earned = Line(ride, "  cash earned:");
    ASSERT_FALSE(earned.empty()) << ride.output;
    EXPECT_NE(Line(ride, "  save file:").find(row.fileLine), std::string::npos) << ride.output << ride.errors;
    EXPECT_EQ(Line(ride, "  not saved:").rfind("  not saved:   this ride's results: " +
                                                    earned.substr(earned.find_first_of("0123456789")) + " cash earned",
                                                0),
              0u)
        << ride.output;
    if (byOther) {
        // Another program's file is left as that program left it.
        ASSERT_TRUE(stopped) << "the ride was not caught after its first save";
        EXPECT_EQ(StoreFile::Exists(store), row.fault != Fault::Deleted);
        EXPECT_EQ(testsupport::ReadFileBytes(store), leftByOther);
    }

    const GameRun next = StartOnce(dataDir);
    EXPECT_EQ(CashOf(next), row.nextCash) << next.output << next.errors;
}

const FaultRow kRows[] = {
    {"DiskNearlyFull", Fault::DiskNearlyFull, true, game::StartupTexts::kSaveFailedLastSaveKept, kSeededCash},
    {"DiskFull", Fault::DiskFull, true, game::StartupTexts::kStoreLeftAlone, kSeededCash},
    {"DiskFillsUp", Fault::DiskFillsUp, true, game::StartupTexts::kSaveFailedLastSaveKept, kSeededCash},
    {"NoRoomForAJournal", Fault::NoRoomForAJournal, true, game::StartupTexts::kStoreLeftAlone, kSeededCash},
    {"FilesMayNotGrow", Fault::FilesMayNotGrow, false, game::StartupTexts::kStoreLeftAlone, kSeededCash},
    {"FilesStopGrowing", Fault::FilesStopGrowing, false, game::StartupTexts::kSaveFailedLastSaveKept, kSeededCash},
    {"MadeReadOnly", Fault::MadeReadOnly, false, game::StartupTexts::kSaveFailedLastSaveKept, kSeededCash},
    {"Truncated", Fault::Truncated, false, game::StartupTexts::kSaveFailedFileChanged, kFreshCash},
    {"Emptied", Fault::Emptied, false, game::StartupTexts::kSaveFailedFileChanged, kFreshCash},
    {"Replaced", Fault::Replaced, false, game::StartupTexts::kSaveFailedFileChanged, kOtherCash},
    {"Deleted", Fault::Deleted, false, game::StartupTexts::kSaveFailedFileChanged, kFreshCash},
    {"Overwritten", Fault::Overwritten, false, game::StartupTexts::kSaveFailedFileChanged, kOtherCash},
};

INSTANTIATE_TEST_SUITE_P(Faults, RideSaveFaultTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

}  // namespace
