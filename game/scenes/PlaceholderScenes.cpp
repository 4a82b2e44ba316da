#include "game/scenes/PlaceholderScenes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/resources/RideSceneTexts.h"
#include "game/state/GameSettings.h"

namespace game {

void BuildMenuPlaceholder(engine::Scene&) {}

void BuildLoadingPlaceholder(engine::Scene&) {
    // A load asked for while a scene is being built follows as soon as that scene is up.
    if (GameSettings::nextSceneName.empty()) {
        engine::Log::Error(RideSceneTexts::kNoNextScene);
        return;
    }
    engine::SceneManager::LoadScene(GameSettings::nextSceneName);
}

}  // namespace game
