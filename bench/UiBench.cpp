// The UI's cost per frame with 300 widgets on one canvas (100 buttons with labels, 100 filled
// gauges, 100 counters): layout (every widget moves), events (a finger held and dragged across
// them, a key shortcut pressed), and drawing into the screen draw list. The full frame runs
// through the headless driver; the pieces are measured on their own too.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawer.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// The pointers are borrowed: the engine's objects own the widgets, so a Hud is of no use after
// Engine::Reset. Widgets are listed in creation order, and Animate relies on that to find each
// one's column again.
struct Hud {
    std::vector<RectTransform*> widgets;
    std::vector<engine::Image*> gauges;
    std::vector<engine::Text*> counters;
    int clicks = 0;
};

// Lays widget i out in a grid of 15 columns from the canvas's top left corner, which is why y goes
// negative downwards. Widget 47 is in column 2, row 3, at (260, -160). With 300 widgets the last
// row starts at -960 and ends at -1000, still within the 1080 units of height.
RectTransform* Place(const char* name, engine::Transform& parent, int i) {
    RectTransform* rt = RectTransform::Create(name, &parent);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({110, 40});
    rt->SetAnchoredPosition({10.0f + static_cast<float>(i % 15) * 125.0f, -10.0f - static_cast<float>(i / 15) * 50.0f});
    return rt;
}

// Starts from a reset engine, so that no benchmark inherits objects from the one before it. Kinds
// alternate by i % 3, which mixes images, filled rings and texts in creation order instead of
// grouping them.
Hud BuildHud() {
    engine::Engine::Reset();
    engine::ScreenDrawList::screenWidth = 1920;
    engine::ScreenDrawList::screenHeight = 1080;
    RectTransform* root = RectTransform::Create("Canvas");
    root->gameObject()->AddComponent<engine::Canvas>();
    root->gameObject()->AddComponent<engine::GraphicRaycaster>();
    auto* scaler = root->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Equal to the screen size set above, so the grid's units and the pixel positions in Touch
    // match one to one.
    scaler->referenceResolution = {1920, 1080};
    Hud hud;
    for (int i = 0; i < 300; ++i) {
        const int kind = i % 3;
        RectTransform* rt = Place(kind == 0 ? "Button" : (kind == 1 ? "Gauge" : "Counter"), *root, i);
        hud.widgets.push_back(rt);
        if (kind == 0) {
            auto* img = rt->gameObject()->AddComponent<engine::Image>();
            img->sprite = engine::Sprites::Get(engine::SpriteId::Pill);
            img->type = engine::Image::Type::Sliced;
            auto* button = rt->gameObject()->AddComponent<engine::Button>();
            button->onClick.AddListener([&hud] { ++hud.clicks; });
            // Widget 0 alone listens for the key, so a press of Space concerns a single button.
            if (i == 0) rt->gameObject()->AddComponent<engine::KeyShortcut>()->key = engine::KeyCode::Space;
            RectTransform* label = RectTransform::Create("Label", rt);
            label->StretchToParent();
            auto* t = label->gameObject()->AddComponent<engine::Text>();
            t->text = "Button " + std::to_string(i);
            t->fontSize = 16;
            t->alignment = engine::TextAnchor::MiddleCenter;
            // The label covers its whole button; as no raycast target it leaves the hit to the
            // button's image.
            t->raycastTarget = false;
        } else if (kind == 1) {
            auto* img = rt->gameObject()->AddComponent<engine::Image>();
            img->sprite = engine::Sprites::Get(engine::SpriteId::RingThick);
            img->type = engine::Image::Type::Filled;
            img->preserveAspect = true;
            hud.gauges.push_back(img);
        } else {
            auto* t = rt->gameObject()->AddComponent<engine::Text>();
            t->text = "0";
            t->fontSize = 20;
            t->alignment = engine::TextAnchor::MiddleRight;
            hud.counters.push_back(t);
        }
    }
    // One frame runs here, outside the timed loops, so work done just once for new objects stays
    // out of the measurements.
    engine::HeadlessDriver::Step(1.0f / 60.0f);
    return hud;
}

