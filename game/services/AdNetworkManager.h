#pragma once
// The game's wrapper over the advertisement service: it initialises the service (after consent)
// and loads and shows what the rules ask for. The service is not connected yet: the wrapper
// lives on its object of the first scene, and the service counts as not initialised.
// Works in: Awake (takes `instance`, or removes itself when a live wrapper holds it).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AdNetworkManager : public engine::Component {
public:
    // The wrapper: the first one created.
    static inline engine::Ref<AdNetworkManager> instance;
    // The advertisement service has finished initialising (read by the first screen).
    static inline bool _isInitialized = false;

    static void ResetToClassDefaults() { _isInitialized = false; }

protected:
    void Awake() override;
};

}  // namespace game
