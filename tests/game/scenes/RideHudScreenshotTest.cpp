// The ride's display in a running ride and the results panel, drawn by the software rasteriser
// at two window sizes: pixel probes check that the widgets a player needs are where the layout
// puts them, and the pictures are written to the build folder to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/resources/HudLayout.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/scenes/ResultsPanelBuilder.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "tests/support/RideFixture.h"
#include "tests/support/ScreenRasterizer.h"

namespace game {
namespace {

using engine::Color;

constexpr Color kRoad = Color::Hex(0x3a4150);

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class RideHudScreenshotTest : public testsupport::RideFixture {
protected:
    void TearDown() override {
        SetScreen(1280, 720);
        RideFixture::TearDown();
    }
    static void SetScreen(int w, int h) {
        engine::ScreenDrawList::screenWidth = w;
        engine::ScreenDrawList::screenHeight = h;
    }
    // A career ride half-way: fast in the opposite lane with a combo running and a pop-up.
    void RideHalfway() {
        SelectCareerLevel(4, MissionObjective::Finish_in_Time, 2.0f, 90, 0, 3, 20);
        hud = RideHudBuilder::Build();
        StartRide(Mode::Career);
        GameUI::GetInstance()->currentMission = &Levels::GetInstance()->GetSelectedLevel();
        // The flow's first frame: its ride start hides the widgets that wait for the countdown.
        Step();
        EndCountdown();
        hud.manager->SetTimerActive(true);
        hud.manager->SetScoreActive(true);
        hud.manager->SetDistanceActive(true);
        hud.manager->LayoutCheckpoints();
        hud.manager->checkPointTrack->gameObject()->SetActive(true);
        // What the start sequence does once the countdown is over: the elements come in.
        hud.manager->StartRoutine(hud.intro->PlayHudIntro());
        hud.manager->targetObjectiveValueText->text = Levels::GetObjectiveText(Levels::GetInstance()->GetSelectedLevel());
        hud.manager->targetObjective->SetActive(true);
        Ride(146.0f, true);
        bike->maxSpeed = 80.0f;  // 200 km/h
        bike->curWheelieCharge = 0.6f;
        hud.manager->SetSpeedFill(146.0f / 200.0f);
        PlaceBikeAt(760.0f);
        Step(20);  // the display's first refresh, the checkpoint at 500 m
        rules->RegisterOvertake(false);
        rules->RegisterOvertake(true);
        rules->RegisterOvertake(false);
        Step(40);
        // The ride flow refreshes the display every physics step.
        GameUI::GetInstance()->RefreshDisplay();
    }
    testsupport::RasterImage Render(const char* file) {
        Step();
        testsupport::RasterImage image(engine::ScreenDrawList::screenWidth, engine::ScreenDrawList::screenHeight, kRoad);
        testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), image);
        if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) image.WritePng(std::string(dir) + "/" + file);
        return image;
    }
    // The screen point of a widget's centre.
    static engine::Vector2 CentreOf(const engine::Ref<engine::Object>& widget) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&widget->transform());
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    RideHud hud;
};

TEST_F(RideHudScreenshotTest, TheDisplayOfARunningRideShowsItsWidgetsAtAnyWindowSize) {
    for (const auto& [width, height, file] : {std::tuple{1280, 720, "ride-display.png"},
                                              std::tuple{1920, 1080, "ride-display-1080.png"},
                                              std::tuple{1024, 768, "ride-display-4x3.png"}}) {
        SCOPED_TRACE(file);
        SetScreen(width, height);
        RideHalfway();
        const testsupport::RasterImage image = Render(file);
        for (const auto* widget : {&hud.manager->ScoreImage, &hud.manager->timer, &hud.manager->distance,
                                   &hud.manager->highSpeed, &hud.manager->oppositeLine}) {
            ASSERT_TRUE(widget->Get()->activeInHierarchy());
            const engine::Vector2 c = CentreOf(*widget);
            EXPECT_GE(c.x, 0.0f);
            EXPECT_LT(c.x, static_cast<float>(width));
            EXPECT_GE(c.y, 0.0f);
            EXPECT_LT(c.y, static_cast<float>(height));
            EXPECT_GT(Distance(image.At(static_cast<int>(c.x), static_cast<int>(c.y)), kRoad), 0.05f)
                << widget->Get()->name() << " is not drawn";
        }
        Relaunch();
    }
}

TEST_F(RideHudScreenshotTest, TheResultsPanelShowsTheRideInTheMiddleOfTheScreen) {
    RideSettings::timeOfDay = TimeOfDay::Night;
    StartRide(Mode::Endless);
    rules->distanceInMeters = 10000.0f;
    rules->totalHighSpeedTimer = 20.0f;
    rules->score = 48210.0f;
    GameOverManager* results = ResultsPanelBuilder::Build();
    results->resultsClock = 400.0f;
    results->ShowResults();
    Step(200);  // the rows and buttons have slid in
    const testsupport::RasterImage image = Render("ride-results.png");
    EXPECT_EQ(results->totalMoneyText->text, "1,350");
    EXPECT_GT(Distance(image.At(640, 360), kRoad), 0.05f);
}

}  // namespace
}  // namespace game
