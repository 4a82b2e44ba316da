#include "tests/support/GameFixture.h"

#include "tests/support/EngineFixture.h"

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/scenes/GameScenes.h"

namespace testsupport {

void ResetEngineAndGameState() {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    ResetEngineState();
    game::ResetGameState();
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
