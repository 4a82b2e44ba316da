#pragma once
// The consent form, shown only when the last update found one required: in a window a dialog
// the player accepts or refuses, headless the scenario's answer after its delay. Either answer
// obtains consent (kept across runs). Not required, it completes at once (the next frame)
// without showing anything; a scenario's form error closes it unanswered with that error.
#include <functional>

#include "engine/sdk/ConsentTypes.h"

namespace engine::sdk {

class ConsentForm {
public:
    static void LoadAndShowConsentFormIfRequired(std::function<void(ConsentCompletion)> onDismissed);
};

}  // namespace engine::sdk
