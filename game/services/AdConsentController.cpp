/*
 * Starts a consent update with the advertisement service and passes its result to a closure that
 * carries the caller's completion.
 */
#include "game/services/AdConsentController.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/sdk/ConsentInformation.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/ConsentRequestClosure.h"

namespace game {

// Without a controller the answer is false and the service is not asked.
bool AdConsentController::CanRequestAds() { return instance && engine::sdk::ConsentInformation::CanRequestAds(); }

void AdConsentController::GatherConsent(std::function<void(const std::string& error)> onComplete) {
    // Shared with the update callback, which keeps the request alive after this function returns.
    auto request = std::make_shared<ConsentRequestClosure>(std::move(onComplete));
    engine::Log::Info(ServiceTexts::kConsentGathering);
    // Cleared before the update starts, so a repeated gathering counts as running again.
    gatheringEnded = false;

    engine::sdk::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.consentDebugSettings.debugGeography = engine::sdk::DebugGeography::Disabled;
    parameters.consentDebugSettings.testDeviceHashedIds = {ServiceTexts::kConsentTestDeviceHashedId};
    engine::sdk::ConsentInformation::Update(
        parameters, [request](engine::sdk::ConsentCompletion error) { request->OnConsentInfoUpdated(error); });
}

}  // namespace game
