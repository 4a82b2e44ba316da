// Draws a small scene offscreen and reads pixels at probe points.
#include "engine/backend/ForwardRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
#include "engine/render/ScreenDrawList.h"
#include "engine/render/TextMesh.h"
#include "support/EngineFixture.h"
#include "support/OffscreenDisplay.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshFactory;
using engine::MeshRenderer;
using engine::Object;
using engine::Shader;
using engine::Vector3;

constexpr int kWidth = 320, kHeight = 240;
const Color kBackground = Color::Hex(0x2A3F66);
const Color kFog = Color::Hex(0xB8C4CC);
const Color kUnlit = Color::Hex(0x1ECC4C);
const Color kText = Color::Hex(0xFFD21F);

MeshRenderer* AddBox(const char* name, const Vector3& at, const Vector3& size, const Shader& shader, const Color& c) {
    Object* o = Object::Create(name);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = MeshFactory::Box(size);
    auto m = std::make_shared<Material>(shader, name);
    m->SetColorValue(c);
    r->SetSharedMaterial(m);
    return r;
}

class ForwardRendererTest : public testsupport::EngineFixture {
protected:
    // A camera at the origin looking along +z; a white box lit only by a red spot light, an
    // unlit green box, a far box deep in fog, a text label, and a clipped screen-space quad.
    void BuildScene() {
        Object* cam = Object::Create("Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        camera = cam->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = kBackground;
        camera->farClipPlane = 500.0f;

        engine::RenderSettings::ambientLight = Color::Hex(0x0A0A0A);
        engine::RenderSettings::fog = true;
        engine::RenderSettings::fogMode = engine::FogMode::Linear;
        engine::RenderSettings::fogStartDistance = 40.0f;
        engine::RenderSettings::fogEndDistance = 120.0f;
        engine::RenderSettings::fogColor = kFog;

        lit = AddBox("Lit", {-2.2f, 0.0f, 9.0f}, {2, 2, 2}, Shader::Lit(), Color::White());
        Object* spot = Object::Create("Spot");
        spot->transform().SetPosition({-2.2f, 0.0f, 4.0f});
        spot->transform().LookAt({-2.2f, 0.0f, 9.0f});
        auto* light = spot->AddComponent<engine::Light>();
        light->type = engine::LightType::Spot;
        light->color = Color::Red();
        light->intensity = 2.0f;
        light->range = 15.0f;
        light->spotAngle = 50.0f;

        unlit = AddBox("Unlit", {2.2f, 0.0f, 9.0f}, {2, 2, 2}, Shader::Unlit(), kUnlit);
        far = AddBox("Far", {0.0f, -3.5f, 200.0f}, {60, 20, 4}, Shader::Lit(), Color::Hex(0x802020));

        Object* label = Object::Create("Label");
        label->transform().SetPosition({0.0f, 2.6f, 9.0f});
        text = label->AddComponent<engine::TextMesh>();
        text->text = "\u2588\u2588\u2588";  // full blocks: the label covers all of its rectangle
        text->characterSize = 1.2f;
        text->color = kText;
    }

    Vector3 Screen(const Vector3& world) const { return camera->WorldToScreenPoint(world); }

    testsupport::Frame DrawFrame(testsupport::OffscreenDisplay& display) {
        engine::Engine::Frame(1.0f / 60.0f);
        // Screen-space drawing after the frame's clear: a red quad over the bottom-right
        // corner, clipped to its left half.
        const engine::Vector2 corners[4] = {{260, 10}, {260, 50}, {310, 50}, {310, 10}};
        const engine::Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const engine::ScreenRect clip{250, 0, 35, 100};
        engine::ScreenDrawList::Current().AddQuad(nullptr, corners, uvs, Color::Red(), &clip);
        display.driver->Draw();
        testsupport::Frame f{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
        if (const char* dir = std::getenv("OVERTAKE_TEST_SCREENSHOT_DIR"))
            engine::Screenshot::WritePng(std::string(dir) + "/forward-renderer.png", f.width, f.height, f.rgba);
        return f;
    }

    engine::Camera* camera = nullptr;
    MeshRenderer *lit = nullptr, *unlit = nullptr, *far = nullptr;
    engine::TextMesh* text = nullptr;
};

void ExpectColor(const Color& got, const Color& want, float tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

TEST_F(ForwardRendererTest, ProbesReadWhatTheSceneSays) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    ASSERT_EQ(display.driver->width(), kWidth);
    BuildScene();
    const testsupport::Frame f = DrawFrame(display);

    struct Probe {
        const char* what;
        Vector3 world;
        Color expected;
        float tolerance;
    };
    const Probe exact[] = {
        {"the unlit box keeps its colour", {2.2f, 0.0f, 8.0f}, kUnlit, 2.5f / 255.0f},
        {"the far box under dense fog is the fog colour", {0.0f, -3.5f, 198.0f}, kFog, 2.5f / 255.0f},
        {"the text label covers its centre", {0.0f, 2.6f, 9.0f}, kText, 3.5f / 255.0f},
    };
    for (const Probe& p : exact) {
        const Vector3 s = Screen(p.world);
        ExpectColor(f.At(static_cast<int>(s.x), static_cast<int>(s.y)), p.expected, p.tolerance, p.what);
    }
    ExpectColor(f.At(3, kHeight - 4), kBackground, 1.5f / 255.0f, "the empty top-left corner is the background");

    // Lit by a red spot alone (ambient is nearly black): the white box reads red.
    const Vector3 s = Screen({-2.2f, 0.0f, 8.0f});
    const Color red = f.At(static_cast<int>(s.x), static_cast<int>(s.y));
    EXPECT_GT(red.r, 0.6f);
    EXPECT_LT(red.g, 0.12f);
    EXPECT_LT(red.b, 0.12f);

    // The text's rectangle ends where it says: a little beyond its edges is background again.
    const engine::RenderedText rendered = engine::TextRasterizer::Render(text->text, text->fontSize, text->alignment);
    ASSERT_TRUE(rendered.texture) << "the DejaVu font is missing";
    const engine::TextRect rect =
        text->LocalRect(rendered.texture->width(), rendered.texture->height(), rendered.lineHeight);
    const Vector3 inside = Screen({rect.max.x - 0.1f, 2.6f, 9.0f});
    const Vector3 beyond = Screen({rect.max.x + 0.15f, 2.6f, 9.0f});
    ExpectColor(f.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), kText, 3.5f / 255.0f, "inside the label");
    ExpectColor(f.At(static_cast<int>(beyond.x), static_cast<int>(beyond.y)), kBackground, 1.5f / 255.0f,
                "beside the label");

    // The clipped screen quad: drawn inside its clip rectangle, not beyond it.
    ExpectColor(f.At(270, 30), Color::Red(), 1.5f / 255.0f, "screen quad inside its clip");
    ExpectColor(f.At(295, 30), kBackground, 1.5f / 255.0f, "screen quad outside its clip");
}

TEST_F(ForwardRendererTest, AChangeToOneRenderersOwnMaterialStaysOnIt) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    BuildScene();
    // Two renderers share the unlit material; one takes its own copy and turns blue.
    MeshRenderer* twin = AddBox("Twin", {2.2f, -2.4f, 9.0f}, {2, 2, 2}, Shader::Unlit(), kUnlit);
    twin->SetSharedMaterial(unlit->sharedMaterial());
    twin->material()->SetColorValue(Color::Blue());
    const testsupport::Frame f = DrawFrame(display);
    const Vector3 a = Screen({2.2f, 0.0f, 8.0f}), b = Screen({2.2f, -2.4f, 8.0f});
    ExpectColor(f.At(static_cast<int>(a.x), static_cast<int>(a.y)), kUnlit, 2.5f / 255.0f, "the shared material");
    ExpectColor(f.At(static_cast<int>(b.x), static_cast<int>(b.y)), Color::Blue(), 2.5f / 255.0f, "the own copy");

