#pragma once
// The game's wrapper over the advertisement service. It initialises the service (after
// advertising consent when the device is online), holds the unit ids, loads rewarded,
// interstitial and app-open advertisements on request while the wait overlay (AdTimer) freezes
// the game, keeps loaded advertisements for the next request of their kind, shows three kinds of
// banner, and turns the service's events into game state and game analytics events. Whether an
// advertisement may be shown is the manager's rules' business; this shows what it is asked to.
//
// Every request is tied to its own wait overlay: a load answers the request it was made for (or
// the latest request of its slot, which takes over a load already on its way: one load per slot
// at a time), so a load that arrives late closes no other request's overlay and grants no other
// request's reward; it stays in its slot for the next request instead. Nothing is loaded until
// the service is initialised and consent allows requests.
// Works in: Awake (sets the mediation name; takes `instance`, or removes itself when a live
// wrapper holds it).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/sdk/AdTypes.h"
#include "game/resources/AdTexts.h"
#include "game/services/AdTypes.h"

namespace engine::sdk {
class AppOpenAd;
class BannerView;
class FullScreenAd;
class InterstitialAd;
class RewardedAd;
}  // namespace engine::sdk

namespace game {

class AdTimer;

class AdNetworkManager : public engine::Component {
public:
    // The wrapper: the first one created.
    static inline engine::Ref<AdNetworkManager> instance;
    // The advertisement service has finished initialising with a status (read by InitAdSdk and
    // the first screen).
    static inline bool _isInitialized = false;

    // --- unit ids (SetIDs replaces all but the standard banner's) ---
    std::string defaultRewardedAdID = AdTexts::kDefaultRewardedAdId;
    std::string reviveRewardedAdID = AdTexts::kReviveRewardedAdId;
    std::string defaultInterstitialAdID = AdTexts::kDefaultInterstitialAdId;
    std::string splashInterstitialAdID = AdTexts::kSplashInterstitialAdId;
    std::string winFailInterstitialAdID = AdTexts::kWinFailInterstitialAdId;
    std::string standardIdBannerAd = AdTexts::kAdaptiveBannerAdId;
    std::string adaptiveBannerAdID = AdTexts::kAdaptiveBannerAdId;
    std::string mRecBannerAdID = AdTexts::kMRecBannerAdId;
    std::string appOpenAdId = AdTexts::kAppOpenAdId;

    // --- what the service has loaded ---
    std::shared_ptr<engine::sdk::RewardedAd> rewardedAd, reviveRewardedAd;
    std::shared_ptr<engine::sdk::InterstitialAd> defaultAd, splashAd, winFailAd;
    std::shared_ptr<engine::sdk::BannerView> standardBanner, adaptiveBanner, mediumRectangleBanner;
    std::shared_ptr<engine::sdk::AppOpenAd> appOpenAd;

    AdNetworkManager() = default;
    AdNetworkManager(const AdNetworkManager&) = delete;

    // The request configuration, then the initialisation: offline at once; online at once when
    // consent already allows requests, and in every case after gathering consent.
    void InitializeAdService();
    // Initialises the service, once.
    void InitializeAds();
    // Gathers consent in a run whose service was initialised without it (started offline), the
    // first time this is asked online; otherwise does nothing.
    void GatherConsentIfNotGathered();
    // The eight unit ids: the test ids when `testAds`; else the built-in ids, replaced by those
    // of `adIDs` (a JSON object, see AdIDs) when it is one. Empty or unreadable text keeps the
    // built-in ids.
    void SetIDs(bool testAds, std::string_view adIDs);

    void ShowRewardedAd(RewardedAdKind kind);
    void ShowInterstitialAd(InterstitialKind kind, const std::string& placementName);
    // Loads an interstitial into its slot, without the overlay and without showing it.
    void LoadInterstitial(InterstitialKind kind);
    void ShowAppOpenAd();
    void ShowBannerAd(BannerType type, const std::string& placementNameForAnalytics);
    // Hide banners without destroying them; ShowBannerAd shows them again without a new load.
    void HideBannerAd(BannerType type);
    void HideAllBanners();
    // Waits `time` seconds of real time, then sets canShowAppOpenAd to `value`.
    engine::Routine SetAppOpenBool(bool value, float time);

    // Whether advertisements may be requested now: the service is initialised and consent allows it.
    static bool AdsMayLoad();

    static void ResetToClassDefaults() { _isInitialized = false; }

protected:
    void Awake() override;

private:
    // The full-screen slots: one loaded advertisement and one load at a time each.
    enum class Slot { Rewarded = 0, ReviveRewarded, DefaultInterstitial, SplashInterstitial, WinFailInterstitial, AppOpen, Count };

