#pragma once
// Shared helpers: pausing, scene changes, unit conversion, number labels and experience formulas.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/resources/GameTypes.h"

namespace game {

struct Utility {
    // The kind of the last pause: true when it also silenced the music. Set by PauseGame,
    // cleared by ResumeGame.
    static inline bool pauseStopsMusic = false;

    // The game counts as paused while the time scale is below 0.1.
    static bool IsPaused();
    // Freezes game time (a tiny scale, not 0, so the frame loop keeps running) and fades the
    // effects out, and the music too when stopMusic.
    static void PauseGame(bool stopMusic);
    // Restores game time and fades back in what the last pause faded out.
    static void ResumeGame();

    // Remembers sceneName for the loading screen and opens the loading scene at once (the target
    // itself while the game has no loading scene).
    static void LoadSceneViaLoadingScreen(const std::string& sceneName);
    // Loads the ride scene for the selected location and time of day through the loading screen,
    // silencing every sound first.
    static void ReloadRideScene();
    // The ride scene of a location and time of day: noon and evening share the day scene.
    static std::string RideSceneName(Location location, TimeOfDay timeOfDay);

    static float SpeedToMph(float kmh);
    static float DistanceToMiles(float km);

    // The shortest text that reads back as the same float ("2", "2.2", "12.5"), with a decimal
    // point whatever the locale.
    static std::string FormatFloat(float value);
    // A value in the number format of the ride's timers (LevelTexts::kSecondsNumberDecimals
    // decimals: 3.10686 -> "3.1"), with a decimal point whatever the locale.
    static std::string FormatSecondsNumber(float value);

    // Whole number with its thousands grouped: 1234567 -> "1,234,567", -1000 -> "-1,000".
    static std::string FormatGroupedNumber(int value);
    // Reads what FormatGroupedNumber wrote. A text that is not a whole number in int range gives
    // 0 and logs a warning.
    static int ParseGroupedNumber(std::string_view text);

    // value + amount, held at the int limits instead of overflowing. Every change of a balance,
    // of experience or of a counter goes through here (a save edited by hand, or years of play,
    // must not wrap a balance around to a negative one).
    static int SaturatingAdd(int value, int amount);
    // The value held within the int range.
    static int ClampToInt(std::int64_t value);

    // Experience for the career level of this zero-based index.
    static int GetCareerMissionXp(int missionIndex);
    // Experience needed for this player level.
    static int GetXpForPlayerLevel(int level);

    // Puts the static fields back to their defaults (tests).
    static void ResetToClassDefaults();
};

}  // namespace game
