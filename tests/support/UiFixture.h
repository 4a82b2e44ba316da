#pragma once
// Builds small UIs for tests: a screen of a chosen size, canvases, rectangles, images, texts
// and buttons, and frames stepped with the headless driver. The screen size goes back to
// 1280 x 720 after each test.
#include <string>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace testsupport {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetScreen(1280, 720);
    }
    void TearDown() override {
        SetScreen(1280, 720);
        EngineFixture::TearDown();
    }

    static void SetScreen(int w, int h) {
        engine::ScreenDrawList::screenWidth = w;
        engine::ScreenDrawList::screenHeight = h;
    }

    // A root canvas on the screen (with a raycaster unless told otherwise).
    static engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0, bool raycaster = true) {
        engine::RectTransform* rt = engine::RectTransform::Create(name);
        auto* canvas = rt->gameObject()->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        if (raycaster) rt->gameObject()->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }

    // A rectangle under `parent` with both anchors at one point.
    static engine::RectTransform* Box(const char* name, engine::Transform& parent, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size,
                                      engine::Vector2 pivot = {0.5f, 0.5f}) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, &parent);
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    static engine::Image* AddImage(engine::RectTransform* rt, engine::Color color = engine::Color::White()) {
        auto* img = rt->gameObject()->AddComponent<engine::Image>();
        img->color = color;
        return img;
    }

    // A button with an image of its own, counting clicks into `clicks`.
    static engine::Button* AddButton(engine::RectTransform* rt, int* clicks = nullptr) {
        AddImage(rt);
        auto* b = rt->gameObject()->AddComponent<engine::Button>();
        if (clicks != nullptr) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    static void Frame() { engine::HeadlessDriver::Step(1.0f / 60.0f); }
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine::HeadlessDriver::Step(dt);
    }
};

}  // namespace testsupport