// What a busy head-up display changes in a frame: every widget nudged, every gauge filled,
// a tenth of the counters rewritten.
void Animate(Hud& hud, int frame) {
    // Runs from 0 to 9.5 units and differs between any two successive frames, so every widget
    // really moves. Columns leave a gap of 15 units, so neighbours never overlap.
    const float wobble = static_cast<float>(frame % 20) * 0.5f;
    for (std::size_t i = 0; i < hud.widgets.size(); ++i) {
        RectTransform* rt = hud.widgets[i];
        // Computed afresh from the column formula in Place, not added to the last position, so
        // nothing drifts; a change to the grid there must be made here too.
        rt->SetAnchoredPositionX(10.0f + static_cast<float>(i % 15) * 125.0f + wobble);
    }
    // With 100 gauges, every fill from 0.00 to 0.99 occurs once per frame. In frame 250 gauge 60
    // shows 310 % 100, that is 0.10.
    for (std::size_t i = 0; i < hud.gauges.size(); ++i)
        hud.gauges[i]->fillAmount = static_cast<float>((frame + static_cast<int>(i)) % 100) / 100.0f;
    // Each counter gets its turn every ten frames. Frame 23 rewrites counters 3, 13, up to 93, and
    // counter 13 then reads 23 * 37 + 13 = 864.
    for (std::size_t i = static_cast<std::size_t>(frame % 10); i < hud.counters.size(); i += 10)
        hud.counters[i]->text = std::to_string(frame * 37 + static_cast<int>(i));
}

// Repeats a drag of 60 frames: down in frame 0, moves in 1 to 58, up in 59. Events are merely
// queued here, so the caller has to step a frame or apply the queue afterwards. Frames must be
// passed in sequence, or a down would lack its up.
void Touch(int frame) {
    using Action = engine::Input::PointerAction;
    // The finger sweeps x from 100 to 1575 once per drag while y climbs from 900 to 520 three
    // times. Frame 25 touches (725, 800).
    const Vector2 p{100.0f + static_cast<float>(frame % 60) * 25.0f, 900.0f - static_cast<float>(frame % 20) * 20.0f};
    if (frame % 60 == 0) engine::Input::QueueTouch(0, Action::Down, p);
    else if (frame % 60 == 59) engine::Input::QueueTouch(0, Action::Up, p);
    else engine::Input::QueueTouch(0, Action::Move, p);
    // Space is held for fifteen frames and released for fifteen, giving two presses per drag.
    if (frame % 30 == 0) engine::Input::QueueKey(engine::KeyCode::Space, true);
    if (frame % 30 == 15) engine::Input::QueueKey(engine::KeyCode::Space, false);
}

// Queues the changes and input before stepping, so the frame being timed handles them. The cost of
// Animate and Touch themselves is included.
void BM_UiFrame300Widgets(benchmark::State& state) {
    Hud hud = BuildHud();
    int frame = 0;
    for (auto _ : state) {
        Animate(hud, frame);
        Touch(frame);
        engine::HeadlessDriver::Step(1.0f / 60.0f);
        ++frame;
    }
    state.counters["batches"] = static_cast<double>(engine::ScreenDrawList::Current().batches().size());
    engine::Engine::Reset();
}
BENCHMARK(BM_UiFrame300Widgets)->Unit(benchmark::kMicrosecond);

// No frame is stepped here: beyond Animate, the time is that of updating the canvases.
void BM_UiLayout300Widgets(benchmark::State& state) {
    Hud hud = BuildHud();
    int frame = 0;
    for (auto _ : state) {
        Animate(hud, frame++);
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(hud.widgets.back()->position());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_UiLayout300Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiEvents300Widgets(benchmark::State& state) {
    Hud hud = BuildHud();
    int frame = 0;
    for (auto _ : state) {
        // Queuing and applying the input is kept off the clock, leaving event processing as the
        // measured part. ApplyQueued is called by hand because no whole frame runs in this loop.
        state.PauseTiming();
        Touch(frame++);
        engine::Input::ApplyQueued();
        state.ResumeTiming();
        engine::EventSystem::Process();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_UiEvents300Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiDraw300Widgets(benchmark::State& state) {
    Hud hud = BuildHud();
    int frame = 0;
    for (auto _ : state) {
        Animate(hud, frame++);
        // Cleared in every iteration, so the batch count read after the loop belongs to one
        // drawing, not to a sum of them.
        engine::ScreenDrawList::Current().Clear();
        engine::UIDrawer::Draw(engine::ScreenDrawList::Current());
    }
    state.counters["batches"] = static_cast<double>(engine::ScreenDrawList::Current().batches().size());
    engine::Engine::Reset();
}
BENCHMARK(BM_UiDraw300Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