    // A change to the shared material reaches every renderer still drawing it.
    unlit->sharedMaterial()->SetColorValue(Color::White());
    const testsupport::Frame g = DrawFrame(display);
    ExpectColor(g.At(static_cast<int>(a.x), static_cast<int>(a.y)), Color::White(), 2.5f / 255.0f, "shared, changed");
    ExpectColor(g.At(static_cast<int>(b.x), static_cast<int>(b.y)), Color::Blue(), 2.5f / 255.0f, "own copy, kept");
}

TEST_F(ForwardRendererTest, MeshesDrawWithTheirOwnProgramInTheFrameAfterTheScreenDrewWithItsOwn) {
    // A scene of surfaces alone (no sky, no sprites, no text) under screen-space drawing: the
    // screen's program is the last one bound when a frame ends, and the next frame's first
    // surface must still be drawn with the mesh program, not with whatever the screen left.
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    Object* cam = Object::Create("Camera");
    camera = cam->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackground;
    AddBox("Unlit", {0.0f, 0.0f, 9.0f}, {3, 3, 3}, Shader::Unlit(), kUnlit);
    const Vector3 at = Screen({0.0f, 0.0f, 7.5f});
    for (int frame = 0; frame < 3; ++frame) {
        const testsupport::Frame f = DrawFrame(display);
        ExpectColor(f.At(static_cast<int>(at.x), static_cast<int>(at.y)), kUnlit, 2.5f / 255.0f,
                    ("the box, frame " + std::to_string(frame)).c_str());
    }
}

}  // namespace

