#pragma once
// Plays the online services for the first screen's tests, through the same face the game reads:
// the reachability, the advertisement service's initialised flag, the services' ready flag and
// wait time, the consent controller's answer and the end of its gathering, and the splash
// interstitial's opening once the first screen has asked for it. Times are seconds of the
// engine's unscaled clock; a time left at kNever never comes. It lives across scene changes and
// notes, late in every frame, what the first screen shows (the menu may replace the screen at
// the end of the very frame in which it finished).
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/startup/Init.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdConsentController.h"
#include "game/services/AdNetworkManager.h"

namespace testsupport {

class ServicesDouble : public engine::Component {
public:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    bool online = false;
    float adServiceReadyAt = kNever;
    float servicesReadyAt = kNever;
    int adWaitTime = 20;
    // When the consent gathering ends, and whether it obtained consent.
    float consentEndsAt = kNever;
    bool consentObtained = false;
    // Seconds from the first screen's request to the splash interstitial's opening.
    float splashOpensAfter = 0.5f;

    // What the first screen showed at the end of its last frame.
    struct Seen {
        float bar = 0.0f;
        std::string label;
        float limit = 0.0f;
        bool activationAllowed = false;
        bool splashRequested = false;
    };
    Seen seen;

    // Runs before the game's components, as a service's completions do.
    int ExecutionOrder() const override { return -2000; }

protected:
    void Awake() override { engine::Object::DontDestroyOnLoad(gameObject()); }
    // Before the first screen's first frame (the order above), with the test's settings.
    void Start() override { Apply(); }
    void Update() override { Apply(); }
    void LateUpdate() override {
        const game::Init* screen = engine::Object::FindFirstObjectOfType<game::Init>();
        if (screen == nullptr) return;
        seen.bar = screen->loadingBar->fillAmount;
        seen.label = screen->loadPercentage->text;
        seen.limit = screen->loadTimeLimit;
        seen.activationAllowed = screen->menuSceneLoad && screen->menuSceneLoad->allowSceneActivation;
        seen.splashRequested = screen->splashAdRequested;
    }

private:
    void Apply() {
        using Services = game::AdAndAnalyticsManager;
        const float now = engine::Time::unscaledTime;
        Services::internetReachable = online;
        Services::adWaitTime = adWaitTime;
        game::AdNetworkManager::_isInitialized = now >= adServiceReadyAt;
        Services::isOnlineServicesReady = now >= servicesReadyAt;
        const bool ended = now >= consentEndsAt;
        game::AdConsentController::gatheringEnded = ended;
        game::AdConsentController::adsRequestAllowed = ended && consentObtained;
        const game::Init* screen = engine::Object::FindFirstObjectOfType<game::Init>();
        if (screen != nullptr && screen->splashAdRequested && splashAskedAt_ == kNever) splashAskedAt_ = now;
        if (now >= splashAskedAt_ + splashOpensAfter) Services::isSplashAdDone = true;
    }
    float splashAskedAt_ = kNever;
};

}  // namespace testsupport
