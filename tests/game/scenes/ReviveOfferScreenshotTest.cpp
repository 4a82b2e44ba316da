// The revive offer as the player sees it over a ride: the card with its look, level, countdown
// ring, price and answers, and a toast over it, at the sizes a window may have.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/resources/FlowTexts.h"
#include "game/resources/ReviveLayout.h"
#include "game/resources/RideTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/flow/ReviveManager.h"
#include "game/scenes/ReviveOfferBuilder.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenRasterizer.h"

namespace game {
namespace {

using engine::Color;

// Builds the revive offer and a toast canvas over a flat colour that takes the place of the ride,
// once per window size. A pass keeps this order: a fresh game, the screen size and player state,
// the two canvases, 70 frames of the offer's coroutine, a refused advertisement, 20 more frames,
// then the current draw list rasterised into an image. Texts and positions are read from the UI
// objects, while two pixels of the image tell whether the card was drawn. The screen size is
// static state, so the fixture puts it back afterwards.
constexpr Color kRoad = Color::Hex(0x3a4150);

// Sums the differences of the three colour channels and ignores alpha, so channels between 0 and 1
// give 0 to 3. The limit of 0.05 used below is about 13 steps out of 255, all channels together.
float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class ReviveOfferScreenshotTest : public testsupport::GameFixture {
protected:
    // A failed ASSERT leaves the test body in the middle of the loop, but gtest still calls this,
    // so a later test does not inherit the size the loop had reached.
    void TearDown() override {
        engine::ScreenDrawList::screenWidth = 1280;
        engine::ScreenDrawList::screenHeight = 720;
        GameFixture::TearDown();
    }
    // gtest has already run SetUp when the test body starts, so the teardown comes first, and the
    // last SetUp is matched by gtest's own TearDown. Naming GameFixture bypasses the override
    // above.
    void FreshStart() {
        GameFixture::TearDown();
        GameFixture::SetUp();
    }
    static void Step(int frames) { engine::HeadlessDriver::RunFrames(frames, 1.0f / 60.0f); }
    // Corners 0 and 2 are diagonally opposite, so their average is the centre. The object must be
    // a UI one, whose transform is a RectTransform.
    static engine::Vector2 CentreOf(const engine::Object& object) {
        auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
};

TEST_F(ReviveOfferScreenshotTest, TheOfferShowsItsCardCountdownAndAnswersAtAnyWindowSize) {
    for (const auto& [width, height, file] : {std::tuple{1280, 720, "revive-offer.png"},
                                              std::tuple{1920, 1080, "revive-offer-1080.png"},
                                              std::tuple{1024, 768, "revive-offer-4x3.png"}}) {
        SCOPED_TRACE(file);
        FreshStart();
        engine::ScreenDrawList::screenWidth = width;
        engine::ScreenDrawList::screenHeight = height;
        RideSettings::mode = Mode::Career;
        // The index counts from 0, so 11 is shown as level 12.
        Levels::GetInstance()->selectedMissionIndex = 11;
        PlayerProgress::gold = 12;
        ReviveManager* offer = ReviveOfferBuilder::Build();
        UiParts::MakeCanvas(FlowTexts::kToastCanvas, ReviveLayout::kToastSortingOrder)
            ->gameObject()
            ->AddComponent<ToastManager>();
        GameUI::GetInstance()->StartRoutine(offer->ShowReviveOffer());
        Step(70);
        ASSERT_TRUE(offer->IsOfferOpen());
        // The player asked for the advertisement on a device without internet: none can be shown.
        AdAndAnalyticsManager::internetReachable = false;
        // The toast manager has to exist by now, because the refusal is reported as the toast that
        // the last check reads.
        AdAndAnalyticsManager::RequestRewardedAd(AdRewardType::Revive);
        Step(20);

        testsupport::RasterImage image(width, height, kRoad);
        testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), image);
        if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) image.WritePng(std::string(dir) + "/" + file);

        EXPECT_EQ(offer->levelText->text, "12");
        EXPECT_EQ(offer->reviveAmount->text, std::string("1000") + RideTexts::kCurrencySuffix);
        // The 70 and 20 frames add up to 1.5 s, so changing either count can change this number.
        EXPECT_EQ(offer->timerText->text, "7");  // 6.5 s of 7 left
        EXPECT_FALSE(offer->notEnoughCash->activeSelf());
        for (const engine::Object* part : {offer->levelInfo.Get(), offer->goldButton.Get(),
                                           offer->timerText->gameObject(), offer->reviveAmount->gameObject(),
                                           offer->bonesText->gameObject()}) {
            ASSERT_TRUE(part->activeInHierarchy()) << part->name();
            const engine::Vector2 c = CentreOf(*part);
            ASSERT_GE(c.x, 0.0f);
            ASSERT_LT(c.x, static_cast<float>(width));
            ASSERT_GE(c.y, 0.0f);
            ASSERT_LT(c.y, static_cast<float>(height));
        }
        // The card stands out from the dimmed ride around it.
        const Color card = image.At(width / 2, height / 2);
        const Color dimmed = image.At(4, height / 2);
        EXPECT_GT(Distance(card, dimmed), 0.05f);
        EXPECT_EQ(ToastManager::lastToast(), ServiceTexts::kAdNotAvailable);
    }
}

}  // namespace
}  // namespace game
