#pragma once
// Scene names, and the words that ride scene names are built from, plus the one fixed way the
// game writes grouped whole numbers (cash and score labels).
namespace game::SceneNames {

// The loading screen's scene: every scene change after launch goes through it.
inline constexpr const char* kLoadingScene = "Loading";
// The menu scene: home menu, garage, selection screens and settings. Rides leave to it.
inline constexpr const char* kMenuScene = "Menu";

// A ride scene's name is prefix + light word + location word, e.g. "RideDayDesert".
inline constexpr const char* kRidePrefix = "Ride";
// Noon and evening share the day scene.
inline constexpr const char* kDayWord = "Day";
inline constexpr const char* kNightWord = "Night";
inline constexpr const char* kHighwayWord = "Highway";
inline constexpr const char* kDesertWord = "Desert";
inline constexpr const char* kCityWord = "City";
inline constexpr const char* kSnowWord = "Snow";

}  // namespace game::SceneNames

namespace game::NumberTexts {

// Written between groups of three digits, whatever the device's language settings, so a label
// written on one device always reads back.
inline constexpr const char* kGroupSeparator = ",";
inline constexpr const char* kUnreadableNumber = "A number label could not be read; using 0: ";

}  // namespace game::NumberTexts
