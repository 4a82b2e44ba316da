#pragma once
// Texts of the start-up object and the first scene.
namespace game::StartupTexts {

// Plain preference entry set to 1 on the first frame of every launch; the loading screen and the
// daily bonus read it and reset it to 0.
inline constexpr const char* kFreshLaunchKey = "fresh_launch";
// The first scene and its objects.
inline constexpr const char* kFirstScene = "Start";
inline constexpr const char* kStartManagerObject = "StartManager";
inline constexpr const char* kSoundControllerObject = "SoundController";
inline constexpr const char* kBikeManagerObject = "BikeManager";
inline constexpr const char* kServicesObject = "AdAndAnalyticsManager";
inline constexpr const char* kAdNetworkObject = "AdNetworkManager";
inline constexpr const char* kAdConsentObject = "AdConsentController";

inline constexpr const char* kDuplicateStartManager =
    "A second start-up object was created; it is removed and the start-up sequence is not run again";

// The headless run's summary.
inline constexpr const char* kSummaryFormat =
    "%s (headless): %d frames played\n"
    "  save file:     %s\n"
    "  cash:          %d\n"
    "  gold:          %d\n"
    "  player level:  %d\n"
    "  selected bike: #%d %s (of %d bikes)\n"
    "  quality:       %s (engine level %d)\n"
    "  career:        level %d of %d\n"
    "  this run:      %s\n";
inline constexpr const char* kQualityHigh = "High";
inline constexpr const char* kQualityMedium = "Medium";
inline constexpr const char* kQualityLow = "Low";
// The save file line: the file, or why there is none to save to. A file that is there but may not
// be written keeps the earlier save as it is.
inline constexpr const char* kNoStore = "(none: nothing is kept)";
inline constexpr const char* kStoreLeftAlone = " (left as it is: this run is not saved)";
// After the file when its last save failed: what the file holds now.
inline constexpr const char* kSaveFailedLastSaveKept = ": the save FAILED; the file keeps the last good save";
inline constexpr const char* kSaveFailedNothingKept = ": the save FAILED; there is no earlier save to keep";
inline constexpr const char* kSaveFailedFileChanged =
    ": the save FAILED; another program changed the file while the game ran, and it is left as that program "
    "left it";
inline constexpr const char* kNoBike = "(none)";
inline constexpr const char* kNothingAdded = "nothing added";
inline constexpr const char* kAddedAndSaved = "added %d cash and %d gold, saved";
inline constexpr const char* kAddedNotSaved = "added %d cash and %d gold, but the save FAILED";

}  // namespace game::StartupTexts