    // A request for one advertisement: its overlay (none for the splash and for preloads), whether
    // it wants the advertisement shown, and what the show reports and grants.
    struct Request {
        engine::Ref<AdTimer> overlay;
        bool show = false;
        bool splash = false;
        // A rewarded request that ends without an advertisement tells the player so.
        bool rewarded = false;
        std::string placement;
        AdRewardType reward = AdRewardType::None;
    };
    // What the events of the advertisement in a slot act on: the request it was shown for.
    struct Use {
        Request request;
        bool granted = false;
    };
    struct SlotState {
        bool loading = false;
        // The request the load on its way answers.
        Request pending;
        // The use of the advertisement now in the slot.
        std::shared_ptr<Use> use;
    };

    // Gathers consent, then initialises the service when consent allows requests.
    void GatherConsentThenInitialize();
    // A new wait overlay from the manager's template; null when it cannot be made.
    static AdTimer* OpenOverlay();
    static bool IsOpen(const Request& request);
    // A request that will show nothing: its overlay goes two seconds later, a splash request
    // counts the splash as done, and a rewarded one shows the notice that none is available.
    static void FailRequest(const Request& request, const std::string& line);
    static void DebugLine(const Request& request, const std::string& line);
    // Takes a request for a slot's load: false when it is to load nothing now (a load is on its
    // way, which now answers this request; or advertisements may not be requested yet).
    bool BeginLoad(Slot slot, Request request, const std::string& what);
    Request EndLoad(Slot slot);
    // Loads an advertisement of type AdT into a slot for a request (see BeginLoad); `done(*this,
    // advertisement, error)` follows, unless the wrapper is gone by then.
    template <class AdT, class Done>
    void LoadInto(Slot slot, std::shared_ptr<AdT>& ad, const std::string& unit, Request request, const std::string& what,
                  Done done);
    // The end of a slot's load: the request it answers; nothing when no advertisement came (the
    // line is logged at `severity` and the request fails).
    std::optional<Request> LoadEnded(Slot slot, bool loaded, const std::optional<engine::sdk::AdError>& error,
                                     engine::LogType severity);
    // A fresh use for the advertisement just loaded into a slot.
    std::shared_ptr<Use> NewUse(Slot slot);

    // Rewarded advertisements.
    void LoadRewardedAd(RewardedAdKind kind);
    void OnRewardedLoaded(RewardedAdKind kind, std::shared_ptr<engine::sdk::RewardedAd> ad,
                          const std::optional<engine::sdk::AdError>& error);
    void ShowLoadedRewarded(RewardedAdKind kind, const Request& request);
    void AddRewardedHandlers(RewardedAdKind kind, const std::shared_ptr<engine::sdk::RewardedAd>& ad,
                             const std::shared_ptr<Use>& use);
    std::shared_ptr<engine::sdk::RewardedAd>& RewardedOf(RewardedAdKind kind);
    const std::string& RewardedIdOf(RewardedAdKind kind) const;

    // Interstitials.
    void LoadInterstitialAd(InterstitialKind kind, const std::string& placementName);
    void LoadInterstitialInto(InterstitialKind kind, Request request);
    void OnInterstitialLoaded(InterstitialKind kind, std::shared_ptr<engine::sdk::InterstitialAd> ad,
                              const std::optional<engine::sdk::AdError>& error);
    void ShowLoadedInterstitial(InterstitialKind kind, const Request& request);
    void AddInterstitialHandlers(InterstitialKind kind, const std::shared_ptr<engine::sdk::InterstitialAd>& ad,
                                 const std::shared_ptr<Use>& use);
    std::shared_ptr<engine::sdk::InterstitialAd>& InterstitialOf(InterstitialKind kind);
    const std::string& InterstitialIdOf(InterstitialKind kind) const;

    // The app-open advertisement.
    void LoadAppOpenAd();
    void OnAppOpenLoaded(std::shared_ptr<engine::sdk::AppOpenAd> ad, const std::optional<engine::sdk::AdError>& error);
    void ShowLoadedAppOpen(const Request& request);
    void AddAppOpenHandlers(const std::shared_ptr<engine::sdk::AppOpenAd>& ad, const std::shared_ptr<Use>& use);

    // Banners.
    std::shared_ptr<engine::sdk::BannerView>& BannerOf(BannerType type);
    void LoadAndShowBanner(BannerType type, const std::string& placement);
    void CreateBannerView(BannerType type);

    static Slot SlotOf(RewardedAdKind kind);
    static Slot SlotOf(InterstitialKind kind);
    SlotState& StateOf(Slot slot) { return slots_[static_cast<std::size_t>(slot)]; }

    std::array<SlotState, static_cast<std::size_t>(Slot::Count)> slots_{};
    bool consentGathered_ = false;
};

}  // namespace game
