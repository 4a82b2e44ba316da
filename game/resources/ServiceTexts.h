#pragma once
// Texts of the online services: the separator and unset texts shared by the remote values and
// the analytics names, the built-in defaults of the combined remote values, the notices, and
// the lines the start-up chain and the consent request write to the log.
namespace game::ServiceTexts {

// Splits combined remote values and joins names in analytics events.
inline constexpr const char* kSeparator = "_";
// Splits the promotion value (its switch and its count).
inline constexpr char kPromotionSeparator = '_';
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

// --- the start-up chain's log lines ---
inline constexpr const char* kDependenciesUnavailable = "Online services: the analytics dependencies are not available: ";
inline constexpr const char* kFetchStarted = "Online services: fetching the remote configuration";
inline constexpr const char* kFetchIncomplete = "Online services: the remote configuration fetch did not complete";
inline constexpr const char* kFetchFailed = "Online services: the remote configuration fetch failed: ";
inline constexpr const char* kFetchTime = "Online services: remote configuration applied, fetched at ";
inline constexpr const char* kUnixSeconds = " s (Unix time)";
inline constexpr const char* kServicesReady = "Online services: ready = ";
inline constexpr const char* kTokenReceived = "Online services: a messaging registration token arrived";
inline constexpr const char* kMessageFrom = "Online services: a message arrived from ";
inline constexpr const char* kTrue = "true";
inline constexpr const char* kFalse = "false";
// Fetch statuses as the error line names them.
inline constexpr const char* kFetchStatusSuccess = "success";
inline constexpr const char* kFetchStatusFailure = "failure";
inline constexpr const char* kFetchStatusPending = "pending";
inline constexpr const char* kFetchStatusNoFetchYet = "no fetch yet";

// --- remote values that cannot be read (the key, then the text, follow) ---
inline constexpr const char* kBadRemoteValue = "Remote configuration: the value of '";
inline constexpr const char* kBadRemoteValueText = "' is unreadable and leaves its fields as they were: ";
inline constexpr const char* kBadUnitIds = "Remote configuration: the advertisement unit ids are unreadable; the built-in ids stay: ";

// --- consent ---
inline constexpr const char* kConsentGathering = "Consent: updating the consent information";
// Consent debug settings: the hashed id of the test device.
inline constexpr const char* kConsentTestDeviceHashedId = "OVERTAKE-CONSENT-TEST-DEVICE-0001";

}  // namespace game::ServiceTexts
