// The promotion popup and the debug console as a player (or a developer) sees them, drawn by the
// tests' rasteriser over a stand-in of a menu screen, and written beside the test binary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/storage/FileCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/ConsoleTexts.h"
#include "game/resources/HudLayout.h"
#include "game/resources/PromoTexts.h"
#include "game/scenes/CrossPromoBuilder.h"
#include "game/scenes/DebugConsoleBuilder.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/console/DebugPanel.h"
#include "game/services/promotion/CrossPromoCache.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/services/promotion/CrossPromoPrefab.h"
#include "support/GameFixture.h"
#include "support/PromoFeedServer.h"
#include "support/PromoPictures.h"
#include "support/ScreenRasterizer.h"

namespace game {
namespace {

using engine::Color;

// Draws two parts of the game's UI with no window and checks single pixels, corner positions and
// line counts. Each test calls FreshStart for a clean game at a given screen size, builds a menu
// and then the UI under test on top, steps frames, and calls Shoot to turn the current
// ScreenDrawList into an image. The screen size is static state in ScreenDrawList, so it has to be
// set before anything is laid out. Distance sums the differences of red, green and blue and leaves
// alpha out, so it runs from 0 to 3 for channels between 0 and 1.
float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class CrossPromoScreenshotTest : public testsupport::GameFixture {
protected:
    // The data path points at the fixture's own temporary directory, which is also where the popup
    // test writes its picture.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Log::echoToStderr = false;
        engine::Application::persistentDataPath = dir_.Path();
        engine::Application::isDebugBuild = true;
    }
    // The size is static and outlives the fixture. Left at 720x1280, it would change the layout of
    // later tests in the same process.
    void TearDown() override {
        engine::ScreenDrawList::screenWidth = 1280;
        engine::ScreenDrawList::screenHeight = 720;
        GameFixture::TearDown();
    }
    // GoogleTest has already run SetUp when a test body starts, so that state is torn down before
    // SetUp runs again. This lets one test go through several screen sizes, each from a new game.
    // The size is set last, so canvases are to be built after this call.
    void FreshStart(int width, int height) {
        GameFixture::TearDown();
        SetUp();
        engine::ScreenDrawList::screenWidth = width;
        engine::ScreenDrawList::screenHeight = height;
    }
    // A stand-in of the home menu: a backdrop, a card and two buttons.
    static void MenuBackdrop() {
        engine::Canvas* canvas = UiParts::MakeCanvas("Menu", 10);
        engine::RectTransform* root = canvas->rectTransform();
        UiParts::AddImage(UiParts::Fill(*root, "Backdrop"), Color::Hex(0x243a5e), engine::SpriteId::GradientVertical);
        UiParts::AddPanel(UiParts::Centre(*root, "Card", {520, 300}, {0, 40}), HudLayout::kPanelSolid);
        UiParts::AddButton(UiParts::Centre(*root, "Play", {260, 70}, {0, -200}), HudLayout::kAccent, "PLAY", {});
        UiParts::AddButton(UiParts::Place(*root, "Garage", {{0, 0}, {0, 0}, {40, 40}, {220, 60}}), HudLayout::kGlass,
                           "GARAGE", {});
    }
    // Takes the draw list as it stands at the call, so step frames first. The image comes back in
    // either case; the PNG is written only when OVERTAKE_TEST_BINARY_DIR is set. Pixels that
    // nothing covers stay black.
    static testsupport::RasterImage Shoot(int width, int height, const char* file) {
        testsupport::RasterImage image(width, height, Color::Black());
        testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), image);
        if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) image.WritePng(std::string(dir) + "/" + file);
        return image;
    }
    static void Step(int frames) { engine::HeadlessDriver::RunFrames(frames, 1.0f / 60.0f); }
};

