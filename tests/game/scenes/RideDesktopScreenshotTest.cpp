// The display of a running ride and the results panel drawn by the desktop renderer offscreen,
// over a plain stretch of road with some traffic, as a player would see them. The pictures go to
// the build folder to be looked at; probes check that the display draws over the road.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/scenes/ResultsPanelBuilder.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "tests/support/OffscreenDisplay.h"
#include "tests/support/RideFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;

// Sets up a small lit 3D scene from coloured boxes, puts the ride display and then the results
// panel over it, and reads both pictures back from the offscreen renderer. The test drives one
// ride through both states: it starts a career level, switches the widgets on by hand, feeds in
// speed, distance and overtakes, and draws. It then destroys the display, writes final figures
// into the rules and draws the results. The scene's sky colour is also its fog colour, and the
// pixel probes depend on it being bright where the panels are dark.
constexpr Color kSky = Color::Hex(0x8fb4d8);

// The position is the middle of the box, not its base: a car 1.3 high placed at 0.75 reaches from
// 0.1 to 1.4. Each box gets a material of its own, so its colour does not spread to the others.
void Box(const char* name, const Vector3& at, const Vector3& size, const Color& colour) {
    engine::Object* o = engine::Object::Create(name);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MeshFactory::Box(size);
    auto m = std::make_shared<engine::Material>(engine::Shader::Lit(), name);
    m->SetColorValue(colour);
    r->SetSharedMaterial(m);
}

