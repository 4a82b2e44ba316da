/*
 * Takes an advertisement from Loaded through Showing to Shown, with Destroyed reachable from each
 * of them. Events are queued through Later, which keeps the advertisement alive until the work
 * runs and skips it once destroyed. In a window the panel drives Click, WatchEnded and Close;
 * headless, ShowAd queues the same endings from the scenario. Both ways meet in the Raise methods,
 * which check the state again because it may have changed while they waited.
 */
#include "engine/sdk/FullScreenAd.h"

#include "engine/net/Reachability.h"
#include "engine/sdk/AdPanel.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "ads";
enum ErrorCode { kInternalError = 0, kInvalidRequest = 1, kNetworkError = 2, kNoFill = 3, kAdReused = 4, kNotReady = 5 };

// Shared by all formats: the second advertisement made gets an id ending in "-2", whatever its
// format.
int& ResponseCounter() {
    static int counter = 0;
    return counter;
}

}  // namespace

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId, ResolvedAdBehaviour behaviour)
    : format_(format), unitId_(std::move(unitId)), behaviour_(std::move(behaviour)) {
    response_.responseId = std::string(AdFormatName(format_)) + "-" + std::to_string(++ResponseCounter());
    response_.adapterClassName = StandInTexts::kAdapterClass;
}

FullScreenAd::~FullScreenAd() = default;

bool FullScreenAd::CanShowAd() const { return state_ == State::Loaded; }

std::string FullScreenAd::Describe() const { return std::string(AdFormatName(format_)) + " " + unitId_; }

void FullScreenAd::LoadAny(AdFormat format, const std::string& unitId, const AdRequest&, const Made& make,
                           Loaded done) {
    const std::string what = std::string(AdFormatName(format)) + " " + unitId;
    CallRecord::Add(kService, "load", what);
    // The outcome is settled when the load is asked for; the delay only postpones the report.
    const ResolvedAdBehaviour b = Services::scenario().ads.Resolve(format, unitId);
    std::optional<AdError> error;
    if (!Reachability::InternetReachable()) {
        error = AdError{kNetworkError, StandInTexts::kAdErrorDomain, StandInTexts::kNoNetwork};
    } else if (!b.fill) {
        error = AdError{kNoFill, StandInTexts::kAdErrorDomain, b.loadError};
    }
    // Made only on success, so a failed load hands over a null pointer and uses up no response
    // number.
    std::shared_ptr<FullScreenAd> ad = error ? nullptr : make(b);
    ServiceQueue::After(b.loadDelay, [what, ad, error, done = std::move(done)] {
        CallRecord::Add(kService, error ? "loadFailed" : "loaded", what);
        if (done) done(ad, error);
    });
}

void FullScreenAd::Later(double delaySeconds, std::function<void(FullScreenAd&)> work) {
    // Needs an advertisement already owned by a shared_ptr, so this must not be reached from a
    // constructor.
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    ServiceQueue::After(delaySeconds, [self, work = std::move(work)] {
        if (!self->destroyed()) work(*self);
    });
}

void FullScreenAd::Fail(const std::string& message) {
    // The code depends on the state at the time of the call, so ShowAd has to call this before it
    // changes state_.
    const int code = state_ == State::Loaded ? kNotReady : kAdReused;
    const AdError error{code, StandInTexts::kAdErrorDomain, message};
    Later(0.0, [error](FullScreenAd& ad) {
        CallRecord::Add(kService, "failedToShow", ad.Describe() + ": " + error.message);
        ad.onAdFullScreenContentFailed.Invoke(error);
    });
}

