/*
 * Builds a full-screen advertisement's panel from overlay pieces and runs its countdown. Open
 * creates the component, gives it the advertisement and the watch time, wires both buttons and
 * remembers the panel for Current. Update then counts down and tells the advertisement once when
 * the time is up, while button presses go straight to the advertisement. CloseFor finds a panel by
 * its advertisement and destroys it.
 */
#include "engine/sdk/AdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Overlay.h"
#include "engine/sdk/OverlayLayout.h"
#include "engine/sdk/StandInTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {

namespace {

namespace L = OverlayLayout;
namespace T = StandInTexts;

// One shared slot for the newest panel: Open overwrites it and OnDestroy empties it.
Ref<AdPanel>& OpenPanel() {
    static Ref<AdPanel> panel;
    return panel;
}

const char* FormatTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return T::kInterstitialName;
        case AdFormat::Rewarded: return T::kRewardedName;
        case AdFormat::AppOpen: return T::kAppOpenName;
        case AdFormat::Banner: return T::kBannerName;
    }
    return T::kInterstitialName;
}

}  // namespace

AdPanel* AdPanel::Open(const std::shared_ptr<FullScreenAd>& ad, double watchTime) {
    Transform& root = Overlay::Root();
    RectTransform* rect = Overlay::Fill(root, "AdvertisementPanel");
    Overlay::AddBackdrop(rect, L::kAdBackground);
    auto* panel = rect->gameObject()->AddComponent<AdPanel>();
    panel->ad_ = ad;
    panel->remaining_ = watchTime;

    // The button listeners hold the advertisement weakly, so ad_ is the panel's only owning
    // reference and resetting it ends the panel's share. A press after the last owner has let go
    // finds nothing to lock and does nothing.
    std::weak_ptr<FullScreenAd> weak = ad;
    // The advertisement itself: a click on it is a click on the advertisement.
    RectTransform* showcase = Overlay::Rect(*rect, "Showcase", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, L::kShowcaseSize);
    Overlay::AddImage(showcase, L::kAdShowcaseTop, SpriteId::RoundedPanel, true);
    panel->showcase_ = showcase->gameObject()->AddComponent<Button>();
    panel->showcase_->onClick.AddListener([weak] {
        if (auto a = weak.lock()) a->Click();
    });
    Overlay::AddText(Overlay::Rect(*showcase, "Slogan", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {700, 80}), T::kShowcase,
                     L::kShowcaseTextSize, L::kAdShowcaseText, TextAnchor::MiddleCenter, true);
    Overlay::AddText(Overlay::Rect(*showcase, "Detail", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {700, 40}),
                     std::string(FormatTitle(ad->format())) + T::kDetailSeparator + T::kUnitPrefix + ad->unitId(),
                     L::kAdDetailSize, L::kAdShowcaseText);

    RectTransform* badge = Overlay::Rect(*rect, "Badge", {0, 1}, {0, 1}, {40, -40}, L::kBadgeSize);
    Overlay::AddImage(badge, L::kBadge, SpriteId::Pill);
    Overlay::AddText(Overlay::Fill(*badge, "Text"), T::kAdBadge, 20, L::kBadgeText, TextAnchor::MiddleCenter, true);
    Overlay::AddText(Overlay::Rect(*rect, "Title", {0, 1}, {0, 1}, {124, -37}, {600, 40}), T::kAdTitle, L::kAdTitleSize,
                     L::kTextLight, TextAnchor::MiddleLeft, true);

    // Anchored to the top right corner but pivoted at its middle, so the inset places the button's
    // centre.
    RectTransform* close = Overlay::Rect(*rect, "Close", {1, 1}, {0.5f, 0.5f}, L::kCloseButtonInset, L::kCloseButtonSize);
    Overlay::AddImage(close, L::kCloseButton, SpriteId::Circle, true);
    Overlay::AddImage(Overlay::Rect(*close, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, L::kCloseButtonSize * 0.45f),
                      L::kTextLight, SpriteId::IconClose);
    panel->closeButton_ = close->gameObject()->AddComponent<Button>();
    panel->closeButton_->onClick.AddListener([weak] {
        if (auto a = weak.lock()) a->Close();
    });

    panel->countdown_ = Overlay::AddText(Overlay::Rect(*rect, "Countdown", {0.5f, 0}, {0.5f, 0}, {0, 56}, {900, 40}), "",
                                         L::kCountdownSize, L::kTextMuted);
    // Fills the empty text at once, so the panel does not wait for its first Update to show the
    // time.
    panel->RefreshCountdown();
    OpenPanel() = panel;
    return panel;
}

void AdPanel::CloseFor(const FullScreenAd* ad) {
    for (AdPanel* panel : Object::FindObjectsOfType<AdPanel>()) {
        if (panel->ad_.get() != ad) continue;
        panel->ad_.reset();
        Object::Destroy(panel->gameObject());
    }
}

AdPanel* AdPanel::Current() { return OpenPanel().Get(); }

void AdPanel::Update() {
    if (watched_) return;
    remaining_ -= Time::unscaledDeltaTime;
    if (remaining_ <= 0.0) {
        remaining_ = 0.0;
        // Set before WatchEnded is called, so the countdown cannot end twice; the refresh below
        // then shows the final text.
        watched_ = true;
        if (ad_) ad_->WatchEnded();
    }
    RefreshCountdown();
}

void AdPanel::RefreshCountdown() {
    const bool rewarded = ad_ && ad_->format() == AdFormat::Rewarded;
    if (watched_) {
        countdown_->text = rewarded ? T::kRewardEarned : T::kMayClose;
        return;
    }
    // Rounds up so that a started second still counts: 4.2 shows 5. The small subtraction absorbs
    // floating-point residue, so 3.0000001 shows 3 and not 4.
    const int seconds = static_cast<int>(std::ceil(remaining_ - 1e-6));
    countdown_->text = std::string(rewarded ? T::kRewardIn : T::kClosesIn) + std::to_string(seconds) + T::kSecondsSuffix;
}

void AdPanel::OnDestroy() {
    ad_.reset();
    // A newer panel may already hold the slot, so only the panel still in it may empty it.
    if (OpenPanel().Get() == this) OpenPanel() = nullptr;
}

}  // namespace engine::sdk