class RideDesktopScreenshotTest : public testsupport::RideFixture {
protected:
    // A camera behind the bike, the road with its lane lines, and a few cars ahead.
    static void BuildRoad() {
        engine::Object* cam = engine::Object::Create("Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->transform().SetPosition({1.5f, 2.6f, -6.0f});
        // Both points have x = 1.5, so the view runs straight along the bike's lane, dropping 1.4
        // over 18 units.
        cam->transform().LookAt({1.5f, 1.2f, 12.0f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = kSky;
        camera->farClipPlane = 400.0f;
        engine::RenderSettings::ambientLight = Color::Hex(0x6a707c);
        engine::RenderSettings::fog = true;
        engine::RenderSettings::fogMode = engine::FogMode::Linear;
        engine::RenderSettings::fogStartDistance = 60.0f;
        // Fog is complete 300 units from the camera. The road ends at z = 350, about 356 away, so
        // its far end melts into the sky colour instead of showing an edge.
        engine::RenderSettings::fogEndDistance = 300.0f;
        engine::RenderSettings::fogColor = kSky;
        engine::Object* sun = engine::Object::Create("Sun");
        sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        auto* light = sun->AddComponent<engine::Light>();
        light->type = engine::LightType::Directional;
        light->intensity = 1.1f;

        // The heights are stacked to avoid surfaces at the same level: the ground's top is at
        // -0.1, the road's at 0 and the painted lines' at 0.02.
        Box("Ground", {0, -0.6f, 150}, {400, 1, 400}, Color::Hex(0x6f8a4c));
        Box("Road", {0, -0.05f, 150}, {12, 0.1f, 400}, Color::Hex(0x3b3f46));
        for (float x : {-6.0f, 6.0f}) Box("Edge", {x, 0.01f, 150}, {0.25f, 0.02f, 400}, Color::Hex(0xe8e8e8));
        // Dashes are 4 long and start every 12, which leaves gaps of 8. The first covers z = -6 to
        // -2, beginning level with the camera.
        for (float z = -4.0f; z < 300.0f; z += 12.0f) {
            for (float x : {-1.5f, 1.5f}) Box("Dash", {x * 2.0f, 0.01f, z}, {0.18f, 0.02f, 4.0f}, Color::Hex(0xf0f0f0));
        }
        const struct {
            float x, z;
            unsigned colour;
        } cars[] = {{-4.5f, 22, 0xc0392b}, {1.5f, 40, 0x2e86de}, {4.5f, 30, 0xf1c40f}, {-1.5f, 70, 0xecf0f1},
                    {4.5f, 95, 0x27ae60}};
        for (const auto& car : cars) {
            Box("Car", {car.x, 0.75f, car.z}, {1.9f, 1.3f, 4.2f}, Color::Hex(car.colour));
            Box("Cabin", {car.x, 1.65f, car.z - 0.3f}, {1.7f, 0.6f, 2.2f}, Color::Hex(0x2c3e50));
        }
        Box("Bike", {1.5f, 0.6f, 0.0f}, {0.5f, 1.0f, 1.9f}, Color::Hex(0x1b1b1f));
        Box("Rider", {1.5f, 1.45f, -0.2f}, {0.55f, 0.8f, 0.5f}, Color::Hex(0xd35400));
    }
    // Runs one more frame before drawing, so changes made just before the call reach the picture.
    // The pixels are returned even when the environment variable is unset; only the PNG is left
    // out then.
    testsupport::Frame Draw(testsupport::OffscreenDisplay& display, const char* file) {
        engine::Engine::Frame(0.02f);
        display.driver->Draw();
        testsupport::Frame f{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
        if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) {
            engine::Screenshot::WritePng(std::string(dir) + "/" + file, f.width, f.height, f.rgba);
        }
        return f;
    }
};

TEST_F(RideDesktopScreenshotTest, TheDisplayOfARunningRideAndTheResultsDrawOverTheRoad) {
    testsupport::OffscreenDisplay display(1280, 720);
    OPEN_OFFSCREEN_OR_END(display);
    BuildRoad();

    SelectCareerLevel(4, MissionObjective::Finish_in_Time, 2.0f, 90, 0, 3, 20);
    RideHud hud = RideHudBuilder::Build();
    StartRide(Mode::Career);
    GameUI* flow = GameUI::GetInstance();
    // The flow and the rules must point at the same level, which the rules have only once the ride
    // has started.
    flow->currentMission = rules->currentLevel;
    // The flow's first frame: its ride start hides the widgets that wait for the countdown.
    Step();
    EndCountdown();
    // The widgets are switched on after the flow's first frame, since that frame would hide them
    // again.
    hud.manager->SetTimerActive(true);
    hud.manager->SetScoreActive(true);
    hud.manager->SetDistanceActive(true);
    hud.manager->targetObjectiveValueText->text = Levels::GetObjectiveText(*rules->currentLevel);
    hud.manager->targetObjective->SetActive(true);
    hud.manager->LayoutCheckpoints();
    hud.manager->checkPointTrack->gameObject()->SetActive(true);
    // The intro is a coroutine, so it only advances during the steps that follow.
    hud.manager->StartRoutine(hud.intro->PlayHudIntro());
    Ride(146.0f, true);
    bike->maxSpeed = 80.0f;
    bike->curWheelieCharge = 0.6f;
    // The fill is a share of the dial: 146 of 200 gives 0.73.
    hud.manager->SetSpeedFill(146.0f / 200.0f);
    PlaceBikeAt(760.0f);
    Step(20);
    rules->RegisterOvertake(false);
    rules->RegisterOvertake(true);
    Step(30);
    // Refreshes by hand after the last step, so the picture shows the score with both overtakes in
    // it.
    flow->RefreshDisplay();

    const testsupport::Frame ride = Draw(display, "ride-display-desktop.png");
    // The y coordinate counts from the bottom, so this is the point (500, 670), 50 pixels below
    // the top edge. Bare sky there would add up to about 2.1, (143 + 180 + 216) / 255, well over
    // the limit of 1.0.
    const Color score = ride.At(ride.width / 2 - 140, ride.height - 50);
    EXPECT_LT(score.r + score.g + score.b, 1.0f) << "the score panel is dark over the sky";
    const Color road = ride.At(ride.width / 2, ride.height / 3);
    EXPECT_LT(std::fabs(road.r - road.b), 0.3f);

    // The display goes first so that it does not cover the results. Nothing may use hud.manager
    // after this.
    engine::Object::Destroy(hud.manager->gameObject());
    // The final figures are written straight into the rules, before ShowResults is called, in
    // place of riding the whole level.
    rules->distanceInMeters = 10000.0f;
    rules->totalHighSpeedTimer = 20.0f;
    rules->score = 48210.0f;
    rules->isMissionCompleted = true;
    rules->isMissionCompletedWithStar = true;
    rules->timeLeft = -1.0f;
    GameOverManager* results = ResultsPanelBuilder::Build();
    results->ShowResults();
    // Gives the panel's rows and buttons time to slide in before the picture.
    Step(200);
    const testsupport::Frame panel = Draw(display, "ride-results-desktop.png");
    EXPECT_EQ(results->titleText->text, "LEVEL COMPLETE");
    // This is the point (295, 360), left of the middle and on the panel. As with the score, the
    // bright sky and fog colour would fail the limit.
    const Color card = panel.At(panel.width / 2 - 345, panel.height / 2);
    EXPECT_LT(card.r + card.g + card.b, 1.0f);
}

}  // namespace
}  // namespace game