void FullScreenAd::ShowAd(std::function<void(Reward)> onReward) {
    CallRecord::Add(kService, "show", Describe());
    if (state_ == State::Destroyed) return;  // raises nothing more
    if (state_ != State::Loaded) {
        Fail(StandInTexts::kAlreadyShown);
        return;
    }
    // A show error uses the advertisement up. The first ShowAd reports kNotReady with the
    // scenario's text; the next finds Shown and reports kAdReused.
    if (!behaviour_.showError.empty()) {
        Fail(behaviour_.showError);
        state_ = State::Shown;
        return;
    }
    // Set at once, not with the opened event, so a second ShowAd in the same frame already fails.
    state_ = State::Showing;
    onReward_ = std::move(onReward);
    hold_ = TimeHold::Take();
    paid_ = AdValue{behaviour_.paidMicros, behaviour_.currency, AdValue::Precision::Estimated};
    Later(0.0, [](FullScreenAd& ad) {
        CallRecord::Add(kService, "opened", ad.Describe());
        ad.onAdFullScreenContentOpened.Invoke();
        ad.onAdImpressionRecorded.Invoke();
        ad.onAdPaid.Invoke(ad.paid_);
    });
    if (Services::windowed()) {
        AdPanel::Open(shared_from_this(), behaviour_.watchTime);
        return;
    }
    // Headless: the scenario plays the player.
    if (behaviour_.clicked) Later(0.0, [](FullScreenAd& ad) { ad.RaiseClicked(); });
    // The reward needs the full watch time: closing after 5 of 30 seconds earns none, closing
    // after 30 does. The 1e-9 absorbs rounding when the two are meant to be equal. It is queued
    // ahead of the close because RaiseReward does nothing once the state has left Showing.
    if (behaviour_.rewardEarned && behaviour_.closeAfter + 1e-9 >= behaviour_.watchTime)
        Later(behaviour_.watchTime, [](FullScreenAd& ad) { ad.RaiseReward(); });
    Later(behaviour_.closeAfter, [](FullScreenAd& ad) { ad.RaiseClosed(); });
}

void FullScreenAd::Click() {
    if (state_ == State::Showing) Later(0.0, [](FullScreenAd& ad) { ad.RaiseClicked(); });
}

void FullScreenAd::WatchEnded() {
    // Called for other formats too, this has no effect there: RaiseReward checks the format.
    if (state_ == State::Showing) Later(0.0, [](FullScreenAd& ad) { ad.RaiseReward(); });
}

void FullScreenAd::Close() {
    if (state_ != State::Showing || closing_) return;
    // The state stays Showing until RaiseClosed runs, so this flag is what stops a second press
    // from queuing another close.
    closing_ = true;
    AdPanel::CloseFor(this);
    Later(0.0, [](FullScreenAd& ad) { ad.RaiseClosed(); });
}

void FullScreenAd::RaiseClicked() {
    if (state_ != State::Showing) return;
    CallRecord::Add(kService, "clicked", Describe());
    onAdClicked.Invoke();
}

void FullScreenAd::RaiseReward() {
    // Pays at most once, and only while showing.
    if (state_ != State::Showing || rewarded_ || format_ != AdFormat::Rewarded) return;
    rewarded_ = true;
    CallRecord::Add(kService, "rewardEarned", Describe());
    if (onReward_) onReward_(Reward{StandInTexts::kRewardType, 1.0});
}

void FullScreenAd::RaiseClosed() {
    if (state_ != State::Showing) return;
    AdPanel::CloseFor(this);
    // The state and the time hold are settled before the event, so a handler finds the
    // advertisement no longer showing and its hold gone.
    state_ = State::Shown;
    hold_.Release();
    CallRecord::Add(kService, "closed", Describe());
    onAdFullScreenContentClosed.Invoke();
}

void FullScreenAd::Destroy() {
    if (state_ == State::Destroyed) return;
    CallRecord::Add(kService, "destroy", Describe());
    AdPanel::CloseFor(this);
    state_ = State::Destroyed;
    // Later drops a pending RaiseClosed once destroyed, so the hold has to be released here or
    // time would stay stopped. No closed event follows.
    hold_.Release();
}

}  // namespace engine::sdk
