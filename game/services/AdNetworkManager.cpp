/*
 * Brings the advertisement service up, holds the unit ids and keeps the bookkeeping of loads per
 * slot. Initialisation and consent come first, because AdsMayLoad needs both before BeginLoad lets
 * a load start. Each slot has at most one load under way and one pending request, which EndLoad
 * hands back when the load is over. A request may carry a loading overlay; the helpers accept one
 * that is missing or already closed, so a request can also run without it.
 */
#include "game/services/AdNetworkManager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/sdk/MobileAds.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdConsentController.h"
#include "game/services/AdIDs.h"
#include "game/services/AdTimer.h"
#include "game/state/Utility.h"

namespace game {

void AdNetworkManager::Awake() {
    AdAndAnalyticsManager::mediation = AdTexts::kMediation;
    // One wrapper for the whole run: a later one (a scene that carries its own) leaves it.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(static_cast<engine::Component*>(this));
        return;
    }
    instance = this;
}

// The request configuration is set before either path below can reach InitializeAds.
void AdNetworkManager::InitializeAdService() {
    engine::sdk::RequestConfiguration configuration;
    for (const char* id : AdTexts::kTestDeviceIds) configuration.testDeviceIds.emplace_back(id);
    engine::sdk::MobileAds::SetAppPauseOnBackground(true);
    engine::sdk::MobileAds::SetRaiseAdEventsOnMainThread(true);
    engine::sdk::MobileAds::SetRequestConfiguration(configuration);

    // Offline the service starts without consent; consent is gathered once the internet is back
    // (GatherConsentIfNotGathered), and nothing loads before it allows requests.
    if (!engine::Reachability::InternetReachable()) {
        InitializeAds();
        return;
    }
    // Consent from an earlier run lets the service start at once instead of waiting for the
    // update. Consent is gathered in any case, and its completion calls InitializeAds again, which
    // returns early once the service has reported ready.
    if (AdConsentController::CanRequestAds()) InitializeAds();
    GatherConsentThenInitialize();
}

void AdNetworkManager::GatherConsentIfNotGathered() {
    if (consentGathered_ || !engine::Reachability::InternetReachable()) return;
    GatherConsentThenInitialize();
}

void AdNetworkManager::GatherConsentThenInitialize() {
    AdConsentController* consent = AdConsentController::instance.Get();
    if (consent == nullptr) return;
    // Marks that gathering was asked for, not that consent was given. It is set only once a
    // controller exists, so a call without one leaves the next attempt open.
    consentGathered_ = true;
    consent->GatherConsent([self = engine::Ref<AdNetworkManager>(this)](const std::string& error) {
        // An error does not decide the outcome: after logging it, the service is still asked
        // whether requests are allowed, since earlier consent may be enough.
        if (!error.empty()) engine::Log::Error(AdTexts::kConsentError + error);
        if (self && AdConsentController::CanRequestAds()) self->InitializeAds();
    });
}

void AdNetworkManager::InitializeAds() {
    if (_isInitialized) return;
    engine::Log::Info(AdTexts::kInitializing + Utility::FormatFloat(engine::Time::time));
    // _isInitialized turns true in this callback, not when Initialize is called, so AdsMayLoad
    // stays false until the service has answered with a status.
    engine::sdk::MobileAds::Initialize([](const engine::sdk::InitializationStatus* status) {
        if (status == nullptr) {
            engine::Log::Error(AdTexts::kInitWithoutStatus);
            _isInitialized = false;
            return;
        }
        // The adapter states are only logged; one that is not ready does not keep the service from
        // counting as initialised.
        for (const auto& [name, adapter] : status->adapters) {
            const bool ready = adapter.initializationState == engine::sdk::AdapterStatus::State::Ready;
            engine::Log::Info(AdTexts::kAdapterPrefix + name + (ready ? AdTexts::kAdapterReady : AdTexts::kAdapterNotReady));
        }
        engine::Log::Info(AdTexts::kInitializedAt + Utility::FormatFloat(engine::Time::time));
        _isInitialized = true;
    });
}

// Picks the ids in order of precedence: test ids, then remote ids, then built-in ones. With
// testAds on, the remote text is not even parsed. Otherwise the built-in ids are written first, so
// text that is empty or cannot be read leaves a complete set behind.
void AdNetworkManager::SetIDs(bool testAds, std::string_view adIDs) {
    if (testAds) {
        appOpenAdId = AdTexts::kTestAppOpenAdId;
        defaultRewardedAdID = reviveRewardedAdID = AdTexts::kTestRewardedAdId;
        defaultInterstitialAdID = splashInterstitialAdID = winFailInterstitialAdID = AdTexts::kTestInterstitialAdId;
        adaptiveBannerAdID = AdTexts::kTestAdaptiveBannerAdId;
        mRecBannerAdID = AdTexts::kTestMRecBannerAdId;
        return;
    }
    appOpenAdId = AdTexts::kAppOpenAdId;
    defaultRewardedAdID = AdTexts::kDefaultRewardedAdId;
    reviveRewardedAdID = AdTexts::kReviveRewardedAdId;
    defaultInterstitialAdID = AdTexts::kDefaultInterstitialAdId;
    splashInterstitialAdID = AdTexts::kSplashInterstitialAdId;
    winFailInterstitialAdID = AdTexts::kWinFailInterstitialAdId;
    adaptiveBannerAdID = AdTexts::kAdaptiveBannerAdId;
    mRecBannerAdID = AdTexts::kMRecBannerAdId;
    // No remote ids (a first start without internet): the built-in ones serve.
    if (adIDs.empty()) return;
    std::string why;
    const std::optional<AdIDs> ids = AdIDs::FromJson(adIDs, &why);
    if (!ids) {
        engine::Log::Error(ServiceTexts::kBadUnitIds + why);
        return;
    }
    // A readable object replaces the whole set, not just the keys it names: if it holds only the
    // app-open id, the other ids become empty instead of keeping their built-in values.
    appOpenAdId = ids->appOpenAdId;
    defaultRewardedAdID = ids->defaultRewardedAdID;
    reviveRewardedAdID = ids->reviveRewardedAdID;
    defaultInterstitialAdID = ids->defaultInterstitialAdID;
    splashInterstitialAdID = ids->splashInterstitialAdID;
    winFailInterstitialAdID = ids->winFailInterstitialAdID;
    adaptiveBannerAdID = ids->adaptiveBannerAdID;
    mRecBannerAdID = ids->mRecBannerAdID;
}

