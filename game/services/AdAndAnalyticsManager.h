#pragma once
// The game's door to the online services: the remote values, the banner, interstitial,
// rewarded and rate-us rules, and the analytics calls.
//
// The services are not connected yet, so the game behaves as on a device without them: the
// remote values hold their built-in defaults (or their starting values where a key has none),
// the internet counts as unreachable, so no advertisement is ever shown and the rules only count
// their passes, and every analytics call is dropped (the services never become ready).
//
// The manager lives on an object of the first scene that survives every scene change; the rest
// of the game reaches it through its static fields and operations.
// Works in: Awake (takes `instance`, or removes itself when a live manager holds it).
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/AdTypes.h"

namespace game {

class AdAndAnalyticsManager : public engine::Component {
public:
    // The manager: the first one created; never cleared.
    static inline engine::Ref<AdAndAnalyticsManager> instance;

    // --- remote values (the built-in defaults, applied) ---
    static inline int adWaitTime = 20;
    static inline bool state_TestAds = false;
    static inline std::string crossPromoUtmParameters;
    static inline std::string crossPromoFileLink;
    static inline bool state_CrossPromoShow = false;
    static inline int counter_CrossPromoShow = 2;
    static inline bool state_AllAds = true;
    static inline bool state_AppOpen = true;
    static inline int counter_AppOpen = 0;
    static inline bool state_RewardedAds = true;
    static inline bool state_RateUs = true;
    static inline int rateUsStartLevel = 3;
    static inline int counter_RateUs = 2;
    static inline bool state_NoInternet = true;
    static inline int rewardAmount = 1000;
    static inline int reviveAmount = 1000;
    static inline bool state_IAd_Splash2Home = true;
    // Switch and passes needed of each counted transition, indexed by TransitionSlot.
    static inline std::array<bool, kCountedTransitions> state_IAd{};
    static inline std::array<int, kCountedTransitions> counter_IAd{};
    static inline bool state_Banner_Adaptive_Default = true;
    static inline bool state_Banner_Adaptive_Gameplay = true;
    static inline int counter_Banner_Adaptive_Gameplay = 0;
    static inline bool state_Banner_Adaptive_Revive = true;
    static inline bool state_Banner_Adaptive_Win = true;
    static inline bool state_Banner_Square_Win = true;
    static inline int counter_Banner_Square_Win = 0;
    static inline bool state_Banner_Square_Revive = true;
    static inline int counter_Banner_Square_Revive = 0;
    // No built-in default: the starting values (on, unlimited, every level).
    static inline bool state_AutoRevive = true;
    static inline int counter_AutoRevives = 0;
    static inline int autoReviveUptoLevel = 0;
    static inline int winFailStartMission = 5;

    // --- service state ---
    static inline bool isOnlineServicesReady = false;
    // The splash interstitial is finished or not wanted: written by the first screen and by the
    // advertisement wrapper, read by the first screen.
    static inline bool isSplashAdDone = false;
    static inline bool internetReachable = false;
    static inline bool canShowAppOpenAd = false;
    static inline AdRewardType pendingRewardType = AdRewardType::None;
    static inline bool isAdaptiveBannerShown = false;
    static inline bool isSquareBannerShown = false;
    static inline std::string buttonName;

    // --- banners, interstitials, rewarded, rate-us ---
    static bool TryShowBanner(BannerPlacement placement);
    static void HideBannerOfType(BannerType type);
    static void HideEveryBanner();
    // Counts the pass of a counted transition and asks for its interstitial when the rules allow;
    // the splash one (Splash2Home) is asked for, uncounted, while its switch is on. Returns
    // whether one was asked for.
    static bool TryShowTransitionInterstitial(AdTransition transition);
    static void PreloadWinFailInterstitial();
    static void RequestRewardedAd(AdRewardType type);
    static bool ShowRateUs();

    // --- analytics (dropped while the services are not ready) ---
    static void LogLevelStart(std::string_view mode, std::string_view mission, std::string_view bike);
    static void LogLevelComplete(std::string_view mode, std::string_view mission, int bike, int earnings);
    static void LogLevelFail(std::string_view mode, std::string_view mission, int bike, int earnings);
    static void LogEarnCurrency(std::string_view currency, float amount, std::string_view itemType,
                                std::string_view itemId);
    static void LogSpendCurrency(std::string_view currency, float amount, std::string_view itemType,
                                 std::string_view itemId);

    // Passes counted per transition and counted banner since it last showed (the rules' counts).
    static int TransitionPasses(AdTransition transition);
    static int BannerPasses(BannerPlacement placement);

    // Back to the built-in defaults and no passes (tests, restarts).
    static void ResetToClassDefaults();

protected:
    void Awake() override;
};

}  // namespace game
