/*
 * Holds nothing but compile-time string constants, so including it brings no state and no start-up
 * work. Being inline, each constant is one object shared by the source files that include the
 * header. Several are pieces to be joined with others, so their leading and trailing spaces are
 * part of the text.
 */
#pragma once
// Every text the service stand-ins show, write or answer with: the drawn panels and dialogs,
// their errors and the names of their files in the data folder.
namespace engine::sdk::StandInTexts {

// --- files in the data folder (under kFolder) ---
inline constexpr const char* kFolder = "services";
// The names here hold no slash and do not end in ".partial", so FileCache::IsPlainName accepts
// them. A file saved under an old name is not found once the constant changes.
inline constexpr const char* kConsentFile = "consent.json";
inline constexpr const char* kRemoteConfigFile = "remote-config.json";
inline constexpr const char* kPermissionFile = "notification-permission.json";
inline constexpr const char* kAppAnalyticsFile = "app-analytics.jsonl";
inline constexpr const char* kGameAnalyticsFile = "game-analytics.jsonl";

// --- advertisements ---
inline constexpr const char* kAdapterClass = "StandInAdapter";
inline constexpr const char* kAdErrorDomain = "stand-in";
inline constexpr const char* kNoFill = "No fill.";
inline constexpr const char* kNoNetwork = "Network error: the internet cannot be reached.";
inline constexpr const char* kNotReady = "The advertisement is not ready to be shown.";
inline constexpr const char* kAlreadyShown = "The advertisement has already been shown.";
inline constexpr const char* kDestroyed = "The advertisement was destroyed.";
// A three-letter ISO 4217 code, not a currency symbol.
inline constexpr const char* kDefaultCurrency = "USD";
inline constexpr const char* kRewardType = "reward";

inline constexpr const char* kAdBadge = "AD";
inline constexpr const char* kAdTitle = "Advertisement";
inline constexpr const char* kInterstitialName = "Interstitial";
inline constexpr const char* kRewardedName = "Rewarded";
inline constexpr const char* kAppOpenName = "App open";
inline constexpr const char* kBannerName = "Banner";
inline constexpr const char* kUnitPrefix = "unit ";
// C2 B7 is the middle dot (U+00B7) in UTF-8, written as escapes so that the source file's encoding
// does not matter. The space after B7 also ends the escape, which would otherwise take in any
// hexadecimal digit that followed.
inline constexpr const char* kDetailSeparator = "  \xC2\xB7  ";
inline constexpr const char* kLineBreak = "\n";
inline constexpr const char* kShowcase = "Your advertisement here";
// Followed by whole seconds and kSecondsSuffix.
inline constexpr const char* kClosesIn = "Ends in ";
inline constexpr const char* kRewardIn = "Reward in ";
// The leading space parts the unit from the number: kRewardIn, "5" and this give "Reward in 5 s".
inline constexpr const char* kSecondsSuffix = " s";
inline constexpr const char* kMayClose = "You may close the advertisement";
inline constexpr const char* kRewardEarned = "Reward earned: close to collect it";

// --- consent ---
inline constexpr const char* kConsentTitle = "Your privacy";
// The compiler joins the adjacent literals into one line, so each piece but the last needs its
// trailing space to keep words apart.
inline constexpr const char* kConsentBody =
    "We and our partners use data from this device to choose the advertisements you see and to "
    "measure them. Accept to see advertisements chosen for you, or refuse to see advertisements "
    "that use none of your data. You can play either way.";
inline constexpr const char* kConsentAccept = "Accept";
inline constexpr const char* kConsentRefuse = "Refuse";
inline constexpr const char* kOffline = "The consent information cannot be updated offline.";

// --- notification permission ---
inline constexpr const char* kPermissionTitle = "Allow notifications?";
inline constexpr const char* kPermissionBody = "The game would like to send you notifications.";
inline constexpr const char* kPermissionAllow = "Allow";
inline constexpr const char* kPermissionDeny = "Don't allow";
inline constexpr const char* kPermissionNever = "Don't allow, don't ask again";

// --- remote configuration ---
inline constexpr const char* kTrueTexts[] = {"true", "1", "yes", "y", "on"};

// --- messaging ---
inline constexpr const char* kMessageSender = "stand-in-sender";

}  // namespace engine::sdk::StandInTexts
