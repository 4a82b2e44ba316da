/*
 * Ties each scene's name and build index to the function that builds it, and puts the game's
 * static state back to its defaults. Registration hands the scene manager functions to call later,
 * so nothing is built here, and it has to come before a scene is loaded by name or index.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/menus/navigation/MenuUiState.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/resources/SceneNames.h"
#include "game/resources/SceneTable.h"
#include "game/resources/StartupTexts.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/scenes/MenuSceneBuilder.h"
#include "game/scenes/StartupScenes.h"
#include "game/scenes/RideSceneBuilder.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdConsentController.h"
#include "game/services/AdNetworkManager.h"
#include "game/services/console/DebugPanel.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/StartManager.h"
#include "game/state/StaticsAndConstants.h"
#include "game/state/Utility.h"

namespace game {

// The same constant the first scene is registered under below, so the two cannot drift apart.
int FirstSceneBuildIndex() { return SceneTable::kFirstSceneIndex; }

void RegisterGameScenes() {
    using engine::SceneManager;
    SceneManager::RegisterScene(StartupTexts::kFirstScene, SceneTable::kFirstSceneIndex, BuildFirstScene);
    // Ride scenes bring their own names and indices; the three registered here must not clash with
    // them.
    RideSceneBuilder::RegisterRideScenes();
    SceneManager::RegisterScene(SceneNames::kMenuScene, SceneTable::kMenuSceneIndex, BuildMenuScene);
    SceneManager::RegisterScene(SceneNames::kLoadingScene, SceneTable::kLoadingSceneIndex, BuildLoadingScene);
}

void ResetGameState() {
    // Each class restores its own statics. A new class with static state needs a line here too, or
    // its values leak from one game into the next within the process.
    RideSettings::ResetToClassDefaults();
    GameSettings::ResetToClassDefaults();
    ControlSettings::ResetToClassDefaults();
    PlayerProgress::ResetToClassDefaults();
    LevelUnlocks::ResetToClassDefaults();
    StartManager::ResetToClassDefaults();
    Utility::ResetToClassDefaults();
    StaticsAndConstants::ResetToClassDefaults();
    RideOutcome::ResetToClassDefaults();
    AdAndAnalyticsManager::ResetToClassDefaults();
    AdNetworkManager::ResetToClassDefaults();
    AdConsentController::ResetToClassDefaults();
    CrossPromoManager::ResetToClassDefaults();
    DebugPanel::ResetToClassDefaults();
    MenuUiState::ResetToClassDefaults();
    ToastManager::ResetToClassDefaults();
}

}  // namespace game
