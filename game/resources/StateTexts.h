#pragma once
// Texts of the game state: keys of the plain (single, unscrambled) preference entries.
namespace game::StateTexts {

inline constexpr const char* kRateUsCounterKey = "rate_us_counter";
inline constexpr const char* kViewModeKey = "view_mode";
inline constexpr const char* kControlOptionKey = "control_option";
inline constexpr const char* kEffectsMutedKey = "effects_muted";
inline constexpr const char* kMusicMutedKey = "music_muted";

}  // namespace game::StateTexts
