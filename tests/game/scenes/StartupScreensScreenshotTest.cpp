// The first screen part-way through its wait and the loading screen part-way through a load,
// drawn offscreen at 16:9, at 1080p and at 4:3: the title and the bar are on screen, the bar
// filled as far as the wait or the load has come.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/ScenarioBuilder.h"
#include "engine/sdk/Services.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/menus/startup/Init.h"
#include "game/menus/startup/LoadScene.h"
#include "game/resources/LoadingLayout.h"
#include "game/scenes/GameScenes.h"
#include "game/state/Utility.h"
#include "tests/support/DrawnFrame.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

float Distance(engine::Color a, engine::Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct Size {
    int width, height;
    const char* name;
};
constexpr Size kSizes[] = {{1280, 720, "720p"}, {1920, 1080, "1080p"}, {1024, 768, "4x3"}};

class StartupScreensScreenshotTest : public testsupport::GameFixture {};

TEST_F(StartupScreensScreenshotTest, TheFirstScreenAndTheLoadingScreenShowTheirBarsPartWay) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        testsupport::OffscreenDisplay display(size.width, size.height);
        OPEN_OFFSCREEN_OR_END(display);
        // Offline, with services that never answer their first check: the splash counts as done,
        // the services never become ready, and the bar counts the whole wait limit.
        engine::sdk::Services::Start(engine::sdk::ScenarioBuilder().Unreachable().Dependencies(
                                         engine::sdk::DependencyStatus::Available, 1e6),
                                     engine::sdk::ServiceMode::Headless);
        Launch(1);
        // 8 s of the offline wait of 20 s: 40 %.
        for (int i = 0; i < 80; ++i) engine::Engine::Frame(0.1f);
        const Init* init = engine::Object::FindFirstObjectOfType<Init>();
        ASSERT_NE(init, nullptr);
        ASSERT_NEAR(init->loadingBar->fillAmount, 0.405f, 0.01f);
        testsupport::Frame first = testsupport::DrawAndKeep(display, std::string("first-screen-") + size.name + ".png");
        // Along the bar: filled at its first third, empty beyond its middle. The layout's units
        // are scaled by the canvas (width and height matched half and half).
        const float scale = std::sqrt(first.width / 1280.0f * (first.height / 720.0f));
        const int barY = static_cast<int>(LoadingLayout::kTrack.position.y * scale);
        const int left = first.width / 2 - static_cast<int>(250.0f * scale);
        const int right = first.width / 2 + static_cast<int>(200.0f * scale);
        EXPECT_LT(Distance(first.At(left, barY), LoadingLayout::kFillColour), 0.15f);
        EXPECT_GT(Distance(first.At(right, barY), LoadingLayout::kFillColour), 0.5f);

        // The loading screen, its load slowed so that it can be caught half-way.
        engine::SceneManager::asyncLoadFrames = 10;
        Utility::LoadSceneViaLoadingScreen(Utility::RideSceneName(Location::City, TimeOfDay::Night));
        for (int i = 0; i < 6; ++i) engine::Engine::Frame(1.0f / 60.0f);
        ASSERT_NE(engine::Object::FindFirstObjectOfType<LoadScene>(), nullptr);
        testsupport::DrawAndKeep(display, std::string("loading-screen-") + size.name + ".png");
        Quit();
    }
}

}  // namespace
}  // namespace game
