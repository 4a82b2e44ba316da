// A launch whose online services never become ready (their remote configuration fetch never
// completes): the first screen's wait limit brings the menu in after 20 s.
#include <gtest/gtest.h>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/ScenarioBuilder.h"
#include "engine/sdk/Services.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/SceneNames.h"
#include "game/resources/SceneTable.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

class StartupToMenuTest : public testsupport::GameFixture {};

TEST_F(StartupToMenuTest, ALaunchReachesTheMenuThroughTheFirstScreensWaitLimit) {
    // The scenario goes in before Launch, so the fetch made during start-up is already one that
    // never completes.
    engine::sdk::Services::Start(engine::sdk::ScenarioBuilder().Fetch(engine::sdk::FetchOutcome::Incomplete),
                                 engine::sdk::ServiceMode::Headless);
    Launch(1);
    // The index is read anew at each call, because the active scene changes while the frames run.
    const auto active = [] { return engine::SceneManager::GetActiveScene().buildIndex(); };
    EXPECT_EQ(active(), SceneTable::kFirstSceneIndex);
    // 60 * 19 is 1140 frames of 1/60 s, so 19 s pass, one second short of the limit, and the first
    // scene must still be active.
    engine::HeadlessDriver::RunFrames(60 * 19, 1.0f / 60.0f);
    EXPECT_EQ(active(), SceneTable::kFirstSceneIndex);
    // At most 120 more frames, 2 s, are allowed. The menu must come in between 19 s and 21 s,
    // which brackets the 20 s limit.
    ASSERT_TRUE(engine::HeadlessDriver::RunUntil([&] { return active() == SceneTable::kMenuSceneIndex; }, 120, 1.0f / 60.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::kMenuScene);
    // Half a second more passes before the menu's objects are looked for, so they need not exist
    // in the very frame of the scene change.
    engine::HeadlessDriver::RunFrames(30, 1.0f / 60.0f);
    EXPECT_NE(MenuAnimationManager::Instance.Get(), nullptr);
    EXPECT_NE(engine::Object::FindFirstObjectOfType<HomeController>(), nullptr);
}

}  // namespace
}  // namespace game
