#pragma once
// Settings and state of the running game.
//
// The values below are the class defaults. Start-up runs every loader once, so a fresh
// installation starts with the loaders' defaults instead; those are written once, in SaveSystem.
#include <string>
#include <vector>

#include "game/resources/GameTypes.h"

namespace game {

// Every field of GameSettings with its class default. A fresh record is the class defaults.
struct GameSettingsValues {
    // Where none is saved, the loader chooses it from the device's memory size.
    QualityLevel qualityLevel = QualityLevel::Medium;
    SpeedUnit speedUnit = SpeedUnit::Kmh;
    // Traffic keeps left (lanes mirrored).
    bool driveOnLeft = false;
    // Blood overlay on a crash.
    bool bloodEffects = false;
    // Weather particles and sounds allowed; any quality below High switches it off.
    bool weatherEffects = true;
    // Index of the worn glove.
    int selectedGlove = 0;
    // Ownership of each glove. Start-up fills gloveCount entries with only the first owned, then
    // the loader reads the saved ones.
    std::vector<bool> gloveUnlocked;
    // The scene that the loading screen loads next. Not saved.
    std::string nextSceneName;
    // Rides started in this application run. Not saved.
    int ridesStarted = 0;
    // Seconds played in this application run. Not saved.
    float playTime = 0.0f;
    // The last timed ride ran out of time. Not saved.
    bool timeRanOut = false;
    // A ride ended in a crash without the brake ever being pressed; never cleared. Not saved.
    bool brakeNeverUsed = false;
    // Lets the ride count the player's countdown down. Not saved.
    bool rideCountdownEnabled = false;
    // Read input as from a gamepad whatever the control scheme. Not saved.
    bool forceGamepadInput = false;

    bool operator==(const GameSettingsValues&) const = default;
};

// The record, and each of its fields under its own name: code reads and writes
// GameSettings::speedUnit, a reset or a copy of the whole goes through `values`.
struct GameSettings {
    static inline GameSettingsValues values{};

    static inline auto& qualityLevel = values.qualityLevel;
    static inline auto& speedUnit = values.speedUnit;
    static inline auto& driveOnLeft = values.driveOnLeft;
    static inline auto& bloodEffects = values.bloodEffects;
    static inline auto& weatherEffects = values.weatherEffects;
    static inline auto& selectedGlove = values.selectedGlove;
    static inline auto& gloveUnlocked = values.gloveUnlocked;
    static inline auto& nextSceneName = values.nextSceneName;
    static inline auto& ridesStarted = values.ridesStarted;
    static inline auto& playTime = values.playTime;
    static inline auto& timeRanOut = values.timeRanOut;
    static inline auto& brakeNeverUsed = values.brakeNeverUsed;
    static inline auto& rideCountdownEnabled = values.rideCountdownEnabled;
    static inline auto& forceGamepadInput = values.forceGamepadInput;

    static constexpr int gloveCount = 10;

    // Sets the engine's quality level from qualityLevel: High 3, Medium 2, Low 1. Medium and Low
    // also switch weather effects off, each time they are applied, even after the player
    // switched them on.
    static void ApplyQualityLevel();

    // The start-up sequence of the game state (gloves, screen sleep, the loaders); once per run.
    static void InitializeGame();

    // Puts every field back to its class default (tests).
    static void ResetToClassDefaults() { values = {}; }
};

}  // namespace game
