#pragma once
// Names of the advertisement wait overlay's template and parts. (The services' objects of the
// first scene are named in StartupTexts.)
namespace game::ServicesSceneTexts {

// The overlay's template path; the overlay made from it is named after its last part.
inline constexpr const char* kAdLoadingPanel = "Services/AdLoadingPanel";
inline constexpr const char* kBackdrop = "Backdrop";
inline constexpr const char* kCard = "Card";
inline constexpr const char* kCardOutline = "CardOutline";
inline constexpr const char* kRingTrack = "RingTrack";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kHint = "Hint";
inline constexpr const char* kBarTrack = "BarTrack";
inline constexpr const char* kLoadingBar = "LoadingBar";
inline constexpr const char* kDebugWindow = "DebugWindow";
inline constexpr const char* kTimerText = "TimerText";
inline constexpr const char* kDebugText = "DebugText";

}  // namespace game::ServicesSceneTexts
