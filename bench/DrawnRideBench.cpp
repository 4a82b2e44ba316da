// Drawing a real ride: the peak ride (city at night, two-way, full traffic; see PeakRide.h)
// drawn at 1280x720 offscreen, on Mesa's software renderer where there is no GPU, each frame
// waited for. Reports, per drawn frame (medians):
//   cpu_ms       processor time summed over every thread of the process (the software
//                renderer draws on threads of its own), the ride's logic included;
//   wall_ms      wall time;
//   pass_cpu_ms  the same for one full-screen lit, fogged pass measured in the same run (a quad
//                filling the screen, textured, lit by ambient light and one directional light,
//                in linear fog): what one screenful of shading costs on this machine;
//   ratio        cpu_ms / pass_cpu_ms: how many screenfuls of shading a frame costs;
// and, from one more frame drawn pass by pass, each pass's processor time (<pass>_cpu_ms) and
// the fragments it shaded in screenfuls (<pass>_screens: 1 is every pixel once).
// Targets: ratio at most 3, cpu_ms at most 40 (so that four cores draw 60 frames a second).
//
// A second benchmark rides 1,200 drawn frames offscreen and samples the resident memory every
// frame: rss60_MB at frame 60, peak_MB the most from frame 60 on, growth_MB from frame 60 to
// the last. Targets: peak at most 200 MB, growth near 0 (flat).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/PeakRide.h"
#include "engine/backend/DesktopDriver.h"
#include "engine/backend/ForwardRenderer.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureFactory.h"
#include "game/scenes/RideRunner.h"

namespace {

using namespace engine;

constexpr int kPassFrames = 60;
constexpr int kRideFrames = 120;
constexpr int kFirstDrawnFrames = 10;  // uploads and shader variants, outside the measurement
constexpr int kProfiledFrames = 3;
constexpr int kMemoryFrames = 1200;
constexpr int kMemoryFlatFrom = 60;

double Milliseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::unique_ptr<DesktopDriver> OpenOffscreen(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    DesktopOptions options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = true;
    std::string error;
    auto driver = DesktopDriver::Open(options, error);
    if (!driver) state.SkipWithError(("cannot draw offscreen: " + error).c_str());
    return driver;
}

// One quad over the whole screen, lit and fogged as the ride's surfaces are.
void BuildFullScreenPass() {
    Object* cam = Object::Create("Camera");
    cam->SetTag(Camera::kMainCameraTag);
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->farClipPlane = 400.0f;
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 10.0f;
    RenderSettings::fogEndDistance = 200.0f;
    RenderSettings::ambientLight = Color::Hex(0x404850);
    Object* sun = Object::Create("Sun");
    sun->transform().SetEulerAngles({40.0f, 160.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    Object* wall = Object::Create("Wall");
    wall->transform().SetPosition({0.0f, 0.0f, 50.0f});
    auto* r = wall->AddComponent<MeshRenderer>();
    r->mesh = MeshFactory::Box({400.0f, 400.0f, 1.0f});
    auto m = std::make_shared<Material>(Shader::Lit());
    m->SetMainTexture(TextureFactory::Noise(64, 64, Color::Hex(0x8a8070), 0.1f, 8, 5));
    r->SetSharedMaterial(m);
}

struct FrameCost {
    double cpuMs, wallMs;
};

FrameCost DrawFrame(DesktopDriver& driver) {
    const double cpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID), wall = Milliseconds(CLOCK_MONOTONIC);
    driver.RunFrame();
    driver.Finish();
    return {Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu, Milliseconds(CLOCK_MONOTONIC) - wall};
}

double FullScreenPassCpuMs(DesktopDriver& driver) {
    Engine::Reset();
    BuildFullScreenPass();
    for (int i = 0; i < kFirstDrawnFrames; ++i) DrawFrame(driver);
    std::vector<double> cpu;
    for (int i = 0; i < kPassFrames; ++i) cpu.push_back(DrawFrame(driver).cpuMs);
    Engine::Reset();
    return Median(cpu);
}

void BM_DrawnRideAtPeakTraffic(benchmark::State& state) {
    auto driver = OpenOffscreen(state);
    if (!driver) return;
    const double passCpu = FullScreenPassCpuMs(*driver);

    bench::StartGame();
    HeadlessDriver warmUp;
    auto runner = std::make_unique<game::RideRunner>(0);
    bench::BeginPeakRide(*runner, warmUp);
    for (int i = 0; i < kFirstDrawnFrames; ++i) DrawFrame(*driver);
    std::vector<double> cpu, wall;
    for (auto _ : state) {
        const FrameCost cost = DrawFrame(*driver);
        state.SetIterationTime(cost.wallMs * 1e-3);
        cpu.push_back(cost.cpuMs);
        wall.push_back(cost.wallMs);
        if (!runner->AfterFrame()) {
            runner = std::make_unique<game::RideRunner>(0);
            bench::BeginPeakRide(*runner, warmUp);
        }
    }
    // Measuring changes what the renderer compiles for its first frames: the last of a few counts.
    driver->renderer().profiler().SetEnabled(true);
    for (int i = 0; i < kProfiledFrames; ++i) DrawFrame(*driver);
    const double screen = static_cast<double>(driver->width()) * static_cast<double>(driver->height());
    for (const PassCost& pass : driver->renderer().profiler().passes()) {
        std::string name = pass.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters[name + "_cpu_ms"] += pass.cpuMs;
        state.counters[name + "_screens"] += static_cast<double>(pass.fragments) / screen;
    }
    driver->renderer().profiler().SetEnabled(false);

    const double cpuMs = Median(cpu);
    state.counters["cpu_ms"] = cpuMs;
    state.counters["wall_ms"] = Median(wall);
    state.counters["pass_cpu_ms"] = passCpu;
    state.counters["ratio"] = passCpu > 0.0 ? cpuMs / passCpu : 0.0;
    state.counters["drawCalls"] = driver->renderer().stats().drawCalls;
    state.SetLabel("targets: ratio <= 3, cpu_ms <= 40; " + driver->glRenderer());
    driver.reset();
    Engine::Reset();
}
BENCHMARK(BM_DrawnRideAtPeakTraffic)->UseManualTime()->Iterations(kRideFrames)->Unit(benchmark::kMillisecond);

void BM_OffscreenRideMemory(benchmark::State& state) {
    auto driver = OpenOffscreen(state);
    if (!driver) return;
    double rss60 = 0.0, peak = 0.0, last = 0.0;
    for (auto _ : state) {
        bench::StartGame();
        auto runner = std::make_unique<game::RideRunner>(0);
        bench::BeginPeakRide(*runner, *driver, 0);
        for (int frame = 1; frame <= kMemoryFrames; ++frame) {
            driver->RunFrame();
            if (!runner->AfterFrame()) {
                runner = std::make_unique<game::RideRunner>(0);
                bench::BeginPeakRide(*runner, *driver, 0);
            }
            last = bench::ResidentMegabytes();
            if (frame == kMemoryFlatFrom) rss60 = last;
            if (frame >= kMemoryFlatFrom) peak = std::max(peak, last);
        }
    }
    state.counters["rss60_MB"] = rss60;
    state.counters["peak_MB"] = peak;
    state.counters["growth_MB"] = last - rss60;
    state.SetLabel("targets: peak_MB <= 200, growth_MB near 0");
    driver.reset();
    Engine::Reset();
}
BENCHMARK(BM_OffscreenRideMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
