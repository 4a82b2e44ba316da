#pragma once
// Settings and state of the running game.
//
// The values below are the class defaults. Start-up runs every loader once, so a fresh
// installation starts with the loaders' defaults instead; those are written once, in SaveSystem.
#include <string>
#include <vector>

#include "game/resources/GameTypes.h"

namespace game {

struct GameSettings {
    // Where none is saved, the loader chooses it from the device's memory size.
    static inline QualityLevel qualityLevel = QualityLevel::Medium;
    static inline SpeedUnit speedUnit = SpeedUnit::Kmh;
    // Traffic keeps left (lanes mirrored).
    static inline bool driveOnLeft = false;
    // Blood overlay on a crash.
    static inline bool bloodEffects = false;
    // Weather particles and sounds allowed; any quality below High switches it off.
    static inline bool weatherEffects = true;
    static constexpr int gloveCount = 10;
    // Index of the worn glove.
    static inline int selectedGlove = 0;
    // Ownership of each glove. Start-up fills gloveCount entries with only the first owned, then
    // the loader reads the saved ones.
    static inline std::vector<bool> gloveUnlocked;
    // The scene that the loading screen loads next. Not saved.
    static inline std::string nextSceneName;
    // Rides started in this application run. Not saved.
    static inline int ridesStarted = 0;
    // Seconds played in this application run. Not saved.
    static inline float playTime = 0.0f;
    // The last timed ride ran out of time. Not saved.
    static inline bool timeRanOut = false;
    // A ride ended in a crash without the brake ever being pressed; never cleared. Not saved.
    static inline bool brakeNeverUsed = false;
    // Lets the ride count the player's countdown down. Not saved.
    static inline bool rideCountdownEnabled = false;
    // Read input as from a gamepad whatever the control scheme. Not saved.
    static inline bool forceGamepadInput = false;

    // Sets the engine's quality level from qualityLevel: High 3, Medium 2, Low 1. Medium and Low
    // also switch weather effects off, each time they are applied, even after the player
    // switched them on.
    static void ApplyQualityLevel();

    // The start-up sequence of the game state (gloves, screen sleep, the loaders); once per run.
    static void InitializeGame();

    // Puts every field back to the value above (tests).
    static void ResetToClassDefaults();
};

}  // namespace game
