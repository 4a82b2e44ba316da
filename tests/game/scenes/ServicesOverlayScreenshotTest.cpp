// What a player in a window sees of the advertisements over the paused ride: the wait overlay
// while an interstitial loads (the ride dimmed behind a card with the turning ring, the title and
// a bar that fills with the wait; nothing under it can be pressed), then the interstitial's own
// panel over everything.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/sdk/AdPanel.h"
#include "engine/sdk/OverlayLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/AdOverlayLayout.h"
#include "game/resources/AdTexts.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/services/AdTimer.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/ScreenRasterizer.h"

namespace game {
namespace {

using engine::Color;
using engine::sdk::AdFormat;
using engine::sdk::ConsentAnswer;

constexpr Color kRoad = Color::Hex(0x3a4150);

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class ServicesOverlayScreenshotTest : public testsupport::GameServicesFixture {
protected:
    // A window whose player consented in an earlier run, over the paused ride's display.
    void PausedRideInAWindow(double loadDelay) {
        Install(engine::sdk::ScenarioBuilder().EarlierConsent(ConsentAnswer::Accept).Format(
                    AdFormat::Interstitial, {.loadDelay = loadDelay}),
                engine::sdk::ServiceMode::Window);
        ASSERT_TRUE(WaitUntilReady());
        ASSERT_TRUE(WaitUntilAdsInitialised());
        hud = RideHudBuilder::Build();
        hud.manager->SetPausePanelActive(true);
        Frame();
    }
    static testsupport::RasterImage Render(const char* file) {
        testsupport::RasterImage image(engine::ScreenDrawList::screenWidth, engine::ScreenDrawList::screenHeight, kRoad);
        testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), image);
        if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) image.WritePng(std::string(dir) + "/" + file);
        return image;
    }
    // The screen position of a rectangle's centre.
    static engine::Vector2 CentreOf(const engine::Object& object) {
        auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    RideHud hud;
};

TEST_F(ServicesOverlayScreenshotTest, TheWaitOverlayDimsTheGameBehindItsCardRingAndFillingBar) {
    PausedRideInAWindow(30.0);
    const testsupport::RasterImage before = Render("services-paused-ride.png");
    AdAndAnalyticsManager::adWaitTime = 20;
    wrapper->ShowInterstitialAd(InterstitialKind::Default, "Interstitial_PauseTo");
    Wait(10.0);
    const testsupport::RasterImage image = Render("services-wait-overlay.png");

    const AdTimer* overlay = AdTimer::instance.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NEAR(overlay->loadingBar->fillAmount, 0.5f, 0.03f);
    EXPECT_TRUE(overlay->loading->activeInHierarchy());
    EXPECT_FALSE(overlay->debugWindow->activeSelf());
    // Over every screen of the game, under the advertisement service's own panels.
    const int sorting = overlay->gameObject()->GetComponent<engine::Canvas>()->sortingOrder;
    EXPECT_GT(sorting, 100);
    EXPECT_LT(sorting, engine::sdk::OverlayLayout::kSortingOrder);

    const int w = image.width(), h = image.height();
    // The ride behind is dimmed, and the card stands out from the dimmed ride.
    EXPECT_LT(image.At(8, 8).r + image.At(8, 8).g + image.At(8, 8).b,
              (before.At(8, 8).r + before.At(8, 8).g + before.At(8, 8).b) * 0.7f);
    EXPECT_LT(Distance(image.At(w / 2 + 150, h / 2 + 40), AdOverlayLayout::kCard), 0.1f);
    EXPECT_GT(Distance(image.At(w / 2 + 150, h / 2 + 40), image.At(8, h / 2)), 0.03f);
    // Half the bar is filled, the rest is its track.
    const engine::Vector2 bar = CentreOf(*overlay->loadingBar->gameObject());
    EXPECT_LT(Distance(image.At(static_cast<int>(bar.x) - 60, static_cast<int>(bar.y)), AdOverlayLayout::kBar), 0.1f);
    EXPECT_LT(Distance(image.At(static_cast<int>(bar.x) + 60, static_cast<int>(bar.y)), AdOverlayLayout::kBarTrack), 0.1f);
}

TEST_F(ServicesOverlayScreenshotTest, AShownInterstitialCoversEverythingWithItsPanel) {
    PausedRideInAWindow(1.0);
    wrapper->ShowInterstitialAd(InterstitialKind::Default, "Interstitial_PauseTo");
    Wait(2.0);
    const testsupport::RasterImage image = Render("services-interstitial.png");
    ASSERT_NE(engine::sdk::AdPanel::Current(), nullptr);
    EXPECT_EQ(AdTimer::instance.Get(), nullptr);
    // The panel's dark ground covers the ride from edge to edge.
    EXPECT_LT(Distance(image.At(4, 4), engine::sdk::OverlayLayout::kAdBackground), 0.1f);
    EXPECT_LT(Distance(image.At(image.width() - 4, image.height() / 2), engine::sdk::OverlayLayout::kAdBackground), 0.1f);
    // The player closes it: the paused ride is back, still paused beneath.
    engine::sdk::AdPanel::Current()->closeButton()->Press();
    Wait(1.0);
    EXPECT_EQ(engine::sdk::AdPanel::Current(), nullptr);
    EXPECT_TRUE(hud.manager->pausePanel->activeSelf());
}

}  // namespace
}  // namespace game
