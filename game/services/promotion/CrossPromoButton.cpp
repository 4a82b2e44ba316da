/*
 * Puts the kept picture on the garage's promotion button, sets whether the button is active, and
 * passes a click on to the current promotion manager.
 */
#include "game/services/promotion/CrossPromoButton.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/promotion/CrossPromoCache.h"
#include "game/services/promotion/CrossPromoManager.h"

namespace game {

void CrossPromoButton::Setup(engine::Button& button) {
    std::shared_ptr<engine::Sprite> sprite = CrossPromoCache::LoadButtonSprite();
    // The cast gives null when the target graphic is unset or no Image; the Image on the button's
    // own object is then tried.
    auto* image = dynamic_cast<engine::Image*>(button.targetGraphic.Get());
    if (image == nullptr) image = button.gameObject()->GetComponent<engine::Image>();
    if (image != nullptr && sprite != nullptr) {
        image->sprite = std::move(sprite);
        image->preserveAspect = true;
    }
    button.gameObject()->SetActive(AdAndAnalyticsManager::state_CrossPromoShow);
}

void CrossPromoButton::Open() {
    // With no manager alive the click does nothing.
    if (CrossPromoManager* manager = CrossPromoManager::instance.Get()) manager->OpenPromoPopup();
}

}  // namespace game
