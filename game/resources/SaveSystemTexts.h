#pragma once
// Texts of the save system.
namespace game::SaveSystemTexts {

// Stored under the marker-text key.
inline constexpr const char* kMarkerText = "overtake-save";

inline constexpr const char* kOutOfRangeValue = "Saved value out of range, using its default: ";
inline constexpr const char* kNoSuchBike = "No bike in the catalogue at index ";
inline constexpr const char* kSaveFailed = "Saving the game failed; the last good save is kept";

}  // namespace game::SaveSystemTexts
