#pragma once
// Texts of the online services: the separator and unset texts shared by the remote values and
// the analytics names, the built-in defaults of the combined remote values, and the notices.
namespace game::ServiceTexts {

// Splits combined remote values and joins names in analytics events.
inline constexpr const char* kSeparator = "_";
// Built-in default of the promotion link and its parameters, the promotion value's unset marker
// and the replacement text of the analytics name cleanup.
inline constexpr const char* kUnset = "unset";

// Default texts of the combined remote values. D parses both as a combined value and as a
// promotion value (both split at "_").
inline constexpr const char* kDefaultA = "1_0";    // on, no passes needed
inline constexpr const char* kDefaultC = "1_3_2";  // rate-us: on, after 3 completed levels, every 2nd ask
inline constexpr const char* kDefaultD = "0_2";    // off, 2 passes / promotion off, 2 showings
inline constexpr const char* kDefaultE = "0_3";    // off, 3 passes

// Shown by the toast when a rewarded advertisement was asked for and none can be shown.
inline constexpr const char* kAdNotAvailable = "No video available right now. Please try again later.";

}  // namespace game::ServiceTexts
