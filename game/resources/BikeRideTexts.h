#pragma once
// Texts of the riding model: refused bike data and what replaced it, and the bike's part names.
namespace game::BikeRideTexts {

// A bike template the model table does not know: this text, the template's name, then the fallback.
inline constexpr const char* kUnknownBikeModel = "No bike model data for template '";
inline constexpr const char* kUnknownBikeModelFallback = "'; it rides with the first model's data";

// A gear table that cannot be driven: this text, the number of entries, then the fallback.
inline constexpr const char* kUnusableGearRatio =
    "The bike's gear table is not usable (it needs at least three entries, and every entry from "
    "the third on above zero); entries found: ";
inline constexpr const char* kUnusableGearRatioFallback = ". The bike rides on the built-in safe gear table";

// The catalogue has no bike at the selected index: this text, then the index.
inline constexpr const char* kNoCatalogueBike = "No catalogue bike at the selected index ";
inline constexpr const char* kNoCatalogueBikeFallback = "; the bike keeps its built-in stats";

// The child object that holds the bike's trigger volume.
inline constexpr const char* kTriggerVolumeName = "TriggerVolume";

}  // namespace game::BikeRideTexts
