#pragma once
// Texts of the save system.
namespace game::SaveSystemTexts {

// Stored under the marker-text key.
inline constexpr const char* kMarkerText = "overtake-save";

inline constexpr const char* kOutOfRangeValue = "Saved value out of range, using its default: ";
inline constexpr const char* kNoSuchBike = "No bike in the catalogue at index ";
// A failed save, when the store's file holds an earlier save, and when there is none to keep.
inline constexpr const char* kSaveFailedLastSaveKept = "Saving the game failed; the last good save is kept";
inline constexpr const char* kSaveFailedNothingKept =
    "Saving the game failed; there is no earlier save, so nothing of this game is kept";
// A failed save that found the file changed by another program while the game ran.
inline constexpr const char* kSaveFailedFileChanged =
    "Saving the game failed; the save file was changed by another program while the game ran and is left as "
    "that program left it, so nothing more of this game is saved in this run";

}  // namespace game::SaveSystemTexts