TEST_F(CrossPromoScreenshotTest, ThePopupShowsThePictureFramedOverTheDimmedMenu) {
    for (const auto& [width, height, file] : {std::tuple{1280, 720, "cross-promo-popup.png"},
                                              std::tuple{720, 1280, "cross-promo-popup-portrait.png"}}) {
        SCOPED_TRACE(file);
        FreshStart(width, height);
        const engine::FileCache files(dir_.Path());
        // The picture, ids, flag and counter are all in place before Build and TryShowPromo run.
        // They must follow FreshStart, which starts the game state over.
        ASSERT_TRUE(files.Write(PromoTexts::kPopupImageFile,
                                testsupport::PromoPicturePng(testsupport::PromoFeedServer::kPopupWidth,
                                                             testsupport::PromoFeedServer::kPopupHeight, 0)));
        CrossPromoCache::SetCurrentGameId("games.example.harbourdrift");
        CrossPromoCache::SetCurrentStoreUrl("https://store.example/apps/harbourdrift");
        AdAndAnalyticsManager::state_CrossPromoShow = true;
        AdAndAnalyticsManager::counter_CrossPromoShow = 1;
        MenuBackdrop();
        CrossPromoManager* manager = CrossPromoBuilder::Build();
        manager->TryShowPromo();
        // 40 frames at 1/60 s are about 0.67 s.
        Step(40);  // past the opening animation
        CrossPromoPrefab* popup = engine::Object::FindFirstObjectOfType<CrossPromoPrefab>();
        ASSERT_NE(popup, nullptr);
        const testsupport::RasterImage image = Shoot(width, height, file);

        // The picture fills the middle, the menu's corner is dimmed.
        const Color middle = image.At(width / 2, height / 2);
        // Four pixels in from the edges, clear of the menu's card and buttons, so only the
        // backdrop lies under the dimming here. The backdrop's colour 0x243a5e sums to (36 + 58 +
        // 94) / 255, about 0.74, which is above the 0.6 allowed below.
        const Color corner = image.At(4, height - 4);
        EXPECT_GT(Distance(middle, corner), 0.2f);
        EXPECT_LT(corner.r + corner.g + corner.b, 0.6f);
        engine::Vector3 corners[4];
        // Corners 0 and 2 are diagonal opposites, so their differences give width and height. The
        // cast is to a reference: a transform that is no RectTransform throws and fails the test.
        dynamic_cast<engine::RectTransform&>(popup->promoImage->transform()).GetWorldCorners(corners);
        const float shownWidth = corners[2].x - corners[0].x, shownHeight = corners[2].y - corners[0].y;
        // The ratio is about 1.78 in both orientations. On the 720 wide screen the picture can
        // therefore be at most 720 by 405, and squeezing only its width to fit would fail here.
        EXPECT_NEAR(shownWidth / shownHeight, 960.0f / 540.0f, 0.02f);
        EXPECT_LE(corners[2].x, static_cast<float>(width));
        EXPECT_GE(corners[0].x, 0.0f);
    }
}

TEST_F(CrossPromoScreenshotTest, TheConsoleShowsItsLinesByCategoryWithItsControls) {
    FreshStart(1280, 720);
    MenuBackdrop();
    DebugPanel* console = DebugConsoleBuilder::Build();
    Step(1);
    // Called for the PNG alone; the returned image is dropped.
    const auto lockedLook = [&] { return Shoot(1280, 720, "debug-console-locked.png"); };
    engine::Log::Error("The promotion feed could not be downloaded: Could not resolve host");
    engine::Log::Warning("No handler 'OnPopupClosed' on 'CrossPromoPopup'");
    engine::Log::Info("Promotion store link: https://store.example/apps/details?id=games.example.harbourdrift");
    for (int i = 0; i < 4; ++i) engine::Log::Error("A promotion picture did not arrive as a picture");
    console->unlockButton->Press();
    for (const char* category : {ConsoleTexts::kErrorCategory, ConsoleTexts::kWarningCategory}) {
        DebugPanel::categories().at(category).button->Press();
    }
    console->lockButton->Press();
    Step(2);
    lockedLook();
    // The console was locked for the first picture, so it is unlocked again before the services
    // panel is toggled. The 30 frames give the panel half a second before the second picture.
    console->unlockButton->Press();
    console->ToggleServicesPanel();
    Step(30);
    const testsupport::RasterImage image = Shoot(1280, 720, "debug-console.png");
    // The window is dark over the menu's backdrop, the error line reddish.
    const Color window = image.At(300, 450);
    EXPECT_LT(window.r + window.g + window.b, 0.5f);
    // Seven messages were logged with four different texts, as the loop repeats one text four
    // times. The expected count is that of the texts, not of the calls.
    EXPECT_EQ(DebugPanel::lines().size(), 4u);
}

}  // namespace
}  // namespace game
