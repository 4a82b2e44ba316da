#pragma once
// Paired load and save operations, one pair per group of persisted values.
//
// Every value goes through SecurePrefs (doubled, scrambled entries); a value without a valid entry
// takes its loader default, so a group never fails as a whole. Loaders that turn stored integers
// into enumerations or indices range-check them and fall back to the loader default, so a tampered
// or future value can neither crash the game nor strand it on a level or bike that does not exist.
//
// No save operation flushes: code that changes persisted state calls the group's save and then
// SaveToDisk. Nothing is saved on quit.
#include <vector>

namespace game {

class Level;

struct SaveSystem {
    // The eleven loaders that start-up runs, in this order.
    static void LoadSettings();
    static void LoadControls();
    static void LoadProgressCounters();
    static void LoadProgressFlags();
    static void LoadSelectedBike();
    static void LoadRideSelection();
    static void LoadLevelUnlockFlags();
    static void LoadGloves();
    static void LoadRideCounter();
    static void LoadHintFlags();
    static void LoadTimer();
    // All eleven in start-up order.
    static void RunStartupLoaders();

    // Loaders run elsewhere: by the bike catalogue when it starts, by the career table when built.
    static void LoadBikes();
    static void LoadLevels(std::vector<Level>& missionList);

    static void SaveSettings();
    static void SaveControls();
    static void SaveProgressCounters();
    static void SaveProgressFlags();
    static void SaveSelectedBike();
    static void SaveRideSelection();
    static void SaveGloves();
    static void SaveRideCounter();
    static void SaveHintFlags();
    static void SaveTimer();
    static void SaveBike(int index);
    static void SaveSelectedBikeData();
    static void SaveLevels();
    static void SaveMarkerString();
    // Flushes the preference store; false (and logged) when the commit failed.
    static bool SaveToDisk();

    // The quality a fresh installation starts with on a device of this much memory (MB).
    static int DefaultQualityForMemory(int systemMemoryMb);
};

}  // namespace game
