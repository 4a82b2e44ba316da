/*
 * Chains the two answers of the consent service: the update either completes the gathering or asks
 * for the form, whose callback completes it.
 */
#include "game/services/ConsentRequestClosure.h"

#include "engine/sdk/ConsentForm.h"
#include "engine/sdk/ConsentInformation.h"
#include "game/services/AdConsentController.h"

namespace game {

void ConsentRequestClosure::OnConsentInfoUpdated(const engine::sdk::ConsentCompletion& error) {
    if (error || AdConsentController::CanRequestAds()) {
        Complete(error);
        return;
    }
    if (engine::sdk::ConsentInformation::status() == engine::sdk::ConsentStatus::Required) {
        formHold_ = engine::TimeHold::Take();
    }
    // The callback shares ownership, keeping this object alive until the form answers; the object
    // must therefore already be held by a shared_ptr.
    engine::sdk::ConsentForm::LoadAndShowConsentFormIfRequired(
        [self = shared_from_this()](engine::sdk::ConsentCompletion formError) { self->OnConsentFormDismissed(formError); });
}

void ConsentRequestClosure::OnConsentFormDismissed(const engine::sdk::ConsentCompletion& error) { Complete(error); }

void ConsentRequestClosure::Complete(const engine::sdk::ConsentCompletion& error) {
    // Released before the check, so a repeated answer can't leave the game held.
    formHold_.Release();
    if (completed_) return;
    completed_ = true;
    AdConsentController::gatheringEnded = true;
    if (onComplete_) onComplete_(error ? error->message : std::string());
}

}  // namespace game
