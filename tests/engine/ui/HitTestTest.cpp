// Which element a pointer hits when two canvases overlap: sorting order, canvas groups that
// block or let through, non-interactable buttons (they still block), disabled and hidden
// graphics (they do not), canvases without a raycaster, nested canvases that sort themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/UiFixture.h"

namespace {

using engine::CanvasGroup;
using engine::Object;
using Action = engine::Input::PointerAction;

class HitTestTest : public testsupport::UiFixture {};

// The buttons are handed the addresses of these counters, so a Scene must stay in one place,
// uncopied, until its two canvases have been destroyed.
struct Scene {
    engine::Canvas* lowCanvas;
    engine::Canvas* highCanvas;
    engine::Button* low;
    engine::Button* high;
    int lowClicks = 0, highClicks = 0;
};

TEST_F(HitTestTest, TopmostRaycastTargetTakesThePointer) {
    const struct Case {
        const char* name;
        std::function<void(Scene&)> setup;
        const char* hit;  // object under the pointer, or "" for none
        // Kept apart from the hit, because a button can take the pointer from the one below and
        // still not click: then the hit is High and both counts are 0.
        int lowClicks, highClicks;
    } cases[] = {
        {"higher sorting order on top", [](Scene&) {}, "High", 0, 1},
        {"lower sorting order below", [](Scene& s) { s.highCanvas->sortingOrder = -1; }, "Low", 1, 0},
        {"equal order: the later canvas on top", [](Scene& s) { s.highCanvas->sortingOrder = 0; }, "High", 0, 1},
        {"group that does not block lets it through",
         [](Scene& s) { s.high->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "Low", 1, 0},
        {"group above the canvas's children that does not block",
         [](Scene& s) { s.highCanvas->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "Low", 1, 0},
        {"non-interactable group still blocks",
         [](Scene& s) { s.high->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, "High", 0, 0},
        {"transparent group still blocks", [](Scene& s) { s.high->gameObject()->AddComponent<CanvasGroup>()->alpha = 0; }, "High",
         0, 1},
        {"nested group ignoring a parent that lets through",
         [](Scene& s) {
             // This group alone would give Low, as in the earlier case. The group on the button
             // stops that setting from reaching it, so High blocks again.
             s.highCanvas->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             s.high->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         "High", 0, 1},
        {"non-interactable button blocks without clicking", [](Scene& s) { s.high->interactable = false; }, "High", 0, 0},
        {"disabled image lets it through", [](Scene& s) { s.high->gameObject()->GetComponent<engine::Image>()->SetEnabled(false); },
         "Low", 1, 0},
        {"image that is no raycast target", [](Scene& s) { s.high->gameObject()->GetComponent<engine::Image>()->raycastTarget = false; },
         "Low", 1, 0},
        {"hidden object", [](Scene& s) { s.high->gameObject()->SetActive(false); }, "Low", 1, 0},
        {"disabled canvas", [](Scene& s) { s.highCanvas->SetEnabled(false); }, "Low", 1, 0},
        {"canvas without a raycaster is seen, not touched",
         [](Scene& s) { s.highCanvas->gameObject()->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false); }, "Low", 1, 0},
        {"nested canvas sorting itself above the other canvas",
         [](Scene& s) {
             s.highCanvas->sortingOrder = 1;
             Object* o = s.low->gameObject();
             auto* c = o->AddComponent<engine::Canvas>();
             c->overrideSorting = true;
             // 5 beats HighCanvas's 1, although LowCanvas, which holds the button, still has order
             // 0.
             c->sortingOrder = 5;
             o->AddComponent<engine::GraphicRaycaster>();
         },
         "Low", 1, 0},
        {"nested canvas sorting itself, without a raycaster of its own",
         [](Scene& s) {
             // With HighCanvas off, Low is the one graphic left under the pointer. Its new canvas
             // takes it away from LowCanvas's raycaster, and without a raycaster of its own
             // nothing finds it: no hit and no click.
             s.highCanvas->SetEnabled(false);
             auto* c = s.low->gameObject()->AddComponent<engine::Canvas>();
             c->overrideSorting = true;
         },
         "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.lowCanvas = MakeCanvas("LowCanvas", 0);
        s.highCanvas = MakeCanvas("HighCanvas", 1);
        s.low = AddButton(Box("Low", s.lowCanvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300}), &s.lowClicks);
        // Low spans x 490 to 790 and High x 540 to 840, both y 210 to 510, so the pointer at (640,
        // 360) is inside both and only the stacking rules decide.
        s.high = AddButton(Box("High", s.highCanvas->transform(), {0.5f, 0.5f}, {50, 0}, {300, 300}), &s.highClicks);
        c.setup(s);
        // No Frame() runs between the setup and this call, so the change has to count at once.
        Object* hit = engine::EventSystem::RaycastTop({640, 360});
        EXPECT_EQ(hit ? hit->name() : std::string(), c.hit);
        // Press and release go into separate frames at the same point; clicks are compared once
        // both have been processed.
        engine::Input::QueueTouch(0, Action::Down, {640, 360});
        Frame();
        engine::Input::QueueTouch(0, Action::Up, {640, 360});
        Frame();
        EXPECT_EQ(s.lowClicks, c.lowClicks);
        EXPECT_EQ(s.highClicks, c.highClicks);
        // The Frame() after these two calls lets the destruction finish while s still exists and
        // before the next case puts its own canvases in the same place.
        Object::Destroy(s.lowCanvas->gameObject());
        Object::Destroy(s.highCanvas->gameObject());
        Frame();
    }
}

TEST_F(HitTestTest, HierarchyOrderDecidesWithinACanvas) {
    engine::Canvas* canvas = MakeCanvas();
    // On screen Back covers x 440 to 840, y 160 to 560; Front covers x 590 to 690 and ChildOfBack
    // x 710 to 810, both y 310 to 410. The small ones do not touch, so a probe meets at most one
    // of them besides Back.
    engine::RectTransform* back = Box("Back", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    AddImage(back);
    AddImage(Box("Front", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}));
    AddImage(Box("ChildOfBack", *back, {0.5f, 0.5f}, {120, 0}, {100, 100}));
    EXPECT_EQ(engine::EventSystem::RaycastTop({640, 360})->name(), "Front");
    EXPECT_EQ(engine::EventSystem::RaycastTop({760, 360})->name(), "ChildOfBack");
    EXPECT_EQ(engine::EventSystem::RaycastTop({640, 500})->name(), "Back");
    // Back now comes after Front and covers it at the centre. Its child moves along but starts at
    // x 710, so it does not take the probe at x 640.
    back->SetAsLastSibling();
    EXPECT_EQ(engine::EventSystem::RaycastTop({640, 360})->name(), "Back");
    EXPECT_EQ(engine::EventSystem::RaycastTop({100, 100}), nullptr);
}

}  // namespace
