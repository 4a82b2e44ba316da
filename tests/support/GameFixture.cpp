#include "tests/support/GameFixture.h"

#include "tests/support/EngineFixture.h"

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/scenes/GameScenes.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/StartManager.h"
#include "game/state/StaticsAndConstants.h"
#include "game/state/Utility.h"
#include "game/menus/MenuUiState.h"
#include "game/ride/RideOutcome.h"
#include "game/menus/ToastManager.h"
#include "game/services/AdAndAnalyticsManager.h"

namespace testsupport {

void ResetEngineAndGameState() {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    ResetEngineState();
    game::RideSettings::ResetToClassDefaults();
    game::GameSettings::ResetToClassDefaults();
    game::ControlSettings::ResetToClassDefaults();
    game::PlayerProgress::ResetToClassDefaults();
    game::LevelUnlocks::ResetToClassDefaults();
    game::StartManager::ResetToClassDefaults();
    game::Utility::ResetToClassDefaults();
    game::StaticsAndConstants::ResetToClassDefaults();
    game::RideOutcome::ResetToClassDefaults();
    game::AdAndAnalyticsManager::ResetToClassDefaults();
    game::MenuUiState::ResetToClassDefaults();
    game::ToastManager::ResetToClassDefaults();
}

void GameFixture::SetUp() { ResetEngineAndGameState(); }

void GameFixture::TearDown() { ResetEngineAndGameState(); }

void GameFixture::Launch(int frames) {
    ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
    game::RegisterGameScenes();
    ASSERT_TRUE(engine::SceneManager::LoadScene(game::FirstSceneBuildIndex()));
    engine::HeadlessDriver::RunFrames(frames, 1.0f / 60.0f);
}

void GameFixture::Quit() {
    // Nothing is saved on quit: what was not flushed is lost, as when the process ends.
    ResetEngineAndGameState();
}

}  // namespace testsupport
