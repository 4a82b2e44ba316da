// The wrapper's full-screen advertisements: rewarded, interstitial and app-open, each loaded
// for a request (or taken from its slot), shown for that request and followed by its events.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/resources/SceneTable.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdNetworkManager.h"
#include "game/services/AdTimer.h"
#include "game/state/Utility.h"

namespace game {

namespace {

using engine::sdk::AdAction;
using engine::sdk::AdError;
using engine::sdk::AdKind;
using engine::sdk::GameAnalytics;
using Ads = AdAndAnalyticsManager;

// Takes each kind of advertisement through the same path: an entry method builds a Request, shows
// the slot's advertisement if it is ready, and otherwise calls LoadInto. The load's callback
// recovers the request through LoadEnded, stores the advertisement, attaches listeners with a
// fresh Use, and passes it to the kind's ShowLoaded method. That method copies the request into
// the Use before showing, since the listeners act on it later. The kinds share
// `Ads::canShowAppOpenAd`, which goes false before a show and returns to true half a second after
// the close.
void AdEvent(AdAction action, AdKind kind, const std::string& placement) {
    GameAnalytics::NewAdEvent(action, kind, Ads::mediation, placement);
}

void Line(const char* what, const std::string& detail = {}) { engine::Log::Info(what + detail); }

// The amount is printed raw, in millionths of the currency unit: 2500000 with USD gives "2500000
// USD", which is 2.5 dollars.
std::string PaidText(const engine::sdk::AdValue& value) {
    return std::to_string(value.valueMicros) + " " + value.currencyCode;
}

}  // namespace

// --- loads ----------------------------------------------------------------------------------------

template <class AdT, class Done>
void AdNetworkManager::LoadInto(Slot slot, std::shared_ptr<AdT>& ad, const std::string& unit, Request request,
                                const std::string& what, Done done) {
    // This comes before the slot is touched: when BeginLoad refuses, the advertisement in the slot
    // stays as it was. The request is moved away here and must not be read afterwards.
    if (!BeginLoad(slot, std::move(request), what)) return;
    // Callers get here when the old advertisement cannot be shown. Emptying the slot before the
    // load means a request made meanwhile finds nothing ready and reaches BeginLoad, where it
    // takes over the running load.
    if (ad) ad->Destroy();
    ad.reset();
    // The load can outlast the wrapper, so the callback holds a Ref and checks it. `done` receives
    // the live wrapper as an argument and should not capture `this` or the slot reference `ad`. If
    // the wrapper is gone, the loaded advertisement is let go with the callback's argument.
    AdT::Load(unit, {}, [self = engine::Ref<AdNetworkManager>(this), done](std::shared_ptr<AdT> loaded,
                                                                           std::optional<AdError> error) {
        if (AdNetworkManager* wrapper = self.Get()) done(*wrapper, std::move(loaded), error);
    });
}

std::optional<AdNetworkManager::Request> AdNetworkManager::LoadEnded(Slot slot, bool loaded,
                                                                    const std::optional<AdError>& error,
                                                                    engine::LogType severity) {
    // The load is ended before its outcome is examined, because a failed load too must hand back
    // the request that FailRequest settles.
    Request request = EndLoad(slot);
    // Both conditions count: an advertisement that arrives together with an error is treated as
    // failed and is not stored. No advertisement and no error gives the kNoAdLoaded line; any
    // error gives kLoadFailed with its text.
    if (loaded && !error) return request;
    const std::string line = error ? AdTexts::kLoadFailed + error->ToString() : std::string(AdTexts::kNoAdLoaded);
    engine::Log::Message(severity, line);
    FailRequest(request, line);
    return std::nullopt;
}

std::shared_ptr<AdNetworkManager::Use> AdNetworkManager::NewUse(Slot slot) {
    SlotState& state = StateOf(slot);
    // A new object rather than a reset one: listeners of the previous advertisement still share
    // the old Use, so a late event of theirs acts on their own request and `granted` flag, not on
    // those of the new advertisement.
    state.use = std::make_shared<Use>();
    return state.use;
}

// --- rewarded -----------------------------------------------------------------------------------

std::shared_ptr<engine::sdk::RewardedAd>& AdNetworkManager::RewardedOf(RewardedAdKind kind) {
    // Returned by reference so that LoadInto can empty the slot and OnRewardedLoaded can fill it.
    // The choice must agree with RewardedIdOf, or a slot would be loaded with the other kind's
    // unit.
    return kind == RewardedAdKind::Revive ? reviveRewardedAd : rewardedAd;
}

const std::string& AdNetworkManager::RewardedIdOf(RewardedAdKind kind) const {
    return kind == RewardedAdKind::Revive ? reviveRewardedAdID : defaultRewardedAdID;
}

void AdNetworkManager::ShowRewardedAd(RewardedAdKind kind) { LoadRewardedAd(kind); }

void AdNetworkManager::LoadRewardedAd(RewardedAdKind kind) {
    Request request;
    // The overlay is opened even when an advertisement is ready, because ShowLoadedRewarded shows
    // nothing for a request that is not open. In that case it closes again at once.
    request.overlay = OpenOverlay();
    request.show = true;
    request.rewarded = true;
    // Copied now because the static can be changed by another request before this advertisement
    // closes; the close listener puts the copy back.
    request.reward = Ads::pendingRewardType;
    // A wait that runs out shows nothing either.
    if (AdTimer* overlay = request.overlay.Get()) {
        overlay->onExpired = [] { ToastManager::ShowToast(ServiceTexts::kAdNotAvailable); };
    }
    std::shared_ptr<engine::sdk::RewardedAd>& ad = RewardedOf(kind);
    if (ad && ad->CanShowAd()) {
        ShowLoadedRewarded(kind, request);
        return;
    }
    const std::string unit = RewardedIdOf(kind);
    LoadInto(SlotOf(kind), ad, unit, std::move(request), AdTexts::kRewardedName + unit,
             [kind](AdNetworkManager& wrapper, auto loaded, const auto& error) {
                 wrapper.OnRewardedLoaded(kind, std::move(loaded), error);
             });
}

void AdNetworkManager::OnRewardedLoaded(RewardedAdKind kind, std::shared_ptr<engine::sdk::RewardedAd> ad,
                                        const std::optional<AdError>& error) {
    // A failed rewarded load is logged as an ordinary message, while the interstitial and app-open
    // loads log theirs as errors.
    const std::optional<Request> request = LoadEnded(SlotOf(kind), ad != nullptr, error, engine::LogType::Log);
    if (!request) return;
    RewardedOf(kind) = ad;
    Line(AdTexts::kLoaded, AdTexts::kRewardedName + ad->GetResponseInfo().ToString());
    // ShowLoadedRewarded reads both the advertisement and its Use from the slot, so storing the
    // one and creating the other must come before it.
    AddRewardedHandlers(kind, ad, NewUse(SlotOf(kind)));
    ShowLoadedRewarded(kind, *request);
}

void AdNetworkManager::ShowLoadedRewarded(RewardedAdKind kind, const Request& request) {
    // Its wait is over (or it was never asked to show): it stays in its slot for the next request.
    if (!IsOpen(request)) {
        Line(AdTexts::kKeptForLater, AdTexts::kRewardedName + RewardedIdOf(kind));
        return;
    }
    // A copy, not a reference to the slot, so the advertisement stays alive through Show even if
    // an event empties the slot.
    const std::shared_ptr<engine::sdk::RewardedAd> ad = RewardedOf(kind);
    Ads::canShowAppOpenAd = false;
    request.overlay->Close();
    Line(AdTexts::kShowing, AdTexts::kRewardedName + RewardedIdOf(kind));
    AdEvent(AdAction::Show, AdKind::RewardedVideo, Ads::buttonName);
    // Must precede Show: the close and failure listeners read the request from here, and an
    // unfilled one would grant AdRewardType::None. The Use exists because an advertisement gets
    // one when it is put in the slot.
    StateOf(SlotOf(kind)).use->request = request;
    // This callback only logs what the service reports; the grant is made by the close listener.
    ad->Show([](engine::sdk::Reward reward) {
        Line(AdTexts::kRewardEarned, Utility::FormatFloat(static_cast<float>(reward.amount)) + " " + reward.type);
    });
}

void AdNetworkManager::AddRewardedHandlers(RewardedAdKind kind, const std::shared_ptr<engine::sdk::RewardedAd>& ad,
                                           const std::shared_ptr<Use>& use) {
    const std::weak_ptr<engine::sdk::RewardedAd> weak = ad;
    // Copied when the advertisement is loaded, so a later SetIDs does not change the unit its
    // revenue is reported under.
    const std::string unit = RewardedIdOf(kind);
    const engine::Ref<AdNetworkManager> self(this);
    ad->onAdPaid.AddListener([weak, unit](engine::sdk::AdValue value) {
        Line(AdTexts::kPaid, PaidText(value));
        if (auto shown = weak.lock()) GameAnalytics::TrackRewardedRevenue(unit, *shown);
    });
    ad->onAdImpressionRecorded.AddListener([weak, unit] {
        if (auto shown = weak.lock()) GameAnalytics::TrackRewardedRevenue(unit, *shown);
    });
    // The button name is read when the event fires, not when the listener is attached, since an
    // advertisement kept in its slot may be shown for a later button than the one it was loaded
    // for.
    ad->onAdClicked.AddListener([] { AdEvent(AdAction::Clicked, AdKind::RewardedVideo, Ads::buttonName); });
    ad->onAdFullScreenContentOpened.AddListener([] { AdEvent(AdAction::Open, AdKind::RewardedVideo, Ads::buttonName); });
    // The reward follows the close, whether or not the service reported it as earned, and only
    // once: the reward asked for by the request this advertisement was shown for.
    ad->onAdFullScreenContentClosed.AddListener([self, use] {
        AdEvent(AdAction::Close, AdKind::RewardedVideo, Ads::buttonName);
        // A second close event finds the flag set and grants nothing more.
        if (!use->granted) {
            use->granted = true;
            // GrantAdReward takes no argument, so the type is set first. If the request was made
            // for reward A and another button has since written B, this restores A.
            Ads::pendingRewardType = use->request.reward;
            Ads::GrantAdReward();
        }
        // Only this step needs the wrapper; the grant above goes through even if the wrapper was
        // destroyed while the advertisement was up.
        if (self) self->StartRoutine(self->SetAppOpenBool(true, 0.5f));
    });
    // A failed show ends like a failed load: nothing is granted, and FailRequest tells the player,
    // because the request is marked as rewarded.
    ad->onAdFullScreenContentFailed.AddListener([use](AdError error) {
        AdEvent(AdAction::FailedShow, AdKind::RewardedVideo, Ads::buttonName);
        FailRequest(use->request, AdTexts::kFailedToShow + error.ToString());
        Line(AdTexts::kFailedToShow, error.ToString());
    });
}

// --- interstitials ------------------------------------------------------------------------------

std::shared_ptr<engine::sdk::InterstitialAd>& AdNetworkManager::InterstitialOf(InterstitialKind kind) {
    // Splash and WinFail have their own slots and whatever else comes in uses the default one.
    // InterstitialIdOf makes the same choice for the unit ids, and the two must stay in step.
    switch (kind) {
        case InterstitialKind::Splash: return splashAd;
        case InterstitialKind::WinFail: return winFailAd;
        case InterstitialKind::Default: break;
    }
    return defaultAd;
}

const std::string& AdNetworkManager::InterstitialIdOf(InterstitialKind kind) const {
    switch (kind) {
        case InterstitialKind::Splash: return splashInterstitialAdID;
        case InterstitialKind::WinFail: return winFailInterstitialAdID;
        case InterstitialKind::Default: break;
    }
    return defaultInterstitialAdID;
}

void AdNetworkManager::ShowInterstitialAd(InterstitialKind kind, const std::string& placementName) {
    LoadInterstitialAd(kind, placementName);
}

void AdNetworkManager::LoadInterstitialAd(InterstitialKind kind, const std::string& placementName) {
    Request request;
    request.show = true;
    request.splash = kind == InterstitialKind::Splash;
    request.placement = placementName;
    // The splash interstitial covers the first screen, which has its own bar.
    if (!request.splash) request.overlay = OpenOverlay();
    std::shared_ptr<engine::sdk::InterstitialAd>& ad = InterstitialOf(kind);
    if (ad && ad->CanShowAd()) {
        ShowLoadedInterstitial(kind, request);
        return;
    }
    LoadInterstitialInto(kind, std::move(request));
}

void AdNetworkManager::LoadInterstitial(InterstitialKind kind) {
    std::shared_ptr<engine::sdk::InterstitialAd>& ad = InterstitialOf(kind);
    if (ad && ad->CanShowAd()) return;
    // Without this check the preload would take over the running load, as the latest request does.
    // Its `show` is false, so a player waiting behind an overlay would not get the advertisement.
    if (StateOf(SlotOf(kind)).loading) return;  // one is on its way already
    Request request;
    // Marked even though nothing is to be shown, so a failed splash preload also counts the splash
    // as done.
    request.splash = kind == InterstitialKind::Splash;
    LoadInterstitialInto(kind, std::move(request));
}

void AdNetworkManager::LoadInterstitialInto(InterstitialKind kind, Request request) {
    const std::string unit = InterstitialIdOf(kind);
    LoadInto(SlotOf(kind), InterstitialOf(kind), unit, std::move(request), AdTexts::kInterstitialName + unit,
             [kind](AdNetworkManager& wrapper, auto loaded, const auto& error) {
                 wrapper.OnInterstitialLoaded(kind, std::move(loaded), error);
             });
}

void AdNetworkManager::OnInterstitialLoaded(InterstitialKind kind, std::shared_ptr<engine::sdk::InterstitialAd> ad,
                                            const std::optional<AdError>& error) {
    // A failed splash load counts as done at once: the first screen need not wait for its limit.
    const std::optional<Request> request = LoadEnded(SlotOf(kind), ad != nullptr, error, engine::LogType::Error);
    if (!request) return;
    InterstitialOf(kind) = ad;
    Line(AdTexts::kLoaded, AdTexts::kInterstitialName + ad->GetResponseInfo().ToString());
    // Sent with kUnset instead of the request's placement, as the advertisement may stay in its
    // slot and be shown for another one. The Show event carries the real placement.
    AdEvent(AdAction::Loaded, AdKind::Interstitial, ServiceTexts::kUnset);
    AddInterstitialHandlers(kind, ad, NewUse(SlotOf(kind)));
    // A preload stops here, with the listeners attached and the Use still empty; the request that
    // later shows the advertisement fills it in.
    if (request->show) ShowLoadedInterstitial(kind, *request);
}

void AdNetworkManager::ShowLoadedInterstitial(InterstitialKind kind, const Request& request) {
    // A reference to the slot, so the reset in the splash branch empties the slot itself. A splash
    // request has no overlay, which is why its test is the active scene and not IsOpen.
    std::shared_ptr<engine::sdk::InterstitialAd>& ad = InterstitialOf(kind);
    if (kind == InterstitialKind::Splash) {
        // The splash belongs to the first screen: anywhere else it is thrown away.
        if (engine::SceneManager::GetActiveScene().buildIndex() != SceneTable::kFirstSceneIndex) {
            Line(AdTexts::kSplashLeftScene);
            ad->Destroy();
            ad.reset();
            return;
        }
    } else if (!IsOpen(request)) {
        Line(AdTexts::kKeptForLater, AdTexts::kInterstitialName + InterstitialIdOf(kind));
        return;
    }
    Ads::canShowAppOpenAd = false;
    // Null for a splash request, which opened no overlay.
    if (AdTimer* overlay = request.overlay.Get()) overlay->Close();
    AdEvent(AdAction::Show, AdKind::Interstitial, request.placement);
    Line(AdTexts::kShowing, AdTexts::kInterstitialName + InterstitialIdOf(kind));
    StateOf(SlotOf(kind)).use->request = request;
    ad->Show();
}

void AdNetworkManager::AddInterstitialHandlers(InterstitialKind kind,
                                               const std::shared_ptr<engine::sdk::InterstitialAd>& ad,
                                               const std::shared_ptr<Use>& use) {
    const std::weak_ptr<engine::sdk::InterstitialAd> weak = ad;
    const std::string unit = InterstitialIdOf(kind);
    const engine::Ref<AdNetworkManager> self(this);
    const bool splash = kind == InterstitialKind::Splash;
    ad->onAdPaid.AddListener([weak, unit](engine::sdk::AdValue value) {
        Line(AdTexts::kPaid, PaidText(value));
        if (auto shown = weak.lock()) GameAnalytics::TrackInterstitialRevenue(unit, *shown);
    });
    ad->onAdImpressionRecorded.AddListener([weak, unit] {
        if (auto shown = weak.lock()) GameAnalytics::TrackInterstitialRevenue(unit, *shown);
    });
    ad->onAdClicked.AddListener([] { Line(AdTexts::kAdEvent, AdTexts::kInterstitialName); });
    ad->onAdFullScreenContentOpened.AddListener([splash] {
        // The splash counts as done as soon as it is on screen, not when the player closes it.
        // Other kinds leave that flag alone.
        if (!splash) return;
        Line(AdTexts::kSplashOpenedAt, Utility::FormatFloat(engine::Time::time));
        Ads::isSplashAdDone = true;
    });
    ad->onAdFullScreenContentClosed.AddListener([self] {
        if (self) self->StartRoutine(self->SetAppOpenBool(true, 0.5f));
    });
    ad->onAdFullScreenContentFailed.AddListener([use](AdError error) {
        // For a splash this also marks it as done, which the opened listener cannot do when the
        // show fails.
        FailRequest(use->request, AdTexts::kFailedToShow + error.ToString());
        Line(AdTexts::kFailedToShow, error.ToString());
    });
}

// --- app-open -----------------------------------------------------------------------------------

void AdNetworkManager::ShowAppOpenAd() { LoadAppOpenAd(); }

void AdNetworkManager::LoadAppOpenAd() {
    Request request;
    request.overlay = OpenOverlay();
    request.show = true;
    if (appOpenAd && appOpenAd->CanShowAd()) {
        ShowLoadedAppOpen(request);
        return;
    }
    // The flag is only reported here and does not stop the load. The line must come before the
    // call below, which moves the request away.
    DebugLine(request, AdTexts::kAppOpenGate + std::string(Ads::canShowAppOpenAd ? ServiceTexts::kTrue : ServiceTexts::kFalse));
    LoadInto(Slot::AppOpen, appOpenAd, appOpenAdId, std::move(request), AdTexts::kAppOpenName + appOpenAdId,
             [](AdNetworkManager& wrapper, auto loaded, const auto& error) { wrapper.OnAppOpenLoaded(std::move(loaded), error); });
}

void AdNetworkManager::OnAppOpenLoaded(std::shared_ptr<engine::sdk::AppOpenAd> ad, const std::optional<AdError>& error) {
    const std::optional<Request> request = LoadEnded(Slot::AppOpen, ad != nullptr, error, engine::LogType::Error);
    if (!request) return;
    Line(AdTexts::kLoaded, AdTexts::kAppOpenName + ad->GetResponseInfo().ToString());
    DebugLine(*request, AdTexts::kLoaded + ad->GetResponseInfo().ToString());
    appOpenAd = ad;
    // Needed before ShowLoadedAppOpen, which writes the request into this Use.
    AddAppOpenHandlers(ad, NewUse(Slot::AppOpen));
    ShowLoadedAppOpen(*request);
}

void AdNetworkManager::ShowLoadedAppOpen(const Request& request) {
    if (!IsOpen(request)) {
        Line(AdTexts::kKeptForLater, AdTexts::kAppOpenName + appOpenAdId);
        return;
    }
    // The overlay stays while the advertisement is up; its close removes it.
    Ads::canShowAppOpenAd = false;
    // One operand is wrapped in std::string because two character constants cannot be joined with
    // `+`.
    DebugLine(request, AdTexts::kShowing + std::string(AdTexts::kAppOpenName) + appOpenAdId);
    StateOf(Slot::AppOpen).use->request = request;
    appOpenAd->Show();
}

void AdNetworkManager::AddAppOpenHandlers(const std::shared_ptr<engine::sdk::AppOpenAd>& ad,
                                          const std::shared_ptr<Use>& use) {
    const std::weak_ptr<engine::sdk::AppOpenAd> weak = ad;
    const std::string unit = appOpenAdId;
    const engine::Ref<AdNetworkManager> self(this);
    ad->onAdPaid.AddListener([weak, unit](engine::sdk::AdValue value) {
        Line(AdTexts::kPaid, PaidText(value));
        if (auto shown = weak.lock()) GameAnalytics::TrackAppOpenRevenue(unit, *shown);
    });
    ad->onAdImpressionRecorded.AddListener([weak, unit] {
        if (auto shown = weak.lock()) GameAnalytics::TrackAppOpenRevenue(unit, *shown);
    });
    ad->onAdClicked.AddListener([] { Line(AdTexts::kAdEvent, AdTexts::kAppOpenName); });
    ad->onAdFullScreenContentClosed.AddListener([self, use] {
        // Unlike the other kinds, whose overlay closes before the show, this overlay is still up,
        // and the Use is how the listener finds it. The Ref gives null if the overlay has already
        // gone.
        if (AdTimer* overlay = use->request.overlay.Get()) overlay->Close();
        if (self) self->StartRoutine(self->SetAppOpenBool(true, 0.5f));
    });
    ad->onAdFullScreenContentFailed.AddListener([use](AdError error) {
        // The overlay is still open when a show fails, so this call is also what takes it down,
        // two seconds later.
        FailRequest(use->request, AdTexts::kFailedToShow + error.ToString());
        Line(AdTexts::kFailedToShow, error.ToString());
    });
}

}  // namespace game
