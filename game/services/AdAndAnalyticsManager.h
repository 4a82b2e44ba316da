#pragma once
// The game's door to the online services. On its first frame the manager starts the analytics,
// remote configuration and messaging services and has the advertisement wrapper start the
// advertisement service; once the remote values are fetched (or the fetch failed), activated
// and applied, the services are ready. It holds the remote values as static state, applies the
// advertisement rules (interstitials per screen transition; banners, rewarded and rate-us) and
// takes the analytics calls.
//
// The manager lives on an object of the first scene that survives every scene change, with the
// promotion feed's loader beside it; the rest of the game reaches it through its static fields
// and operations. Until the remote values are first applied, the fields hold the values the
// game starts with, which differ from the built-in remote defaults for several keys.
//
// From its first frame on, the engine log lets only errors, assertions and exceptions through.
// Works in: Awake (takes `instance`, or removes itself when a live manager holds it), Start (the
// start sequence).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/Reachability.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/ServiceScenario.h"
#include "game/resources/AdTexts.h"
#include "game/services/AdTypes.h"

namespace engine::sdk {
struct MessagingMessage;
struct MessagingToken;
}  // namespace engine::sdk

namespace game {

class FileLoader;

// The device's internet reachability, as the engine sees it. Setting it fixes the engine's
// answer (a test playing a device that is on- or offline).
struct InternetReachability {
    operator bool() const { return engine::Reachability::InternetReachable(); }
    InternetReachability& operator=(bool reachable) {
        engine::Reachability::Fix(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                            : engine::NetworkReachability::NotReachable);
        return *this;
    }
};

class AdAndAnalyticsManager : public engine::Component {
public:
    // The manager: the first one created; never cleared.
    static inline engine::Ref<AdAndAnalyticsManager> instance;

    // --- remote values, as they stand before the first application ---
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
    static inline int rateUsStartLevel = 0;
    static inline int counter_RateUs = 0;
    static inline bool state_NoInternet = true;
    static inline int rewardAmount = 1000;
    static inline int reviveAmount = 1000;
    static inline bool state_IAd_Splash2Home = true;
    // Switch and passes needed of each counted transition, indexed by TransitionSlot.
    static inline std::array<bool, kCountedTransitions> state_IAd = AdTransitionTable::SwitchesBefore();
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
    // On, unlimited, every level, until the remote values say otherwise.
    static inline bool state_AutoRevive = true;
    static inline int counter_AutoRevives = 0;
    static inline int autoReviveUptoLevel = 0;
    static inline int winFailStartMission = 5;

    // --- service state ---
    // The remote values are fetched (or the fetch failed), activated and applied; analytics
    // events are dropped while false. Once true it stays true.
    static inline bool isOnlineServicesReady = false;
    // The splash interstitial is finished or not wanted: written by the first screen and by the
    // advertisement wrapper, read by the first screen.
    static inline bool isSplashAdDone = false;
    static inline InternetReachability internetReachable;
    // The mediation name sent with every advertisement event (the wrapper sets it again).
    static inline std::string mediation = AdTexts::kMediation;
    static inline bool canShowAppOpenAd = false;
    static inline AdRewardType pendingRewardType = AdRewardType::None;
    static inline bool isAdaptiveBannerShown = false;
    static inline bool isSquareBannerShown = false;
    static inline std::string buttonName;
    // Passes of each counted transition since its interstitial was last asked for, indexed by
    // TransitionSlot; requests of the counted banners since they last showed.
    static inline std::array<int, kCountedTransitions> passes_IAd{};
    static inline int passes_Banner_Adaptive_Gameplay = 0;
    static inline int passes_Banner_Square_Win = 0;
    static inline int passes_Banner_Square_Revive = 0;
    // Hears every reward granted (GrantAdReward): the screens that pay rewards out.
    static inline std::function<void(AdRewardType)> onAdRewardGranted;

    // --- scene data ---
    // The template path of the advertisement wait overlay.
    std::string adLoadingPanel;
    // The promotion feed's loader on the manager's own object.
    engine::Ref<FileLoader> crossPromoDataLoader;

    AdAndAnalyticsManager() = default;
    AdAndAnalyticsManager(const AdAndAnalyticsManager&) = delete;

    // --- the start chain (also run again by the no-internet watchdog's retry) ---
    // Starts the analytics dependency check; the chain goes on from its answer.
    void InitOnlineServices();
    // Has the wrapper start the advertisement service when it has not initialised yet; otherwise
    // has it gather the consent a run started offline has not gathered yet.
    void InitAdSdk();
    void OnDependencyCheckDone(engine::sdk::DependencyStatus status);
    void StartOnlineServices();
    // Sets the built-in defaults, then (without waiting for them) fetches.
    void SetRemoteConfigDefaults();
    void FetchRemoteConfig();
    void FetchComplete(bool completed);
    void OnRemoteConfigActivated(const engine::sdk::FetchInfo& info);
    static void EnableAnalyticsCollection();
    static void OnMessagingTokenReceived(const engine::sdk::MessagingToken& token);
    static void OnMessageReceived(const engine::sdk::MessagingMessage& message);

    // --- remote configuration ---
    // The 37 built-in defaults, key to value.
    static std::map<std::string, engine::sdk::RemoteConfig::Default> RemoteConfigDefaults();
    // Reads every key and sets the fields. Each key stands alone: a value that cannot be read
    // leaves its own fields as they were (with an error in the log) and the rest are applied.
    void ApplyRemoteConfig();

    // --- interstitials ---
    // Counts the pass of a counted transition and asks for its interstitial when the rules allow;
    // the splash one (Splash2Home) is asked for, uncounted, when its rule allows. Returns whether
    // one was asked for (whether or not it then loads and shows).
    static bool TryShowTransitionInterstitial(AdTransition transition);
    static bool CountAndShowInterstitial(int& count, InterstitialKind kind, std::string_view key,
                                         const std::string& placement);
    static bool ShowSplashInterstitial();
    static bool IsInterstitialAllowed(std::string_view key);
    // Loads the end-of-ride interstitial ahead when it may be wanted (a ride starts).
    static void PreloadWinFailInterstitial();

    // --- banners, rewarded, rate-us ---
    static bool TryShowBanner(BannerPlacement placement);
    static void HideBannerOfType(BannerType type);
    static void HideEveryBanner();
    static void RequestRewardedAd(AdRewardType type);
    // Grants `pendingRewardType` (the wrapper calls it when a rewarded advertisement closes),
    // then sets it back to None.
    static void GrantAdReward();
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

    // Back to the values before the first application and no passes (tests, restarts).
    static void ResetToClassDefaults();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
