// Canvases and raycasters added and removed while the game runs, as a tutorial does to lift one
// button above a dimming overlay, and the highest sorting order a popup goes above.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "support/UiFixture.h"

namespace {

using engine::Canvas;
using engine::GraphicRaycaster;
using engine::Input;
using Action = engine::Input::PointerAction;

class CanvasRuntimeTest : public testsupport::UiFixture {
protected:
    void Tap(engine::Vector2 at) {
        Input::QueueTouch(0, Action::Down, at);
        Frame();
        Input::QueueTouch(0, Action::Up, at);
        Frame();
    }
};

TEST_F(CanvasRuntimeTest, ACanvasAddedToAButtonLiftsItAboveAnOverlayUntilRemoved) {
    Canvas* menu = MakeCanvas("Menu", 0);
    int clicks = 0;
    engine::RectTransform* buttonRect = Box("Upgrade", menu->transform(), {0, 0}, {300, 300}, {120, 60});
    AddButton(buttonRect, &clicks);
    // The tutorial's overlay covers the whole screen above the menu.
    Canvas* overlay = MakeCanvas("Overlay", 5);
    engine::RectTransform* shade = engine::RectTransform::Create("Shade", &overlay->transform());
    shade->StretchToParent();
    AddImage(shade, engine::Color{0, 0, 0, 0.6f});
    Frame();
    Tap({300, 300});
    EXPECT_EQ(clicks, 0) << "the overlay takes the tap";

    // Highlighted: a canvas of its own that sorts itself above the overlay, and a raycaster.
    auto* lifted = buttonRect->gameObject()->AddComponent<Canvas>();
    lifted->sortingOrder = 10;
    Frame();
    EXPECT_EQ(engine::EventSystem::RaycastTop({300, 300})->name(), "Shade") << "drawn inside the menu until it sorts itself";
    lifted->overrideSorting = true;
    Frame();
    EXPECT_EQ(engine::EventSystem::RaycastTop({300, 300})->name(), "Shade")
        << "sorted on top, but without a raycaster of its own it is not hit";
    auto* raycaster = buttonRect->gameObject()->AddComponent<GraphicRaycaster>();
    Frame();
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Canvas::HighestSortingOrder(), 10);

    // The highlight removed: back inside the menu, under the overlay.
    engine::Object::Destroy(raycaster);
    engine::Object::Destroy(lifted);
    Frame();
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::EventSystem::RaycastTop({300, 300})->name(), "Shade");
    EXPECT_EQ(Canvas::HighestSortingOrder(), 5);
}

TEST_F(CanvasRuntimeTest, TheHighestSortingOrderCountsEnabledCanvasesOfTheSceneAsked) {
    EXPECT_EQ(Canvas::HighestSortingOrder(), 0) << "no canvas";
    Canvas* low = MakeCanvas("Low", -3);
    EXPECT_EQ(Canvas::HighestSortingOrder(), -3);
    Canvas* high = MakeCanvas("High", 40);
    EXPECT_EQ(Canvas::HighestSortingOrder(), 40);
    high->SetEnabled(false);
    EXPECT_EQ(Canvas::HighestSortingOrder(), -3);
    high->SetEnabled(true);
    // A canvas of the scene that survives scene changes counts for all scenes, not for this one.
    Canvas* elsewhere = MakeCanvas("Elsewhere", 99);
    engine::Object::DontDestroyOnLoad(elsewhere->gameObject());
    ASSERT_NE(elsewhere->gameObject()->scene(), low->gameObject()->scene());
    EXPECT_EQ(Canvas::HighestSortingOrder(), 99);
    EXPECT_EQ(Canvas::HighestSortingOrder(low->gameObject()->scene()), 40);
}

}  // namespace
