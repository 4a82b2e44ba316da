#pragma once
// Number formats and diagnostics of the ride rules, the head-up display and the results.
namespace game::RideRulesTexts {

// Distances on the display and on the results (km or miles): this many decimals after a decimal
// point, whatever the locale.
inline constexpr int kDistanceDecimals = 2;

// The selected bike has no loadable template: prefix, the path, then the fallback's note.
inline constexpr const char* kMissingBikeTemplatePrefix = "No bike template at '";
inline constexpr const char* kMissingBikeTemplateSuffix = "'; the ride uses the catalogue's first bike";
// Stands for the template path when the selected bike index has no catalogue entry.
inline constexpr const char* kNoCatalogueEntryPrefix = "(no catalogue entry) #";
// Neither the selected bike nor the catalogue's first has a template.
inline constexpr const char* kNoBikeError = "No bike template could be loaded; the ride has no bike";
// The spawned template carries no bike component: prefix, then the path.
inline constexpr const char* kTemplateWithoutBikePrefix = "The bike template has no bike component: ";
// The selected road block has no lanes: the road edges keep their last values.
inline constexpr const char* kRoadBlockWithoutLanes = "The road block has no lanes; road edges unchanged: ";
// The results were asked for in a scene without a ride.
inline constexpr const char* kResultsWithoutRide = "No ride to show results for; results not shown";
// A second call of the results in one ride end.
inline constexpr const char* kResultsShownTwice = "Results already shown for this ride; second call ignored";

}  // namespace game::RideRulesTexts
