#pragma once
// The advertising consent: whether advertisements may be requested, and the update of that
// information. The answer a player gave (accepted, or refused: advertisements that use none of
// their data) is kept in the data folder, so it holds from the start of every later run and no
// form is asked for again. Without an answer an update finds a form required (in a window by
// default) or not (headless by default); not required, advertisements may be requested.
// Only an update error, or a form closed with an error, with no earlier answer leaves it
// false. The form itself: ConsentForm.
#include <functional>

#include "engine/sdk/ConsentTypes.h"

namespace engine::sdk {

class ConsentInformation {
public:
    // After the scenario's delay: nothing, or the error (also when the internet is unreachable).
    static void Update(const ConsentRequestParameters& parameters, std::function<void(ConsentCompletion)> onComplete);
    static bool CanRequestAds();
    static ConsentStatus status();
    // Whether the advertisements may use the player's data: false only after a refusal.
    static bool personalizedAds();
};

}  // namespace engine::sdk
