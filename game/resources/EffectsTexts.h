#pragma once
// Texts of the ride's effects: the effect objects made in code and the random stream of the
// weather.
namespace game::EffectsTexts {

// Random stream of the thunder's timing.
inline constexpr const char* kWeatherRandomStream = "weather";

// The effect objects and their templates.
inline constexpr const char* kRainName = "Rain";
inline constexpr const char* kRainDropsName = "RainDrops";
inline constexpr const char* kRainLensName = "RainLens";
inline constexpr const char* kRainLensDropsName = "RainLensDrops";
inline constexpr const char* kSnowName = "Snow";
inline constexpr const char* kScrapeSparksName = "ScrapeSparks";
inline constexpr const char* kSpeedLinesName = "SpeedLines";
inline constexpr const char* kWindName = "Wind";
inline constexpr const char* kWindStreaksName = "WindStreaks";

}  // namespace game::EffectsTexts
