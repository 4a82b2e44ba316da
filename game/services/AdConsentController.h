#pragma once
// Advertising consent: whether advertisements may be requested, from consent given earlier or
// just now. The consent service is not connected yet; its answer and the end of its gathering
// are held here, where the service reports them.
// Works in: Awake (takes `instance`: the last one created).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AdConsentController : public engine::Component {
public:
    // The controller: the last one created.
    static inline engine::Ref<AdConsentController> instance;

    // The consent service's last answer: advertisements may be requested (consent obtained, or
    // none needed).
    static inline bool adsRequestAllowed = false;
    // The last consent gathering has ended: its completion was called, with an answer or with an
    // error. While it runs, the first screen holds its bar; once it has ended without consent,
    // the bar goes on and the wait limit ends the wait.
    static inline bool gatheringEnded = false;

    // Whether advertisements may be requested now. No controller: false.
    static bool CanRequestAds() { return instance && adsRequestAllowed; }

    static void ResetToClassDefaults() {
        adsRequestAllowed = false;
        gatheringEnded = false;
    }

protected:
    void Awake() override { instance = this; }
};

}  // namespace game
