#pragma once
// The keys of the remote configuration and their built-in defaults. The transition and banner
// keys are also the rule keys the advertisement rules look up (see AdTransitionTable and
// BannerKeyTable). Default texts A, C, D and E are in ServiceTexts.
namespace game::RemoteConfigKeys {

inline constexpr const char* kAdWaitTime = "ad_wait_time";
inline constexpr const char* kTestAds = "test_ads";
inline constexpr const char* kAdUnitIds = "ad_unit_ids";
inline constexpr const char* kCrossPromoUtmParameters = "cross_promo_utm_parameters";
inline constexpr const char* kCrossPromoFileLink = "cross_promo_file_link";
inline constexpr const char* kCrossPromo = "cross_promo";
inline constexpr const char* kAllAds = "all_ads";
inline constexpr const char* kAppOpen = "app_open_ad";
inline constexpr const char* kRewardedAds = "rewarded_ads";
inline constexpr const char* kRateUs = "rate_us";
inline constexpr const char* kNoInternet = "no_internet_check";
inline constexpr const char* kRewardAmount = "reward_amount";
inline constexpr const char* kReviveAmount = "revive_amount";
inline constexpr const char* kAutoRevive = "auto_revive";
inline constexpr const char* kWinFailStartMission = "win_fail_start_mission";

// Built-in numbers.
inline constexpr int kDefaultAdWaitTime = 20;
inline constexpr int kDefaultRewardAmount = 1000;
inline constexpr int kDefaultReviveAmount = 1000;
inline constexpr int kDefaultWinFailStartMission = 5;

}  // namespace game::RemoteConfigKeys
