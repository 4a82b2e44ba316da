// The start-up sequence of the game state. Kept apart from the plain settings because it
// reaches the save system and the application.
#include "engine/app/Application.h"
#include "game/state/GameSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/StartManager.h"

namespace game {

void GameSettings::InitializeGame() {
    // Once per application run: the loaders read the last save, so running them again later
    // would throw away whatever changed since launch.
    if (StartManager::gameInitialized) return;
    StartManager::gameInitialized = true;

    // Exactly gloveCount entries with only the first glove owned, whatever the list held.
    static_assert(gloveCount > 0, "the first glove is always owned");
    gloveUnlocked.assign(static_cast<size_t>(gloveCount), false);
    gloveUnlocked[0] = true;

    engine::Application::sleepTimeout = engine::SleepTimeout::NeverSleep;
    SaveSystem::RunStartupLoaders();
}

}  // namespace game
