/*
 * Keeps an overlay strip in step with a banner's visibility. Sync destroys the strip of a hidden
 * banner, or builds one for a visible banner that has none: PlaceStrip sets the outer rectangle,
 * then the face, badge, label and button are added. The strip refers to its banner weakly, passes
 * clicks on to it, and removes itself in Update once the banner is gone or hidden.
 */
#include "engine/sdk/BannerStrip.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/Overlay.h"
#include "engine/sdk/OverlayLayout.h"
#include "engine/sdk/StandInTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::sdk {

namespace {

namespace L = OverlayLayout;
namespace T = StandInTexts;

RectTransform* PlaceStrip(const BannerView& banner) {
    const AdSize size = banner.size();
    const AdPosition at = banner.position();
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    Transform& root = Overlay::Root();
    RectTransform* rect = nullptr;
    switch (at.anchor) {
        case AdPosition::Anchor::Top:
            rect = Overlay::Rect(root, "Banner", {0.5f, 1}, {0.5f, 1}, {0, 0}, {w, h});
            break;
        case AdPosition::Anchor::Bottom:
            rect = Overlay::Rect(root, "Banner", {0.5f, 0}, {0.5f, 0}, {0, 0}, {w, h});
            break;
        case AdPosition::Anchor::Custom:
            // The banner's y counts down from the top while the layout's y grows upwards, hence
            // the minus: (20, 30) becomes (20, -30).
            rect = Overlay::Rect(root, "Banner", {0, 1}, {0, 1}, {static_cast<float>(at.x), -static_cast<float>(at.y)},
                                 {w, h});
            break;
    }
    if (size.width <= 0) {
        // As wide as the screen, at the anchored edge.
        const float y = at.anchor == AdPosition::Anchor::Top ? 1.0f : 0.0f;
        // Anchors at both sides make the width follow the parent, and a size delta of 0 adds
        // nothing to it; h stays the fixed height.
        rect->SetAnchors({0, y}, {1, y});
        rect->SetPivot({0.5f, y});
        rect->SetSizeDelta({0, h});
        rect->SetAnchoredPosition({0, 0});
    }
    return rect;
}

}  // namespace

void BannerStrip::Sync(BannerView& banner) {
    BannerStrip* strip = Of(banner);
    if (!banner.visible()) {
        if (strip != nullptr) Object::Destroy(strip->gameObject());
        return;
    }
    // Repeated calls for a visible banner must not stack a second strip.
    if (strip != nullptr) return;
    RectTransform* rect = PlaceStrip(banner);
    Overlay::AddImage(rect, L::kBannerEdge, SpriteId::Count, true);
    RectTransform* inner = Overlay::Fill(*rect, "Face");
    // An inset of 3 on each side lets the edge image show as a border: a 320 by 50 strip has a 314
    // by 44 face.
    inner->SetOffsetMin({3, 3});
    inner->SetOffsetMax({-3, -3});
    Overlay::AddImage(inner, L::kBanner);
    const float h = rect->sizeDelta().y;
    // A tall banner shows its badge in its corner and its label in its middle.
    const bool tall = h >= 100;
    RectTransform* badge = tall ? Overlay::Rect(*inner, "Badge", {0, 1}, {0, 1}, {10, -10}, {40, 24})
                                : Overlay::Rect(*inner, "Badge", {0, 0.5f}, {0, 0.5f}, {10, 0}, {40, 24});
    Overlay::AddImage(badge, L::kBadge, SpriteId::Pill);
    Overlay::AddText(Overlay::Fill(*badge, "Text"), T::kAdBadge, 14, L::kBadgeText, TextAnchor::MiddleCenter, true);
    RectTransform* label = Overlay::Fill(*inner, "Label");
    // The badge of a low banner ends at 10 + 40 = 50, so the label starts at 60 to clear it; a
    // tall one has equal margins, which keep its label centred.
    label->SetOffsetMin({tall ? 16.0f : 60.0f, 0});
    label->SetOffsetMax({tall ? -16.0f : -8.0f, 0});
    Overlay::AddText(label, std::string(T::kAdTitle) + (tall ? T::kLineBreak : T::kDetailSeparator) + T::kUnitPrefix + banner.unitId(),
                     tall ? L::kBannerTextSize + 4 : L::kBannerTextSize, L::kTextLight,
                     tall ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft, false, true);
    strip = rect->gameObject()->AddComponent<BannerStrip>();
    // Needs a banner owned by a shared_ptr; otherwise the weak pointer is empty, Of never matches
    // and the next Update removes the strip.
    strip->banner_ = banner.weak_from_this();
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->transition = Selectable::Transition::None;
    button->onClick.AddListener([strip] { strip->Click(); });
}

BannerStrip* BannerStrip::Of(const BannerView& banner) {
    for (BannerStrip* s : Object::FindObjectsOfType<BannerStrip>())
        if (s->banner_.lock().get() == &banner) return s;
    return nullptr;
}

void BannerStrip::Click() {
    if (auto b = banner_.lock()) b->Click();
}

void BannerStrip::Update() {
    // A banner forgotten without a destroy (its last owner let it go) takes its strip along.
    const auto b = banner_.lock();
    if (!b || !b->visible()) Object::Destroy(gameObject());
}

}  // namespace engine::sdk
