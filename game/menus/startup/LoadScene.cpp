#include "game/menus/startup/LoadScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrintableText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/LoadingTexts.h"
#include "game/resources/SceneNames.h"
#include "game/resources/StartupTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/GameSettings.h"

namespace game {

namespace {

// A load reports 0.9 once it is loaded and only waits to be switched in.
constexpr float kLoadedProgress = 0.9f;

}  // namespace

float LoadScene::ShownProgress(float progress) { return std::clamp(progress / kLoadedProgress, 0.0f, 1.0f); }

std::string LoadScene::PercentText(float percent) {
    // nearbyint rounds in the current mode, which is to the nearest, halves to even.
    return std::to_string(static_cast<int>(std::nearbyint(percent)));
}

void LoadScene::Start() { StartRoutine(LoadSceneRoutine()); }

void LoadScene::OfferSplashOnce() {
    if (engine::PlayerPrefs::GetInt(StartupTexts::kFreshLaunchKey, 0) != 1) return;
    AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition::Splash2Home);
    engine::PlayerPrefs::SetInt(StartupTexts::kFreshLaunchKey, 0);
}

engine::Routine LoadScene::LoadSceneRoutine() {
    std::string target = GameSettings::nextSceneName;
    if (!engine::SceneManager::IsRegistered(target)) {
        engine::Log::Error(LoadingTexts::kUnknownScene + engine::PrintableText::Quoted(target));
        target = SceneNames::kMenuScene;
    }
    const auto load = engine::SceneManager::LoadSceneAsync(target);
    if (!load) co_return;
    // The scene switch takes this screen with the old scene: the end of the load is met here.
    load->completed = OfferSplashOnce;
    while (!load->isDone()) {
        const float shown = ShownProgress(load->progress());
        if (engine::Image* bar = fillImage.Get()) bar->fillAmount = shown;
        if (engine::Text* label = progressText.Get()) label->text = PercentText(shown * 100.0f);
        co_await engine::NextFrame{};
    }
}

}  // namespace game
