// A camera that clears to the skybox paints the sky on every frame, not only the first: a
// second camera that clears depth alone then never shows what was drawn in earlier frames.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineFixture.h"
#include "support/OffscreenDisplay.h"

namespace {

using engine::Color;

constexpr int kWidth = 160, kHeight = 120;

class SkyboxRedrawTest : public testsupport::EngineFixture {};

TEST_F(SkyboxRedrawTest, TheSkyIsPaintedAgainOnEveryFrame) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    auto sky = std::make_shared<engine::Material>(engine::Shader::Sky(), "sky");
    const Color blue = Color::Hex(0x3060C0);
    for (const char* p : {engine::Material::kSkyTopColor, engine::Material::kSkyHorizonColor,
                          engine::Material::kSkyBottomColor}) {
        sky->SetColor(p, blue);
    }
    engine::RenderSettings::skybox = sky;
    engine::Object* skyCameraObject = engine::Object::Create("SkyCamera");
    auto* skyCamera = skyCameraObject->AddComponent<engine::Camera>();
    skyCamera->depth = -1.0f;
    skyCamera->clearFlags = engine::CameraClearFlags::Skybox;
    skyCamera->cullingMask = 0;
    engine::Object* mainObject = engine::Object::Create("Main");
    mainObject->SetTag(engine::Camera::kMainCameraTag);
    mainObject->AddComponent<engine::Camera>()->clearFlags = engine::CameraClearFlags::Depth;

    // A red wall before the camera in the first frame, gone in the second.
    engine::Object* wall = engine::Object::Create("Wall");
    wall->transform().SetPosition({0.0f, 0.0f, 5.0f});
    auto* renderer = wall->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::MeshFactory::Box({20.0f, 20.0f, 1.0f});
    auto red = std::make_shared<engine::Material>(engine::Shader::Unlit(), "red");
    red->SetColorValue(Color::Red());
    renderer->SetSharedMaterial(red);

    engine::Engine::Frame(1.0f / 60.0f);
    display.driver->Draw();
    wall->SetActive(false);
    engine::Engine::Frame(1.0f / 60.0f);
    display.driver->Draw();
    const testsupport::Frame f{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
    const Color centre = f.At(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(centre.r, blue.r, 0.05f);
    EXPECT_NEAR(centre.g, blue.g, 0.05f);
    EXPECT_NEAR(centre.b, blue.b, 0.05f);
}

}  // namespace
