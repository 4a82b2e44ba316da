// TEMPORARY: a stand-in for the results, so that the ride flow links and its tests run before
// the results are built: it only shows the results panel. Remove this file when the results'
// own definitions land.
#include "game/ride/GameOverManager.h"

#include "engine/core/Object.h"

namespace game {

void GameOverManager::ShowResults() {
    if (engine::Object* panel = gameOverPanel.Get()) panel->SetActive(true);
}

}  // namespace game
