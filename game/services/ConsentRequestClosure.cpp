#include "game/services/ConsentRequestClosure.h"

#include "engine/sdk/ConsentForm.h"
#include "game/services/AdConsentController.h"

namespace game {

void ConsentRequestClosure::OnConsentInfoUpdated(const engine::sdk::ConsentCompletion& error) {
    if (error || AdConsentController::CanRequestAds()) {
        Complete(error);
        return;
    }
    engine::sdk::ConsentForm::LoadAndShowConsentFormIfRequired(
        [self = shared_from_this()](engine::sdk::ConsentCompletion formError) { self->OnConsentFormDismissed(formError); });
}

void ConsentRequestClosure::OnConsentFormDismissed(const engine::sdk::ConsentCompletion& error) { Complete(error); }

void ConsentRequestClosure::Complete(const engine::sdk::ConsentCompletion& error) {
    if (completed_) return;
    completed_ = true;
    AdConsentController::gatheringEnded = true;
    if (onComplete_) onComplete_(error ? error->message : std::string());
}

}  // namespace game
