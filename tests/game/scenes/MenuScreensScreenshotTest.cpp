// The menu's screens drawn offscreen over the showroom, at 16:9, at 1080p and at 4:3, as a player
// meets them: home, the mode cards, the time of day, the traffic direction, the relax density,
// the career level list, the garage and a toast. The pictures go to the test build folder to be
// looked at; probes check that each screen's parts are on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/MenuLayout.h"
#include "game/resources/SceneNames.h"
#include "game/resources/ServiceTexts.h"
#include "game/state/RideSettings.h"
#include "tests/support/DrawnFrame.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

struct Size {
    int width, height;
    const char* name;
};
constexpr Size kSizes[] = {{1280, 720, "720p"}, {1920, 1080, "1080p"}, {1024, 768, "4x3"}};

class MenuScreensScreenshotTest : public testsupport::GameFixture {
protected:
    static void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) engine::Engine::Frame(1.0f / 30.0f);
    }
};

TEST_F(MenuScreensScreenshotTest, EveryScreenOfTheMenu) {
    struct Shot {
        const char* name;
        std::function<void(MenuAnimationManager&, HomeController&)> go;
        // Seconds from the step to the picture: the entrances are over, the toast still up.
        float settle = 1.5f;
        // A point of the layout (anchor, offset in layout units) that shows this colour.
        engine::Vector2 probeAnchor{-1, -1};
        engine::Vector2 probeOffset{};
        engine::Color probeColour{};
    };
    const std::vector<Shot> shots = {
        // The play button's right end, at the bottom-right corner.
        {"home", [](MenuAnimationManager&, HomeController&) {}, 1.5f, {1, 0}, {-50, 82}, MenuLayout::kAccent},
        {"modes", [](MenuAnimationManager& n, HomeController&) { n.Menu2ModeSelection(); }},
        {"time", [](MenuAnimationManager& n, HomeController& h) {
             n.Menu2ModeSelection();
             h.OnGameModeEndlessClicked();
         }},
        {"direction", [](MenuAnimationManager& n, HomeController& h) {
             n.Menu2ModeSelection();
             h.OnGameModeEndlessClicked();
             h.OnTimeOfDayNightClicked();
         }},
        // The slider's filled part, left of the handle at 60 %.
        {"density", [](MenuAnimationManager& n, HomeController& h) {
             n.Menu2ModeSelection();
             h.OnGameModeRelaxClicked();
             h.OnTimeOfDayNoonClicked();
             RideSettings::trafficDensity = 60;
             h.OnDifficultyOneWayClicked();
         }, 1.5f, {0.5f, 0.5f}, {-120, -36}, MenuLayout::kAccent},
        {"levels", [](MenuAnimationManager& n, HomeController& h) {
             n.Menu2ModeSelection();
             h.OnGameModeCareerClicked();
         }},
        {"garage", [](MenuAnimationManager& n, HomeController&) { n.OpenGarage(); }},
        {"paint", [](MenuAnimationManager& n, HomeController&) {
             n.OpenGarage();
             n.OpenPaint();
         }},
        {"toast", [](MenuAnimationManager&, HomeController&) { ToastManager::ShowToast(ServiceTexts::kAdNotAvailable); },
         0.6f},
    };
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        testsupport::OffscreenDisplay display(size.width, size.height);
        OPEN_OFFSCREEN_OR_END(display);
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            Launch(1);
            ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::kMenuScene));
            Play(2.0f);
            MenuAnimationManager* navigator = MenuAnimationManager::Instance.Get();
            ASSERT_NE(navigator, nullptr);
            shot.go(*navigator, *HomeController::GetInstance());
            Play(shot.settle);
            const testsupport::Frame frame =
                testsupport::DrawAndKeep(display, std::string("menu-") + shot.name + "-" + size.name + ".png");
            if (shot.probeAnchor.x >= 0.0f) {
                // Layout units are scaled by the canvas, width and height matched half and half.
                const float scale = std::sqrt(frame.width / 1280.0f * (frame.height / 720.0f));
                const int x = static_cast<int>(shot.probeAnchor.x * frame.width + shot.probeOffset.x * scale);
                const int y = static_cast<int>(shot.probeAnchor.y * frame.height + shot.probeOffset.y * scale);
                const engine::Color seen = frame.At(x, y);
                EXPECT_LT(std::fabs(seen.r - shot.probeColour.r) + std::fabs(seen.g - shot.probeColour.g) +
                              std::fabs(seen.b - shot.probeColour.b),
                          0.15f)
                    << x << "," << y;
            }
            Quit();
        }
    }
}

}  // namespace
}  // namespace game
