#include "game/menus/startup/Init.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/LoadingTexts.h"
#include "game/resources/SceneNames.h"
#include "game/resources/StartupTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdConsentController.h"
#include "game/services/AdNetworkManager.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// Step 4 puts the elapsed time here, so that step 1 ends the wait on the next frame.
constexpr float kElapsedWhenFinished = 100.0f;

}  // namespace

float Init::WaitLimitFor(double seconds) {
    // Written so that NaN fails the test too.
    if (!(seconds > 0.0)) return kDefaultLoadTimeLimit;
    return static_cast<float>(seconds);
}

void Init::Awake() { engine::PlayerPrefs::SetInt(StartupTexts::kFreshLaunchKey, 1); }

void Init::Start() {
    AdAndAnalyticsManager::isSplashAdDone = false;
    StartRoutine(InitLoadRoutine());
}

void Init::OnDestroy() {
    // Gone with its own scene switch, the load is done all the same (see AsyncOperation::Abandon).
    if (menuSceneLoad) menuSceneLoad->Abandon();
}

void Init::ShowProgress(float elapsed) {
    const float share = std::clamp(elapsed / loadTimeLimit, 0.0f, 1.0f);
    if (engine::Image* bar = loadingBar.Get()) bar->fillAmount = share;
    if (engine::Text* label = loadPercentage.Get()) label->text = std::to_string(static_cast<int>(share * 100.0f));
}

void Init::ShowFinished() {
    if (engine::Image* bar = loadingBar.Get()) bar->fillAmount = 1.0f;
    if (engine::Text* label = loadPercentage.Get()) label->text = LoadingTexts::kFinished;
}

engine::Routine Init::InitLoadRoutine() {
    using Services = AdAndAnalyticsManager;
    float elapsed = 0.0f;
    loadTimeLimit = WaitLimitFor(loadTimeLimit);
    menuSceneLoad = engine::SceneManager::LoadSceneAsync(SceneNames::kMenuScene);
    if (!menuSceneLoad) co_return;  // the scene manager has said why
    menuSceneLoad->allowSceneActivation = false;
    while (true) {
        if (menuSceneLoad->isDone() || elapsed >= loadTimeLimit) {
            if (engine::Image* bar = loadingBar.Get()) bar->fillAmount = 1.0f;
            menuSceneLoad->allowSceneActivation = true;
            co_return;
        }

        const bool online = Services::internetReachable;
        if (!online) {
            Services::isSplashAdDone = true;
        } else if (AdNetworkManager::_isInitialized && Services::isOnlineServicesReady) {
            loadTimeLimit = WaitLimitFor(Services::adWaitTime);
            if (!Services::state_IAd_Splash2Home) {
                Services::isSplashAdDone = true;
            } else if (!splashAdRequested) {
                engine::Log::Info(LoadingTexts::kSplashRequested + Utility::FormatFloat(engine::Time::time));
                splashAdRequested = true;
                if (!Services::TryShowTransitionInterstitial(AdTransition::Splash2Home)) Services::isSplashAdDone = true;
            }
        }

        // Consent that can never be obtained must not hold the bar for good: once gathering has
        // ended, time runs and the limit ends the wait.
        if (AdConsentController::CanRequestAds() || !online || AdConsentController::gatheringEnded) {
            elapsed += engine::Time::deltaTime;
            ShowProgress(elapsed);
        }

        if (Services::isSplashAdDone && Services::isOnlineServicesReady) {
            elapsed = kElapsedWhenFinished;
            ShowFinished();
            menuSceneLoad->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
