#pragma once
// Texts of the sound controller.
namespace game::SoundTexts {

// Random stream for the choice among variants of a sound (crash, impact, horn, thunder).
inline constexpr const char* kRandomStream = "sound";
inline constexpr const char* kNoBuySources = "No buy sound is set on the sound controller; nothing played";

}  // namespace game::SoundTexts
