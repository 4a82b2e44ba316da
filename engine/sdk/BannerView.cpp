/*
 * Keeps a banner's state in three flags (loaded, hidden, destroyed) and derives its visibility
 * from them. Load results and clicks are delivered through ServiceQueue, and the queued work holds
 * a shared pointer, so the banner outlives its last outside owner until that work has run. Show,
 * Hide, Destroy and a successful load end in Refresh, which brings the drawn strip in line with
 * the flags. A list of weak pointers lets the static calls reach the banners without owning them.
 */
#include "engine/sdk/BannerView.h"

#include <vector>

#include "engine/net/Reachability.h"
#include "engine/sdk/BannerStrip.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/ServiceScenario.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "ads";
constexpr int kNetworkError = 2;
constexpr int kNoFill = 3;

std::vector<std::weak_ptr<BannerView>>& Live() {
    static std::vector<std::weak_ptr<BannerView>> live;
    return live;
}

int& ResponseCounter() {
    static int counter = 0;
    return counter;
}

}  // namespace

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() = default;

std::shared_ptr<BannerView> BannerView::Create(const std::string& unitId, AdSize size, AdPosition position) {
    // The constructor is private, so make_shared cannot be used here. The banner must be owned by
    // a shared_ptr, because LoadAd and Click call shared_from_this.
    std::shared_ptr<BannerView> banner(new BannerView(unitId, size, position));
    CallRecord::Add(kService, "createBanner",
                    unitId + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
    // Banners that are gone leave the list here, so it does not grow with each banner ever made.
    std::erase_if(Live(), [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
    Live().push_back(banner);
    return banner;
}

std::string BannerView::Describe() const { return std::string("banner ") + unitId_; }

void BannerView::LoadAd(const AdRequest&) {
    CallRecord::Add(kService, "load", Describe());
    if (destroyed_) return;
    // The outcome is settled now and only delivered after the delay; a change of network in
    // between does not alter it. Being offline takes precedence over a missing fill.
    const ResolvedAdBehaviour b = Services::scenario().ads.Resolve(AdFormat::Banner, unitId_);
    std::optional<AdError> error;
    if (!Reachability::InternetReachable()) {
        error = AdError{kNetworkError, StandInTexts::kAdErrorDomain, StandInTexts::kNoNetwork};
    } else if (!b.fill) {
        error = AdError{kNoFill, StandInTexts::kAdErrorDomain, b.loadError};
    }
    // Numbers this load so that only the latest one reports. With loads 1 and 2 pending,
    // loadsStarted_ is 2, so load 1 finds 1 != 2 and ends without an event.
    const int load = ++loadsStarted_;
    const AdValue paid{b.paidMicros, b.currency, AdValue::Precision::Estimated};
    std::shared_ptr<BannerView> self = shared_from_this();
    ServiceQueue::After(b.loadDelay, [self, load, error, paid] {
        // A later load or a destroy overtook this one.
        if (self->destroyed_ || load != self->loadsStarted_) return;
        // A failure leaves loaded_ as it was: a banner loaded earlier stays on screen.
        if (error) {
            CallRecord::Add(kService, "loadFailed", self->Describe());
            self->onBannerAdLoadFailed.Invoke(*error);
            return;
        }
        self->loaded_ = true;
        self->paid_ = paid;
        self->response_ = {"banner-" + std::to_string(++ResponseCounter()), StandInTexts::kAdapterClass};
        CallRecord::Add(kService, "loaded", self->Describe());
        // State and strip are updated before the events, so a handler already sees the new
        // response, paid value and visibility.
        self->Refresh();
        self->onBannerAdLoaded.Invoke();
        self->onAdImpressionRecorded.Invoke();
        self->onAdPaid.Invoke(self->paid_);
    });
}

void BannerView::Show() {
    CallRecord::Add(kService, "showBanner", Describe());
    hidden_ = false;
    Refresh();
}

void BannerView::Hide() {
    CallRecord::Add(kService, "hideBanner", Describe());
    // The flag outlasts a load: a banner hidden while loading stays off screen until Show.
    hidden_ = true;
    Refresh();
}

void BannerView::Destroy() {
    if (destroyed_) return;
    CallRecord::Add(kService, "destroy", Describe());
    destroyed_ = true;
    Refresh();
}

void BannerView::Refresh() {
    if (Services::windowed()) BannerStrip::Sync(*this);
}

void BannerView::Click() {
    if (!visible()) return;
    std::shared_ptr<BannerView> self = shared_from_this();
    ServiceQueue::After(0.0, [self] {
        // Checked again because the banner may have been hidden or destroyed since the click.
        if (!self->visible()) return;
        CallRecord::Add(kService, "clicked", self->Describe());
        self->onAdClicked.Invoke();
    });
}

int BannerView::VisibleCount() {
    int n = 0;
    for (const auto& w : Live())
        if (const auto b = w.lock(); b && b->visible()) ++n;
    return n;
}

// Banners still owned elsewhere are marked destroyed, so their pending loads and clicks end
// without events.
void BannerView::ForgetAll() {
    for (const auto& w : Live())
        if (const auto b = w.lock()) b->destroyed_ = true;
    Live().clear();
}

}  // namespace engine::sdk