// A sky camera (gradient sky and a glowing disc on its own layer) under a world camera that
// clears only depth, as a ride sets them up: the world's surfaces hide the sky and the disc
// wherever they are drawn, and both show around them.
TEST_F(ForwardRendererTest, ASkyCameraShowsOnlyAroundTheSurfacesOfTheCameraAboveIt) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    constexpr int kSkyLayer = 9;
    const Color sky = Color::Hex(0x3060A0), disc = Color::Hex(0x404040);
    auto skyMaterial = std::make_shared<Material>(Shader::Sky());
    for (const char* k : {Material::kSkyTopColor, Material::kSkyHorizonColor, Material::kSkyBottomColor})
        skyMaterial->SetColor(k, sky);
    engine::RenderSettings::skybox = skyMaterial;
    engine::RenderSettings::fog = false;

    Object* back = Object::Create("SkyCamera");
    auto* skyCamera = back->AddComponent<engine::Camera>();
    skyCamera->depth = -1;
    skyCamera->clearFlags = engine::CameraClearFlags::Skybox;
    skyCamera->cullingMask = 1 << kSkyLayer;
    Object* front = Object::Create("Camera");
    front->SetTag(engine::Camera::kMainCameraTag);
    camera = front->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = ~(1 << kSkyLayer);

    // The disc fills the middle of the sky camera's view; the box covers the middle of the
    // world camera's, with the disc's edge showing around it.
    MeshRenderer* glow = AddBox("Disc", {0.0f, 0.0f, 20.0f}, {12, 12, 0.1f}, Shader::Additive(), disc);
    glow->gameObject()->SetLayer(kSkyLayer);
    AddBox("Box", {0.0f, 0.0f, 10.0f}, {2, 2, 2}, Shader::Unlit(), kUnlit);

    engine::Engine::Frame(1.0f / 60.0f);
    display.driver->Draw();
    const testsupport::Frame f{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
    const Color lifted{std::min(1.0f, sky.r + disc.r), std::min(1.0f, sky.g + disc.g), std::min(1.0f, sky.b + disc.b), 1.0f};
    struct Probe {
        const char* what;
        Vector3 world;
        Color expected;
    } probes[] = {
        {"the box hides the sky and the disc", {0.0f, 0.0f, 9.0f}, kUnlit},
        {"the disc shows beside the box", {3.5f, 0.0f, 20.0f}, lifted},
        {"the sky shows beyond the disc", {14.0f, 8.0f, 20.0f}, sky},
    };
    for (const Probe& p : probes) {
        const Vector3 s = Screen(p.world);
        ExpectColor(f.At(static_cast<int>(s.x), static_cast<int>(s.y)), p.expected, 2.5f / 255.0f, p.what);
    }
}
