#pragma once
// Texts of the advertisement wrapper: the mediation name sent with every advertisement event,
// the built-in production and test unit ids, the test devices, the wait overlay's texts and the
// lines the wrapper writes to the log (and to the overlay's diagnostic line).
namespace game::AdTexts {

inline constexpr const char* kMediation = "OvertakeMediation";

// Built-in production unit ids.
inline constexpr const char* kAppOpenAdId = "overtake/app-open/main";
inline constexpr const char* kDefaultRewardedAdId = "overtake/rewarded/main";
inline constexpr const char* kReviveRewardedAdId = "overtake/rewarded/revive";
inline constexpr const char* kDefaultInterstitialAdId = "overtake/interstitial/main";
inline constexpr const char* kSplashInterstitialAdId = "overtake/interstitial/splash";
inline constexpr const char* kWinFailInterstitialAdId = "overtake/interstitial/win-fail";
inline constexpr const char* kAdaptiveBannerAdId = "overtake/banner/adaptive";
inline constexpr const char* kMRecBannerAdId = "overtake/banner/medium-rectangle";

// Test unit ids: one per format (rewarded and interstitial units share theirs).
inline constexpr const char* kTestAppOpenAdId = "test/app-open";
inline constexpr const char* kTestRewardedAdId = "test/rewarded";
inline constexpr const char* kTestInterstitialAdId = "test/interstitial";
inline constexpr const char* kTestAdaptiveBannerAdId = "test/banner/adaptive";
inline constexpr const char* kTestMRecBannerAdId = "test/banner/medium-rectangle";

// The request configuration's test devices.
inline constexpr const char* kTestDeviceIds[] = {"OVERTAKE-TEST-DEVICE-0001", "OVERTAKE-TEST-DEVICE-0002"};

// The unit-id value's JSON keys.
inline constexpr const char* kKeyAppOpenAdId = "appOpenAdId";
inline constexpr const char* kKeyDefaultRewardedAdId = "defaultRewardedAdID";
inline constexpr const char* kKeyReviveRewardedAdId = "reviveRewardedAdID";
inline constexpr const char* kKeyDefaultInterstitialAdId = "defaultInterstitialAdID";
inline constexpr const char* kKeySplashInterstitialAdId = "splashInterstitialAdID";
inline constexpr const char* kKeyWinFailInterstitialAdId = "winFailInterstitialAdID";
inline constexpr const char* kKeyAdaptiveBannerAdId = "adaptiveBannerAdID";
inline constexpr const char* kKeyMRecBannerAdId = "mRecBannerAdID";
// Why a unit-id value is refused.
inline constexpr const char* kIdsNotAnObject = "not a JSON object";
inline constexpr const char* kIdNotText = " does not hold text";

// --- the wait overlay ---
inline constexpr const char* kOverlayTitle = "Loading advertisement";
inline constexpr const char* kOverlayHint = "The game continues in a moment";
// Followed by the seconds left (debug mode only).
inline constexpr const char* kTimerPrefix = "Closes in ";

// --- log lines ---
inline constexpr const char* kInitializing = "Ads: initialising the advertisement service at game time ";
inline constexpr const char* kInitializedAt = "Ads: the advertisement service is initialised at game time ";
inline constexpr const char* kInitWithoutStatus = "Ads: the advertisement service initialised without a status";
inline constexpr const char* kAdapterPrefix = "Ads: adapter ";
inline constexpr const char* kAdapterReady = " ready";
inline constexpr const char* kAdapterNotReady = " not ready";
inline constexpr const char* kConsentError = "Ads: consent could not be gathered: ";
inline constexpr const char* kNotAllowed = "Ads: advertisements may not be requested yet (no initialised service or no consent)";
inline constexpr const char* kLoading = "Ads: loading ";
inline constexpr const char* kStillLoading = "Ads: still loading ";
inline constexpr const char* kLoadFailed = "Ads: the advertisement did not load: ";
inline constexpr const char* kNoAdLoaded = "Ads: the load brought no advertisement";
inline constexpr const char* kLoaded = "Ads: loaded ";
inline constexpr const char* kKeptForLater = "Ads: loaded after its wait ended; kept for the next request: ";
inline constexpr const char* kShowing = "Ads: showing ";
inline constexpr const char* kSplashLeftScene = "Ads: the splash interstitial arrived after the first scene was left; destroyed";
inline constexpr const char* kSplashOpenedAt = "Ads: the splash interstitial opened at game time ";
inline constexpr const char* kFailedToShow = "Ads: the advertisement failed to show: ";
inline constexpr const char* kRewardEarned = "Ads: reward earned: ";
inline constexpr const char* kAdEvent = "Ads: event ";
inline constexpr const char* kPaid = "Ads: paid ";
inline constexpr const char* kAppOpenGate = "Ads: app-open requested, canShowAppOpenAd = ";
inline constexpr const char* kBannerCreating = "Ads: creating the banner view ";
inline constexpr const char* kBannerCreated = "Ads: banner view created ";
inline constexpr const char* kBannerLoading = "Ads: loading the banner ";
inline constexpr const char* kBannerLoadFailed = "Ads: the banner did not load: ";

// Names of the formats in the log lines.
inline constexpr const char* kRewardedName = "rewarded ";
inline constexpr const char* kInterstitialName = "interstitial ";
inline constexpr const char* kAppOpenName = "app-open ";
inline constexpr const char* kBannerName = "banner ";

}  // namespace game::AdTexts
