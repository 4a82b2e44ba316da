#include "game/services/AdAndAnalyticsManager.h"

#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/menus/ToastManager.h"
#include "game/resources/RideTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/state/Levels.h"
#include "game/state/StaticsAndConstants.h"

namespace game {

namespace {

struct Passes {
    std::array<int, kCountedTransitions> transitions{};
    int adaptiveGameplay = 0, squareWin = 0, squareRevive = 0;
};

Passes& P() {
    static Passes passes;
    return passes;
}

int TransitionIndex(AdTransition t) { return TransitionSlot(t); }

// The built-in transition defaults: PauseTo and Play2Win take text A (on), GameFailTo text E,
// the rest text D (off); the passes are their second parts.
void ApplyTransitionDefaults() {
    for (int i = 0; i < kCountedTransitions; ++i) {
        const auto t = static_cast<AdTransition>(i + static_cast<int>(AdTransition::Home2Settings));
        const bool a = t == AdTransition::PauseTo || t == AdTransition::Play2Win;
        AdAndAnalyticsManager::state_IAd[i] = a;
        AdAndAnalyticsManager::counter_IAd[i] = a ? 0 : (t == AdTransition::GameFailTo ? 3 : 2);
    }
}

bool InterstitialAllowed(AdTransition t) {
    const int i = TransitionIndex(t);
    if (!AdAndAnalyticsManager::internetReachable || !AdAndAnalyticsManager::state_AllAds || i < 0) return false;
    if (t == AdTransition::Play2Win || t == AdTransition::Play2Fail) {
        Levels* levels = Levels::GetInstance();
        if (levels == nullptr || levels->currentMissionIndex < AdAndAnalyticsManager::winFailStartMission) return false;
    }
    return AdAndAnalyticsManager::state_IAd[i] && P().transitions[i] >= AdAndAnalyticsManager::counter_IAd[i];
}

const bool kDefaultsApplied = (ApplyTransitionDefaults(), true);

}  // namespace

bool AdAndAnalyticsManager::TryShowBanner(BannerPlacement placement) {
    // Counted placements count every request, before any test.
    switch (placement) {
        case BannerPlacement::Adaptive_Gameplay: ++P().adaptiveGameplay; break;
        case BannerPlacement::Square_Win: ++P().squareWin; break;
        case BannerPlacement::Square_Revive: ++P().squareRevive; break;
        default: break;
    }
    // No advertisement service: nothing is ever shown.
    return false;
}

void AdAndAnalyticsManager::HideBannerOfType(BannerType type) {
    if (type == BannerType::MediumRectangle) isSquareBannerShown = false;
    if (type == BannerType::Adaptive) isAdaptiveBannerShown = false;
}

void AdAndAnalyticsManager::HideEveryBanner() {}

void AdAndAnalyticsManager::Awake() {
    // One manager for the whole run: a later one (a scene that carries its own) leaves it.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(static_cast<engine::Component*>(this));
        return;
    }
    instance = this;
}

bool AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition transition) {
    // The splash interstitial has a rule of its own and no count.
    if (transition == AdTransition::Splash2Home) {
        return internetReachable && state_AllAds && state_IAd_Splash2Home;  // the wrapper would show it here
    }
    const int i = TransitionIndex(transition);
    if (i < 0) return false;  // the splash one and None are not counted
    ++P().transitions[i];
    if (!InterstitialAllowed(transition)) return false;
    P().transitions[i] = 0;
    return false;  // allowed, but there is no advertisement to show
}

void AdAndAnalyticsManager::PreloadWinFailInterstitial() {}

void AdAndAnalyticsManager::RequestRewardedAd(AdRewardType type) {
    pendingRewardType = type;
    if (internetReachable && state_RewardedAds) return;  // the wrapper would show one here
    ToastManager::ShowToast(ServiceTexts::kAdNotAvailable);
}

bool AdAndAnalyticsManager::ShowRateUs() {
    if (!internetReachable || !state_RateUs) return false;
    const int completed = engine::PlayerPrefs::GetInt(RideTexts::kCompletedLevelsCountKey, 0);
    if (completed == rateUsStartLevel) return true;
    if (completed < rateUsStartLevel) return false;
    const int asks = StaticsAndConstants::LoadRateUsCounter() + 1;
    StaticsAndConstants::SaveRateUsCounter(asks);
    return asks >= counter_RateUs;
}

void AdAndAnalyticsManager::LogLevelStart(std::string_view, std::string_view, std::string_view) {
    if (!isOnlineServicesReady) return;
}
void AdAndAnalyticsManager::LogLevelComplete(std::string_view, std::string_view, int, int) {
    if (!isOnlineServicesReady) return;
}
void AdAndAnalyticsManager::LogLevelFail(std::string_view, std::string_view, int, int) {
    if (!isOnlineServicesReady) return;
}
void AdAndAnalyticsManager::LogEarnCurrency(std::string_view, float, std::string_view, std::string_view) {
    if (!isOnlineServicesReady) return;
}
void AdAndAnalyticsManager::LogSpendCurrency(std::string_view, float, std::string_view, std::string_view) {
    if (!isOnlineServicesReady) return;
}

int AdAndAnalyticsManager::TransitionPasses(AdTransition transition) {
    const int i = TransitionIndex(transition);
    return i < 0 ? 0 : P().transitions[i];
}

int AdAndAnalyticsManager::BannerPasses(BannerPlacement placement) {
    switch (placement) {
        case BannerPlacement::Adaptive_Gameplay: return P().adaptiveGameplay;
        case BannerPlacement::Square_Win: return P().squareWin;
        case BannerPlacement::Square_Revive: return P().squareRevive;
        default: return 0;
    }
}

void AdAndAnalyticsManager::ResetToClassDefaults() {
    (void)kDefaultsApplied;
    adWaitTime = 20;
    state_TestAds = false;
    crossPromoUtmParameters.clear();
    crossPromoFileLink.clear();
    state_CrossPromoShow = false;
    counter_CrossPromoShow = 2;
    state_AllAds = true;
    state_AppOpen = true;
    counter_AppOpen = 0;
    state_RewardedAds = true;
    state_RateUs = true;
    rateUsStartLevel = 3;
    counter_RateUs = 2;
    state_NoInternet = true;
    rewardAmount = 1000;
    reviveAmount = 1000;
    state_IAd_Splash2Home = true;
    ApplyTransitionDefaults();
    state_Banner_Adaptive_Default = true;
    state_Banner_Adaptive_Gameplay = true;
    counter_Banner_Adaptive_Gameplay = 0;
    state_Banner_Adaptive_Revive = true;
    state_Banner_Adaptive_Win = true;
    state_Banner_Square_Win = true;
    counter_Banner_Square_Win = 0;
    state_Banner_Square_Revive = true;
    counter_Banner_Square_Revive = 0;
    state_AutoRevive = true;
    counter_AutoRevives = 0;
    autoReviveUptoLevel = 0;
    winFailStartMission = 5;
    isOnlineServicesReady = false;
    isSplashAdDone = false;
    internetReachable = false;
    canShowAppOpenAd = false;
    pendingRewardType = AdRewardType::None;
    isAdaptiveBannerShown = false;
    isSquareBannerShown = false;
    buttonName.clear();
    P() = Passes{};
}

}  // namespace game
