// Drawing cost of a busy night road: 500 lit boxes over a textured ground, exponential fog, a
// sky gradient, the moon, and eight spot lights, at 1280x720 offscreen (Mesa's software
// renderer when there is no GPU). Reports frames per second and the GL renderer that drew them.
// OVERTAKE_BENCH_SCREENSHOT=FILE.png writes the last frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/backend/DesktopDriver.h"
#include "engine/backend/ForwardRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureFactory.h"

namespace {

using namespace engine;

std::shared_ptr<Material> MakeMaterial(const Shader& shader, const Color& c, float gloss = 0.2f) {
    auto m = std::make_shared<Material>(shader);
    m->SetColorValue(c);
    m->SetFloat(Material::kGlossiness, gloss);
    return m;
}

// Leaves its objects in the engine and its sky, fog and ambient light in the static
// RenderSettings, returning no handle to them. The caller therefore resets the engine before
// building and again when done.
void BuildNightRoad() {
    Object* cam = Object::Create("Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->transform().SetPosition({0.0f, 4.5f, -12.0f});
    cam->transform().LookAt({0.0f, 1.0f, 30.0f});
    auto* camera = cam->AddComponent<Camera>();
    // The last row of boxes stands at z 343, about 355 from the camera at z -12, so the whole
    // street lies inside the far plane.
    camera->farClipPlane = 400.0f;
    camera->fieldOfView = 62.0f;

    auto sky = std::make_shared<Material>(Shader::Sky());
    sky->SetColor(Material::kSkyTopColor, Color::Hex(0x0B1330));
    sky->SetColor(Material::kSkyHorizonColor, Color::Hex(0x3A4A6E));
    sky->SetColor(Material::kSkyBottomColor, Color::Hex(0x151A24));
    RenderSettings::skybox = sky;
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::ExponentialSquared;
    RenderSettings::fogDensity = 0.011f;
    RenderSettings::fogColor = Color::Hex(0x2E3A55);
    RenderSettings::ambientMode = AmbientMode::Trilight;
    RenderSettings::ambientSkyColor = Color::Hex(0x2C3A5C);
    RenderSettings::ambientEquatorColor = Color::Hex(0x1E2433);
    RenderSettings::ambientGroundColor = Color::Hex(0x0E0F12);

    Object* moon = Object::Create("Moon");
    moon->transform().SetEulerAngles({35.0f, -30.0f, 0.0f});
    auto* moonLight = moon->AddComponent<Light>();
    moonLight->color = Color::Hex(0x9FB4E0);
    moonLight->intensity = 0.35f;

    RoadMarkingStyle style;
    style.lanes = 3;
    auto roadTexture = TextureFactory::RoadMarkings(256, 256, style);
    Object* road = Object::Create("Road");
    auto* roadRenderer = road->AddComponent<MeshRenderer>();
    roadRenderer->mesh = MeshFactory::RoadStrip(12.0f, 400.0f, 40, 12.0f);
    auto roadMaterial = MakeMaterial(Shader::Lit(), Color::White(), 0.35f);
    roadMaterial->SetMainTexture(roadTexture);
    roadRenderer->SetSharedMaterial(roadMaterial);
    road->transform().SetPosition({0.0f, 0.0f, -20.0f});
    Object* ground = Object::Create("Ground");
    auto* groundRenderer = ground->AddComponent<MeshRenderer>();
    groundRenderer->mesh = MeshFactory::Plane(400.0f, 420.0f, 8, 8);
    auto groundMaterial = MakeMaterial(Shader::Lit(), Color::White(), 0.05f);
    groundMaterial->SetMainTexture(TextureFactory::Noise(128, 128, Color::Hex(0x27331F), 0.05f, 8, 3));
    groundMaterial->SetTextureScale(Material::kMainTex, {20, 20});
    groundRenderer->SetSharedMaterial(groundMaterial);
    // Slightly below the road, which lies at y 0, so that the two flat surfaces do not fight over
    // the same depth where they overlap.
    ground->transform().SetPosition({0.0f, -0.02f, 180.0f});

    // 500 boxes: buildings and crates along both sides, five palettes shared between them.
    const Color palette[] = {Color::Hex(0xB8B2A7), Color::Hex(0x8C5A3C), Color::Hex(0x5F7A8C), Color::Hex(0xC9C2B0),
                             Color::Hex(0x6E6E73)};
    std::shared_ptr<Material> materials[5];
    for (int i = 0; i < 5; ++i) materials[i] = MakeMaterial(Shader::Lit(), palette[i], 0.15f);
    // One mesh serves all the boxes; their sizes come from each transform's scale.
    auto box = MeshFactory::Box();
    for (int i = 0; i < 500; ++i) {
        // Ten boxes to a row, five on each side. Box 27 is in row 2, column 7: right side, x = 8.5
        // + 2 * 4.2 = 16.9, z = 14. The innermost boxes are centred at 8.5 and 3 wide, which
        // leaves the strip between them free for the road and the lamps.
        const int row = i / 10, column = i % 10;
        const float side = column < 5 ? -1.0f : 1.0f;
        const float x = side * (8.5f + static_cast<float>(column % 5) * 4.2f);
        const float z = static_cast<float>(row) * 7.0f;
        // The remainder runs from 0 to 10, so heights go from 1.5 to 10.5 in a scattered order
        // that is the same on every run. Box 27 gets 999 % 11 = 9, a height of 9.6.
        const float h = 1.5f + static_cast<float>((i * 37) % 11) * 0.9f;
        Object* o = Object::Create("Box");
        // Half the height as y puts the base of a centred unit box on the ground, whatever its
        // scale.
        o->transform().SetPosition({x, h * 0.5f, z});
        o->transform().SetLocalScale({3.0f, h, 4.5f});
        // Turns each box by a whole number of degrees from -4 to 4, little enough that neighbours,
        // with gaps of 1.2 and 2.5 between them, do not touch.
        o->transform().SetEulerAngles({0.0f, static_cast<float>((i * 53) % 9) - 4.0f, 0.0f});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = box;
        // Since 7 and 5 share no factor, the index cycles 0, 2, 4, 1, 3: consecutive boxes differ
        // in material and each material is used by exactly 100 boxes.
        r->SetSharedMaterial(materials[(i * 7) % 5]);
    }

    // Eight street lamps: warm spot lights pointing down at the road edges.
    for (int i = 0; i < 8; ++i) {
        Object* lamp = Object::Create("Lamp");
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Lamps stand in facing pairs: i / 2 gives both of a pair the same z (4, 18, 32, 46), and
        // the parity of i picks the side. Lamp 5 is at x 5.5, z 32.
        lamp->transform().SetPosition({side * 5.5f, 7.0f, 4.0f + static_cast<float>(i / 2) * 14.0f});
        // The target is relative to the lamp's own position, so the position must be set first.
        // The negated side tilts the beam inwards, towards the middle of the road.
        lamp->transform().LookAt(lamp->transform().position() + Vector3{-side * 0.35f, -1.0f, 0.15f});
        auto* l = lamp->AddComponent<Light>();
        l->type = LightType::Spot;
        l->color = Color::Hex(0xFFC780);
        l->intensity = 2.2f;
        l->range = 16.0f;
        l->spotAngle = 95.0f;
    }
}

// The scene is built once and the same view is drawn in every iteration, each advancing the engine
// by a fixed 1/60 s, so the time step does not depend on how fast the machine draws.
void BM_RenderNightRoad(benchmark::State& state) {
    Engine::Reset();
    DesktopOptions options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = true;
    std::string error;
    auto driver = DesktopDriver::Open(options, error);
    if (!driver) {
        // Without a driver the benchmark is reported as skipped with the reason, and returns
        // before the timing loop.
        state.SkipWithError(("cannot draw offscreen: " + error).c_str());
        return;
    }
    BuildNightRoad();
    Engine::Frame(1.0f / 60.0f);
    driver->Draw();  // uploads and shader compilation happen outside the timing
    driver->Finish();
    for (auto _ : state) {
        Engine::Frame(1.0f / 60.0f);
        driver->Draw();
        // Waits for the frame to be drawn; without it an iteration could end with work still
        // queued and time only its submission.
        driver->Finish();
    }
    // A rate counter is divided by the elapsed time: 120 iterations in 2 seconds read as 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = driver->renderer().stats().drawCalls;
    state.SetLabel(driver->glRenderer());
    static bool told = false;  // the library calls this more than once
    // The exchange returns the old value while setting the flag, so only the first call prints.
    if (!std::exchange(told, true))
        std::printf("GL renderer: %s (OpenGL %s), %dx%d\n", driver->glRenderer().c_str(), driver->glVersion().c_str(),
                driver->width(), driver->height());
    // Needs the driver still open, so it comes before the reset below. Each call of this function
    // overwrites the file, and the last one's picture stays.
    if (const char* shot = std::getenv("OVERTAKE_BENCH_SCREENSHOT")) driver->SaveScreenshot(shot);
    driver.reset();
    Engine::Reset();
}
// Wall time, because a software renderer works on threads of its own, which the main thread's
// processor time would leave out.
BENCHMARK(BM_RenderNightRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
