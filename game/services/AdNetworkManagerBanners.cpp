// The wrapper's banners: one view per type, made and loaded on its first show, then hidden and
// shown again without a new load; a destroyed view is replaced on the next show.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/GameAnalytics.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdNetworkManager.h"

namespace game {

namespace {

using engine::sdk::AdAction;
using engine::sdk::AdKind;
using engine::sdk::GameAnalytics;

// Keeps three banner slots filled on demand and reports their life to the log and the analytics.
// ShowBannerAd is the entry: a live view in the type's slot is simply shown, while an empty or
// destroyed one goes through LoadAndShowBanner, which asks AdsMayLoad, has CreateBannerView build
// the view with its listeners, then loads and shows it. BannerOf maps a type to its slot and hands
// out the member itself, so the steps read and replace the same pointer. Hiding leaves the slots
// filled.
void BannerEvent(AdAction action, const std::string& placement) {
    GameAnalytics::NewAdEvent(action, AdKind::Banner, AdAndAnalyticsManager::mediation, placement);
}

// `detail` is a std::string so that `what + detail` concatenates; two plain character pointers
// could not be added.
void Line(const char* what, const std::string& detail = {}) { engine::Log::Info(what + detail); }

// Where each type of banner goes: the medium rectangle near the top-left corner, the adaptive
// banner across the bottom, the standard one (and any other type) at the top.
constexpr int kMediumRectangleX = 20;
constexpr int kMediumRectangleY = 40;

}  // namespace

// Returns the member by reference because CreateBannerView stores the new view through it. None
// shares the slot of Standard, so a None request shows a Standard view that already lives there.
std::shared_ptr<engine::sdk::BannerView>& AdNetworkManager::BannerOf(BannerType type) {
    switch (type) {
        case BannerType::MediumRectangle: return mediumRectangleBanner;
        case BannerType::Adaptive: return adaptiveBanner;
        case BannerType::Standard:
        case BannerType::None: break;
    }
    return standardBanner;
}

void AdNetworkManager::ShowBannerAd(BannerType type, const std::string& placementNameForAnalytics) {
    const std::shared_ptr<engine::sdk::BannerView>& view = BannerOf(type);
    if (!view || view->IsDestroyed()) {
        // The first show of a type sends FailedShow here and then Show from LoadAndShowBanner; a
        // later show of the live view sends Show alone. While requests are not allowed, only
        // FailedShow is sent.
        BannerEvent(AdAction::FailedShow, placementNameForAnalytics);
        LoadAndShowBanner(type, placementNameForAnalytics);
        return;
    }
    view->Show();
    BannerEvent(AdAction::Show, placementNameForAnalytics);
}

void AdNetworkManager::LoadAndShowBanner(BannerType type, const std::string& placement) {
    std::shared_ptr<engine::sdk::BannerView>& view = BannerOf(type);
    if (view && !view->IsDestroyed()) return;
    // Returning here leaves no new view behind, so the next ShowBannerAd comes back to this check
    // and tries again.
    if (!AdsMayLoad()) {
        Line(AdTexts::kNotAllowed);
        return;
    }
    if (view) view->Destroy();
    CreateBannerView(type);
    Line(AdTexts::kBannerLoading, BannerOf(type)->unitId());
    // The listeners were attached in CreateBannerView, before the load starts, so they hear its
    // result. Show does not wait for that result.
    BannerOf(type)->LoadAd({});
    BannerOf(type)->Show();
    BannerEvent(AdAction::Show, placement);
}

void AdNetworkManager::CreateBannerView(BannerType type) {
    // These three values are the fallback that None keeps whole; each other type overrides just
    // what differs.
    std::string unit = adaptiveBannerAdID;
    engine::sdk::AdSize size = engine::sdk::AdSize::Banner();
    engine::sdk::AdPosition position = engine::sdk::AdPosition::Top();
    switch (type) {
        case BannerType::MediumRectangle:
            unit = mRecBannerAdID;
            size = engine::sdk::AdSize::MediumRectangle();
            position = engine::sdk::AdPosition::Custom(kMediumRectangleX, kMediumRectangleY);
            break;
        case BannerType::Adaptive:
            size = engine::sdk::AdSize::AnchoredAdaptiveFullWidth();
            position = engine::sdk::AdPosition::Bottom();
            break;
        case BannerType::Standard: unit = standardIdBannerAd; break;
        case BannerType::None: break;
    }
    Line(AdTexts::kBannerCreating, unit);
    std::shared_ptr<engine::sdk::BannerView> view = engine::sdk::BannerView::Create(unit, size, position);
    BannerOf(type) = view;
    // The view holds its listeners, so capturing a shared pointer to it in them would keep it
    // alive for good. They lock this weak one for the length of a call instead.
    const std::weak_ptr<engine::sdk::BannerView> weak = view;
    const std::string revenueUnit = type == BannerType::MediumRectangle ? mRecBannerAdID : adaptiveBannerAdID;
    view->onBannerAdLoaded.AddListener([weak] {
        if (auto banner = weak.lock()) Line(AdTexts::kLoaded, AdTexts::kBannerName + banner->GetResponseInfo().ToString());
    });
    view->onBannerAdLoadFailed.AddListener([](engine::sdk::AdError error) { Line(AdTexts::kBannerLoadFailed, error.ToString()); });
    view->onAdPaid.AddListener([weak, revenueUnit](engine::sdk::AdValue value) {
        Line(AdTexts::kPaid, std::to_string(value.valueMicros) + " " + value.currencyCode);
        if (auto banner = weak.lock()) GameAnalytics::TrackBannerRevenue(revenueUnit, *banner);
    });
    view->onAdImpressionRecorded.AddListener([weak, revenueUnit] {
        if (auto banner = weak.lock()) GameAnalytics::TrackBannerRevenue(revenueUnit, *banner);
    });
    view->onAdClicked.AddListener([] { Line(AdTexts::kAdEvent, AdTexts::kBannerName); });
    Line(AdTexts::kBannerCreated, unit);
}

void AdNetworkManager::HideBannerAd(BannerType type) {
    if (const std::shared_ptr<engine::sdk::BannerView>& view = BannerOf(type)) view->Hide();
}

void AdNetworkManager::HideAllBanners() {
    // Pointers to the members are listed, which avoids copying the shared pointers. A type given a
    // slot of its own must be added here too.
    for (const auto* view : {&standardBanner, &adaptiveBanner, &mediumRectangleBanner}) {
        if (*view) (*view)->Hide();
    }
}

}  // namespace game
