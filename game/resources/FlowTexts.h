#pragma once
// Texts of the ride's flow: leaving the ride, the revive offer's draws and the toast.
namespace game::FlowTexts {

// Written to the log when a ride is left for the menu while the game has no menu scene: the
// request is recorded and saved, and the game ends.
inline constexpr const char* kNoMenuQuit = "The menu is not part of this build; the ride's requests are saved and the game ends.";
// Random stream of the crash caption's number of bones on the revive offer.
inline constexpr const char* kBonesRandomStream = "revive_bones";
// Prefix of a toast's message in the log while no toast panel is in the scene.
inline constexpr const char* kToastLogPrefix = "Toast: ";
// Names of the toast's objects: the pill and its label.
inline constexpr const char* kToastObject = "Toast";
inline constexpr const char* kToastLabelObject = "ToastLabel";

}  // namespace game::FlowTexts
