#pragma once
// Plays the online services for the first screen's tests, through the same face the game reads:
// the reachability, the advertisement service's initialised flag, the services' ready flag and
// wait time, and the splash interstitial's opening once the first screen has asked for it. It
// takes the place of the first scene's manager and advertisement wrapper (they are taken out
// before their first frame, so no start chain runs beside it); the consent answer comes from the
// first scene's real consent controller, on the consent service's stand-in timed as the test
// says. Times are seconds of the engine's unscaled clock; a time left at kNever never comes. It
// lives across scene changes and notes, late in every frame, what the first screen shows (the
// menu may replace the screen at the end of the very frame in which it finished).
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/Services.h"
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
    static constexpr const char* kConsentRefused = "consent cannot be obtained";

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
    void Awake() override {
        engine::Object::DontDestroyOnLoad(gameObject());
        // This double plays the manager and the wrapper: theirs never start.
        for (engine::Component* played : {static_cast<engine::Component*>(game::AdAndAnalyticsManager::instance.Get()),
                                          static_cast<engine::Component*>(game::AdNetworkManager::instance.Get())}) {
            if (played == nullptr) continue;
            played->SetEnabled(false);
            engine::Object::Destroy(played);
        }
    }
    // Before the first screen's first frame (the order above), with the test's settings.
    void Start() override {
        Apply();
        StartConsent();
    }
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
        const game::Init* screen = engine::Object::FindFirstObjectOfType<game::Init>();
        if (screen != nullptr && screen->splashAdRequested && splashAskedAt_ == kNever) splashAskedAt_ = now;
        if (now >= splashAskedAt_ + splashOpensAfter) Services::isSplashAdDone = true;
    }

    // The consent service answers the gathering when the test says: consent given already at the
    // start (an earlier run's answer), none needed, or an update error that leaves it missing.
    void StartConsent() {
        if (consentEndsAt == kNever) return;
        engine::sdk::ServiceScenario scenario = engine::sdk::Services::scenario();
        const float now = engine::Time::unscaledTime;
        if (consentObtained && consentEndsAt <= now) {
            scenario.consent.earlierAnswer = engine::sdk::ConsentAnswer::Accept;
            engine::sdk::Services::Start(scenario, engine::sdk::Services::mode(), engine::sdk::Services::dataDir());
            Apply();
            game::AdConsentController::gatheringEnded = true;
            return;
        }
        scenario.consent.required = false;
        scenario.consent.updateDelay = consentEndsAt - now;
        scenario.consent.updateError = consentObtained ? "" : kConsentRefused;
        engine::sdk::Services::scenario() = scenario;
        if (game::AdConsentController* consent = game::AdConsentController::instance.Get()) {
            consent->GatherConsent([](const std::string&) {});
        }
    }

    float splashAskedAt_ = kNever;
};

}  // namespace testsupport
