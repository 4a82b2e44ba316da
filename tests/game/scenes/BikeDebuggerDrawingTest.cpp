// The bike's debug overlay drawn offscreen: four labelled fields half a screen height down, on
// dark boxes over the scene. Set OVERTAKE_TEST_SCREENSHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenDrawList.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/bike/BikeDebugger.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenDisplay.h"

namespace game {
namespace {

constexpr int kWidth = 480, kHeight = 360;

class BikeDebuggerDrawingTest : public testsupport::EngineFixture {};

TEST_F(BikeDebuggerDrawingTest, FourFieldsShowHalfAScreenDown) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    engine::Object* cam = engine::Object::Create("Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::White();

    engine::Object* bikeObject = engine::Object::Create("Bike");
    bikeObject->SetTag(RideTexts::kPlayerTag);
    auto* bike = bikeObject->AddComponent<BikeController>();
    bike->SetEnabled(false);
    bike->maxSpeed = 40.0f;
    engine::Object::Create("Debugger")->AddComponent<BikeDebugger>();

    for (int i = 0; i < 2; ++i) engine::Engine::Frame(1.0f / 60.0f);
    display.driver->Draw();
    const testsupport::Frame f{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
    if (const char* dir = std::getenv("OVERTAKE_TEST_SCREENSHOT_DIR"))
        engine::Screenshot::WritePng(std::string(dir) + "/bike-debugger.png", f.width, f.height, f.rgba);

    // Each field's box, from the top-left: its left edge, half a screen down plus a row per field.
    const float fieldX = BikeDebugger::kLeft + BikeDebugger::kLabelWidth + 2.0f;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const float top = kHeight * 0.5f + row * BikeDebugger::kRowHeight + 2.0f;
        const engine::Color c = f.At(static_cast<int>(fieldX), kHeight - 1 - static_cast<int>(top));
        EXPECT_LT(c.r + c.g + c.b, 1.5f) << "no dark field box";
    }
    // Above the first field: the scene.
    const engine::Color above = f.At(static_cast<int>(fieldX), kHeight - 1 - static_cast<int>(kHeight * 0.5f - 10.0f));
    EXPECT_GT(above.r + above.g + above.b, 2.9f);
}

}  // namespace
}  // namespace game
