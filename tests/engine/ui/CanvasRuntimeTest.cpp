// Canvases and raycasters added and removed while the game runs, as a tutorial does to lift one
// button above a dimming overlay, and the highest sorting order a popup goes above.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GrayscaleEffect.h"
#include "engine/ui/ShineEffect.h"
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

TEST_F(CanvasRuntimeTest, ALiftedButtonKeepsTheEffectsOfThePanelItWasLiftedFrom) {
    Canvas* menu = MakeCanvas("Menu", 0);
    engine::RectTransform* panel = Box("Panel", menu->transform(), {0, 0}, {300, 300}, {200, 200});
    AddImage(panel);
    panel->gameObject()->AddComponent<engine::GrayscaleEffect>()->strength = 0.5f;
    auto* shine = panel->gameObject()->AddComponent<engine::ShineEffect>();
    engine::RectTransform* button = Box("Button", *panel, {0.5f, 0.5f}, {0, 0}, {80, 40});
    AddImage(button)->gameObject()->AddComponent<engine::GrayscaleEffect>()->strength = 0.5f;
    auto* lifted = button->gameObject()->AddComponent<Canvas>();
    lifted->overrideSorting = true;
    lifted->sortingOrder = 10;
    std::vector<engine::UIElement> elements;
    engine::CanvasWalker::Collect(elements);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].canvas, lifted) << "drawn in its own place, on top";
    // Two half-strength greys make three quarters; the panel's shine reaches it.
    EXPECT_FLOAT_EQ(elements[0].greyscale, 0.5f);
    EXPECT_FLOAT_EQ(elements[1].greyscale, 0.75f);
    EXPECT_EQ(elements[1].shine, shine);
}

}  // namespace
