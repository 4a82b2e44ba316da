#pragma once
// Texts of the first screen (the launch's wait for the menu) and the loading screen.
namespace game::LoadingTexts {

// Shown by the first screen's label once the wait is over.
inline constexpr const char* kFinished = "100";
// Captions over the bars.
inline constexpr const char* kFirstScreenCaption = "STARTING UP";
inline constexpr const char* kLoadingCaption = "LOADING";
inline constexpr const char* kPercentSign = "%";
inline constexpr const char* kTagline = "TRAFFIC  RIDER  ARCADE";
// Diagnostics.
inline constexpr const char* kSplashRequested = "Start-up interstitial asked for at game time ";
inline constexpr const char* kUnknownScene = "The loading screen was asked for a scene that does not exist, so it loads the menu: ";

// The two screens (their canvases) and their parts.
inline constexpr const char* kFirstScreenObject = "Init";
inline constexpr const char* kLoadingScreenObject = "LoadScene";
inline constexpr const char* kBackgroundObject = "Background";
inline constexpr const char* kGlowObject = "Glow";
inline constexpr const char* kRoadObject = "Road";
inline constexpr const char* kStripeObject = "RoadLine";
inline constexpr const char* kTitleObject = "Title";
inline constexpr const char* kTaglineObject = "Tagline";
inline constexpr const char* kCaptionObject = "Caption";
inline constexpr const char* kTrackObject = "BarTrack";
inline constexpr const char* kFillObject = "BarFill";
inline constexpr const char* kPercentObject = "Percent";
inline constexpr const char* kPercentSignObject = "PercentSign";

}  // namespace game::LoadingTexts
