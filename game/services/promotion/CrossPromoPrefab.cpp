/*
 * Drives the popup from creation to removal. Awake takes the hold on game time, Start places the
 * canvas and loads the picture, and a tap or the close button ends in ClosePopup, which schedules
 * the canvas switch-off and the destruction. closing_ makes that path run once. Each way out must
 * release the hold, or the game stays frozen.
 */
#include "game/services/promotion/CrossPromoPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/net/UrlPolicy.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/resources/PromoLayout.h"
#include "game/resources/PromoTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/promotion/CrossPromoCache.h"
#include "game/services/promotion/CrossPromoManager.h"

namespace game {

namespace {

namespace T = PromoTexts;
namespace L = PromoLayout;

// Only a store page over https is opened: the link comes from the feed.
bool IsHttpsLink(const std::string& url) {
    const engine::UrlCheck check = engine::UrlPolicy::Check(url, false);
    // A link the policy allows under another scheme, such as http, is still refused.
    return check.allowed() && check.scheme == "https";
}

}  // namespace

void CrossPromoPrefab::Awake() {
    if (engine::EventSystem::current() == nullptr && !eventSystem.empty()) {
        engine::Object::Instantiate(eventSystem, &transform());
    }
    // Read before the hold is taken, because the hold changes the running time.
    savedTimeScale = engine::Time::timeScale;
    hold_ = engine::TimeHold::Take();
}

void CrossPromoPrefab::OnEnable() { AdAndAnalyticsManager::HideBannerOfType(BannerType::Adaptive); }

void CrossPromoPrefab::OnDisable() { AdAndAnalyticsManager::TryShowBanner(BannerPlacement::Adaptive_Default); }

// Covers a popup destroyed without ClosePopup, for example with its scene; after a normal close
// this is a repeated release.
void CrossPromoPrefab::OnDestroy() { hold_.Release(); }

void CrossPromoPrefab::Start() {
    // One above the highest order in use: if that is 5, the popup gets 6.
    if (engine::Canvas* own = canvas.Get()) own->sortingOrder = engine::Canvas::HighestSortingOrder() + 1;
    if (engine::CanvasScaler* own = scaler.Get()) {
        // A square screen counts as portrait, since the width must be strictly greater.
        own->referenceResolution =
            engine::Screen::width() > engine::Screen::height() ? L::kLandscapeResolution : L::kPortraitResolution;
    }
    engine::Image* image = promoImage.Get();
    std::shared_ptr<engine::Sprite> sprite = CrossPromoCache::LoadPopupSprite();
    if (image == nullptr || sprite == nullptr) {
        // No picture to show: nothing to offer, and the game must not stay frozen.
        engine::Log::Error(T::kNoPopupPicture);
        hold_.Release();
        engine::Object::Destroy(gameObject());
        return;
    }
    image->sprite = sprite;
    if (auto* fitter = image->gameObject()->GetComponent<engine::AspectRatioFitter>()) {
        // Width over height, so an 800 by 400 picture gives 2 and the fitter keeps it undistorted.
        fitter->aspectRatio = sprite->size.x / sprite->size.y;
        fitter->Apply();
    }
}

void CrossPromoPrefab::OpenURL() {
    // A tap during the closing animation must neither open the store again nor count as a click.
    if (closing_) return;
    // Turned off before the link opens, so the flag is already down when the player leaves for the
    // store; the routine started in ClosePopup turns it on again.
    AdAndAnalyticsManager::canShowAppOpenAd = false;
    const std::string url = CrossPromoCache::GetCurrentStoreUrl();
    if (IsHttpsLink(url)) {
        engine::Application::OpenURL(url);
    } else {
        engine::Log::Error(T::kStoreLinkRefused);
    }
    // The player answered the promotion either way.
    CrossPromoCache::MarkClicked();
    ClosePopup();
}

void CrossPromoPrefab::ClosePopup() {
    if (closing_) return;
    closing_ = true;
    // Without an animator the length stays 0 and the canvas is due to go off with no wait.
    float length = 0.0f;
    if (engine::Animator* anim = animator.Get()) {
        anim->SetTrigger(T::kCloseTrigger);
        length = anim->GetCurrentStateInfo().length;
    }
    // Destruction is set kDestroyAfterStateSeconds later than the message below: for a state of
    // 0.5 seconds the message is due at 0.5 and the destruction at 0.5 plus that constant.
    engine::Object::Destroy(gameObject(), length + L::kDestroyAfterStateSeconds);
    engine::Messages::SendDelayed(*this, T::kPopupClosedHandler, length);
    // Released before the routine below starts, because its wait counts game time.
    hold_.Release();
    // The routine runs on the popup, not on the manager that supplies it.
    if (const CrossPromoManager* manager = CrossPromoManager::instance.Get()) StartRoutine(manager->AllowAppOpenAdLater());
}

bool CrossPromoPrefab::OnMessage(std::string_view name) {
    // False tells the sender that this component does not handle the name.
    if (name != T::kPopupClosedHandler) return false;
    // The closing animation has played: nothing of the popup is drawn or touched any more.
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(false);
    return true;
}

}  // namespace game
