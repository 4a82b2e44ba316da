#pragma once
// Advertising consent, over the advertisement service's consent interface: gathering updates
// the consent information and shows the consent form when the service says one is required;
// whether advertisements may be requested is the service's answer (consent given earlier or
// just now, or none needed). Nothing is stored here: the consent lives in the service.
// Works in: Awake (takes `instance`: the last one created).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AdConsentController : public engine::Component {
public:
    // The controller: the last one created.
    static inline engine::Ref<AdConsentController> instance;

    // The last consent gathering has ended: its completion was called, with an answer or with an
    // error. While it runs, the first screen holds its bar; once it has ended without consent,
    // the bar goes on and the wait limit ends the wait.
    static inline bool gatheringEnded = false;

    // Whether advertisements may be requested now. No controller: false.
    static bool CanRequestAds();

    // Updates the consent information, shows the form when it is required, then calls
    // `onComplete` once with the error's message, or with empty text when there was none.
    void GatherConsent(std::function<void(const std::string& error)> onComplete);

    static void ResetToClassDefaults() { gatheringEnded = false; }

protected:
    void Awake() override { instance = this; }
};

}  // namespace game
