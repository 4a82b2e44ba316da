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


// --- the revive offer -------------------------------------------------------------------------------
inline constexpr const char* kReviveTitle = "CONTINUE?";
inline constexpr const char* kReviveCashButton = "REVIVE";
inline constexpr const char* kReviveAdButton = "FREE REVIVE";
inline constexpr const char* kReviveNoButton = "NO THANKS";
inline constexpr const char* kReviveSkipButton = "SKIP";
inline constexpr const char* kReviveLevelLabel = "LEVEL";
inline constexpr const char* kNotEnoughCash = "Not enough cash";
// Names of the offer's and the toasts' canvases.
inline constexpr const char* kReviveCanvas = "ReviveOffer";
inline constexpr const char* kToastCanvas = "Toasts";

}  // namespace game::FlowTexts