// The flag changes only after the wait; when two of these routines overlap, the one that finishes
// last decides its value.
engine::Routine AdNetworkManager::SetAppOpenBool(bool value, float time) {
    co_await engine::WaitForSecondsRealtime{time};
    AdAndAnalyticsManager::canShowAppOpenAd = value;
}

bool AdNetworkManager::AdsMayLoad() { return _isInitialized && AdConsentController::CanRequestAds(); }

// Returns null when there is no manager, the panel is not registered, or the new object has no
// AdTimer.
AdTimer* AdNetworkManager::OpenOverlay() {
    AdAndAnalyticsManager* manager = AdAndAnalyticsManager::instance.Get();
    if (manager == nullptr || !engine::Templates::IsRegistered(manager->adLoadingPanel)) return nullptr;
    engine::Object* overlay = engine::Object::Instantiate(manager->adLoadingPanel);
    return overlay != nullptr ? overlay->GetComponent<AdTimer>() : nullptr;
}

bool AdNetworkManager::IsOpen(const Request& request) {
    const AdTimer* overlay = request.overlay.Get();
    return overlay != nullptr && overlay->IsOpen();
}

void AdNetworkManager::DebugLine(const Request& request, const std::string& line) {
    if (AdTimer* overlay = request.overlay.Get()) overlay->SetDebugText(line);
}

// Ends a request that will show nothing. The overlay is told only while it is open, but the splash
// flag and the toast do not depend on it, so a request without an overlay still releases the first
// screen or informs the player.
void AdNetworkManager::FailRequest(const Request& request, const std::string& line) {
    if (IsOpen(request)) {
        request.overlay->SetDebugText(line);
        request.overlay->Failed();
    }
    // The first screen waits for the splash only while it may still show.
    if (request.splash) AdAndAnalyticsManager::isSplashAdDone = true;
    if (request.rewarded) ToastManager::ShowToast(ServiceTexts::kAdNotAvailable);
}

// Claims the slot for a load. True means the caller must start the load and call EndLoad when it
// finishes or fails, or the slot stays busy. False means no load is to be started: the slot was
// busy or advertisements may not load, and in the second case the request has already been failed.
bool AdNetworkManager::BeginLoad(Slot slot, Request request, const std::string& what) {
    SlotState& state = StateOf(slot);
    if (state.loading) {
        // The load on its way answers the newest request; an older one still waiting gives way.
        if (request.show) {
            // For example, a preload is under way and a show request arrives: it becomes the
            // pending one, and that same load serves it. The older overlay is closed only if it
            // differs from the new one, which would otherwise lose its own panel. A request that
            // is not to be shown is dropped, since the load it wants is already running.
            if (IsOpen(state.pending) && state.pending.overlay.Get() != request.overlay.Get()) state.pending.overlay->Close();
            engine::Log::Info(AdTexts::kStillLoading + what);
            DebugLine(request, AdTexts::kStillLoading + what);
            state.pending = std::move(request);
        }
        return false;
    }
    if (!AdsMayLoad()) {
        engine::Log::Info(AdTexts::kNotAllowed);
        FailRequest(request, AdTexts::kNotAllowed);
        return false;
    }
    engine::Log::Info(AdTexts::kLoading + what);
    DebugLine(request, AdTexts::kLoading + what);
    state.loading = true;
    state.pending = std::move(request);
    return true;
}

// Frees the slot and empties its pending request before the caller acts on the result, so the
// request is handed out once and a new load can begin while it is being handled.
AdNetworkManager::Request AdNetworkManager::EndLoad(Slot slot) {
    SlotState& state = StateOf(slot);
    state.loading = false;
    return std::exchange(state.pending, Request{});
}

AdNetworkManager::Slot AdNetworkManager::SlotOf(RewardedAdKind kind) {
    return kind == RewardedAdKind::Revive ? Slot::ReviveRewarded : Slot::Rewarded;
}

AdNetworkManager::Slot AdNetworkManager::SlotOf(InterstitialKind kind) {
    switch (kind) {
        case InterstitialKind::Splash: return Slot::SplashInterstitial;
        case InterstitialKind::WinFail: return Slot::WinFailInterstitial;
        case InterstitialKind::Default: break;
    }
    // Default shares this return with any value the switch does not name, so a slot is always
    // chosen.
    return Slot::DefaultInterstitial;
}

}  // namespace game
