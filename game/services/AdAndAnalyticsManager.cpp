/*
 * Keeps the counts and answers behind banners, rewarded advertisements and the rate-us prompt, in
 * static state that callers reach without holding a manager. A reward passes through two calls:
 * the request records its type, and the later grant hands that type to the registered callback.
 * Banner requests raise per-placement counters that can be read back, while the rate-us decision
 * also relies on counts saved between runs. A full reset puts the static values back to their
 * starting state.
 */
#include "game/services/AdAndAnalyticsManager.h"

#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/resources/RideTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/state/StaticsAndConstants.h"

namespace game {

void AdAndAnalyticsManager::Awake() {
    // One manager for the whole run: a later one (a scene that carries its own) leaves it.
    if (instance && instance.Get() != this) {
        // The cast passes the component rather than its object, so only this duplicate manager is
        // removed and whatever else sits on the object stays.
        engine::Object::Destroy(static_cast<engine::Component*>(this));
        return;
    }
    instance = this;
}

bool AdAndAnalyticsManager::TryShowBanner(BannerPlacement placement) {
    // Counted placements count every request, before any test.
    switch (placement) {
        case BannerPlacement::Adaptive_Gameplay: ++passes_Banner_Adaptive_Gameplay; break;
        case BannerPlacement::Square_Win: ++passes_Banner_Square_Win; break;
        case BannerPlacement::Square_Revive: ++passes_Banner_Square_Revive; break;
        // Other placements have no counter, and BannerPasses reports 0 for them.
        default: break;
    }
    // The banner rules are not connected to the wrapper yet: nothing is shown.
    return false;
}

// Lowers only the flag of the type given; any other type changes nothing.
void AdAndAnalyticsManager::HideBannerOfType(BannerType type) {
    if (type == BannerType::MediumRectangle) isSquareBannerShown = false;
    if (type == BannerType::Adaptive) isAdaptiveBannerShown = false;
}

void AdAndAnalyticsManager::HideEveryBanner() {}

void AdAndAnalyticsManager::RequestRewardedAd(AdRewardType type) {
    // A single slot holds the type, so a newer request replaces one not yet granted.
    pendingRewardType = type;
    if (internetReachable && state_RewardedAds) return;  // the wrapper would show one here
    ToastManager::ShowToast(ServiceTexts::kAdNotAvailable);
}

void AdAndAnalyticsManager::GrantAdReward() {
    const AdRewardType granted = pendingRewardType;
    // Cleared before the callback runs, so a callback that requests another reward keeps its new
    // type. A second grant without a new request passes None.
    pendingRewardType = AdRewardType::None;
    // The test matters because calling an empty std::function throws.
    if (onAdRewardGranted) onAdRewardGranted(granted);
}

// Answers whether to ask for a rating now. With a start level of 3 and a counter of 2, 2 completed
// levels give false and 3 give true without touching the saved count. At 4 levels, a saved count
// of 0 becomes 1 and gives false; the next call makes it 2 and gives true.
bool AdAndAnalyticsManager::ShowRateUs() {
    // Leaving here when offline or switched off keeps the saved count unchanged, so such calls do
    // not bring the prompt nearer.
    if (!internetReachable || !state_RateUs) return false;
    const int completed = engine::PlayerPrefs::GetInt(RideTexts::kCompletedLevelsCountKey, 0);
    if (completed == rateUsStartLevel) return true;
    if (completed < rateUsStartLevel) return false;
    const int asks = StaticsAndConstants::LoadRateUsCounter() + 1;
    // Saved whether or not the answer is true, so calling this merely to look still advances the
    // count.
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
    const int i = TransitionSlot(transition);
    // A negative slot marks a transition that is not counted. It must be caught before the cast,
    // which would turn it into a huge index.
    return i < 0 ? 0 : passes_IAd[static_cast<std::size_t>(i)];
}

int AdAndAnalyticsManager::BannerPasses(BannerPlacement placement) {
    switch (placement) {
        case BannerPlacement::Adaptive_Gameplay: return passes_Banner_Adaptive_Gameplay;
        case BannerPlacement::Square_Win: return passes_Banner_Square_Win;
        case BannerPlacement::Square_Revive: return passes_Banner_Square_Revive;
        default: return 0;
    }
}

// Repeats the initial values of the static fields in the header, so a changed default has to be
// changed in both places. It leaves the instance, any fixed reachability answer and the saved
// rate-us count as they are.
void AdAndAnalyticsManager::ResetToClassDefaults() {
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
    rateUsStartLevel = 0;
    counter_RateUs = 0;
    state_NoInternet = true;
    rewardAmount = 1000;
    reviveAmount = 1000;
    state_IAd_Splash2Home = true;
    state_IAd = AdTransitionTable::SwitchesBefore();
    counter_IAd = {};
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
    mediation = AdTexts::kMediation;
    canShowAppOpenAd = false;
    pendingRewardType = AdRewardType::None;
    isAdaptiveBannerShown = false;
    isSquareBannerShown = false;
    buttonName.clear();
    // Drops the registered listener too, so a screen that pays out rewards must register again
    // after a reset.
    onAdRewardGranted = nullptr;
    passes_IAd = {};
    passes_Banner_Adaptive_Gameplay = 0;
    passes_Banner_Square_Win = 0;
    passes_Banner_Square_Revive = 0;
}

}  // namespace game
