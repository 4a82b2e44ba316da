// What the UI puts into the screen draw list: canvases in sorting order (added, re-sorted and
// removed at run time), hierarchy order inside a canvas, nested canvases in their own place,
// canvas-group opacity multiplied down the tree, controls tinted by their state, particles in
// the canvas order, the text overlay over everything for one frame, and nothing in frames that
// nobody draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScreenText.h"
#include "engine/ui/UIParticleSystem.h"
#include "support/ScreenRasterizer.h"
#include "support/UiFixture.h"

namespace {

using engine::Color;
using engine::Object;

// The red channel of each drawn vertex tells which element it belongs to.
std::vector<float> DrawnReds() {
    std::vector<float> reds;
    for (const auto& b : engine::ScreenDrawList::Current().batches())
        for (std::size_t i = 0; i < b.vertices.size(); i += 6)
            if (reds.empty() || reds.back() != b.vertices[i].color.r) reds.push_back(b.vertices[i].color.r);
    return reds;
}

class CanvasDrawingTest : public testsupport::UiFixture {
protected:
    engine::Image* Tagged(engine::Transform& parent, float red) {
        return AddImage(Box("Tagged", parent, {0.5f, 0.5f}, {0, 0}, {100, 100}), Color{red, 0, 0, 1});
    }
};

TEST_F(CanvasDrawingTest, CanvasOnAPlainObjectCoversTheScreen) {
    Object* o = Object::Create("Plain");
    auto* canvas = o->AddComponent<engine::Canvas>();
    ASSERT_NE(canvas->rectTransform(), nullptr);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (engine::Vector2{1280, 720}));
    EXPECT_EQ(o->GetComponent<engine::RectTransform>(), canvas->rectTransform());
}

TEST_F(CanvasDrawingTest, CanvasesDrawBySortingOrderThenHierarchy) {
    engine::Canvas* back = MakeCanvas("Back", 0);
    engine::Canvas* front = MakeCanvas("Front", 10);
    engine::Image* parent = Tagged(back->transform(), 0.1f);
    Tagged(parent->transform(), 0.2f);
    Tagged(back->transform(), 0.3f);
    Tagged(front->transform(), 0.9f);
    Frame();
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f}));

    // Re-sorted at run time; a nested canvas that sorts itself comes at its own place.
    front->sortingOrder = -5;
    auto* nested = parent->gameObject()->AddComponent<engine::Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 20;
    Frame();
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.9f, 0.3f, 0.1f, 0.2f}));
    // Without override it draws inside its parent again; a disabled nested canvas hides its part.
    nested->overrideSorting = false;
    Frame();
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.9f, 0.1f, 0.2f, 0.3f}));
    nested->SetEnabled(false);
    Frame();
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.9f, 0.3f}));
    Object::Destroy(front->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.3f}));
}

TEST_F(CanvasDrawingTest, MasksClipDrawingAndPointersToTheirOverlap) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* view = Box("View", canvas->transform(), {0, 0}, {100, 100}, {200, 100}, {0, 0});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* inner = Box("Inner", *view, {0, 0}, {150, 0}, {200, 300}, {0, 0});
    inner->gameObject()->AddComponent<engine::RectMask2D>();
    AddImage(Box("Content", *inner, {0, 0}, {-400, -100}, {1000, 1000}, {0, 0}), Color{0.4f, 0, 0, 1});
    Frame();
    const auto& batches = engine::ScreenDrawList::Current().batches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_TRUE(batches[0].clip);
    // The view spans x 100..300, y 100..200; the inner mask x 250..450, y 100..400.
    EXPECT_EQ(batches[0].clipRect.x, 250);
    EXPECT_EQ(batches[0].clipRect.y, 100);
    EXPECT_EQ(batches[0].clipRect.width, 50);
    EXPECT_EQ(batches[0].clipRect.height, 100);
    EXPECT_EQ(engine::EventSystem::RaycastTop({275, 150})->name(), "Content");
    EXPECT_EQ(engine::EventSystem::RaycastTop({200, 150}), nullptr);
    EXPECT_EQ(engine::EventSystem::RaycastTop({275, 250}), nullptr);
    testsupport::RasterImage img(1280, 720, Color::Black());
    testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), img);
    EXPECT_NEAR(img.At(270, 150).r, 0.4f, 0.01f);
    EXPECT_EQ(img.At(240, 150).r, 0.0f);
    EXPECT_EQ(img.At(270, 210).r, 0.0f);
}

TEST_F(CanvasDrawingTest, GroupOpacityMultipliesDownTheTree) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* outer = Tagged(canvas->transform(), 0.5f);
    engine::Image* inner = Tagged(outer->transform(), 0.6f);
    engine::Image* own = Tagged(inner->transform(), 0.7f);
    outer->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    inner->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.4f;
    own->color.a = 0.5f;
    auto* ignoring = Tagged(inner->transform(), 0.8f)->gameObject()->AddComponent<engine::CanvasGroup>();
    ignoring->ignoreParentGroups = true;
    ignoring->alpha = 0.9f;
    Frame();
    std::vector<float> alphas;
    for (const auto& b : engine::ScreenDrawList::Current().batches())
        for (std::size_t i = 0; i < b.vertices.size(); i += 6) alphas.push_back(b.vertices[i].color.a);
    ASSERT_EQ(alphas.size(), 4u);
    EXPECT_FLOAT_EQ(alphas[0], 0.5f);
    EXPECT_FLOAT_EQ(alphas[1], 0.2f);
    EXPECT_FLOAT_EQ(alphas[2], 0.1f);
    EXPECT_FLOAT_EQ(alphas[3], 0.9f);
    // A group at zero hides its subtree from drawing, all but the group that ignores it.
    outer->gameObject()->GetComponent<engine::CanvasGroup>()->alpha = 0.0f;
    Frame();
    EXPECT_EQ(DrawnReds(), (std::vector<float>{0.8f}));
}

TEST_F(CanvasDrawingTest, ButtonTintShowsPressedAndDisabledStates) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Button* b = AddButton(Box("B", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}));
    b->colors.fadeDuration = 0.0f;
    auto tint = [&] { return b->gameObject()->GetComponent<engine::Image>()->tint; };
    Frame();
    EXPECT_EQ(tint(), b->colors.normalColor);
    engine::Input::QueueTouch(0, engine::Input::PointerAction::Down, {640, 360});
    Frame();
    EXPECT_EQ(tint(), b->colors.pressedColor);
    engine::Input::QueueTouch(0, engine::Input::PointerAction::Up, {640, 360});
    Frame();
    EXPECT_EQ(tint(), b->colors.normalColor);
    b->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
    Frame();
    EXPECT_EQ(tint(), b->colors.disabledColor);
    // A fade takes its time, in real time even when the game is paused.
    b->colors.fadeDuration = 0.2f;
    b->gameObject()->GetComponent<engine::CanvasGroup>()->interactable = true;
    engine::Time::timeScale = 0.0f;
    Frames(1, 0.1f);
    EXPECT_NEAR(tint().a, (b->colors.disabledColor.a + 1.0f) * 0.5f, 0.01f);
    Frames(1, 0.1f);
    EXPECT_EQ(tint(), b->colors.normalColor);
}

// A control shown in one frame follows the canvas groups above it in the next, whatever
// changed in between: a group's settings, a group switched off, added or destroyed, the
// control moved to another branch.
TEST_F(CanvasDrawingTest, ButtonTintFollowsChangesToTheGroupsAboveIt) {
    struct Parts {
        engine::CanvasGroup* group;  // on the button's parent
        engine::CanvasGroup* own;    // on the button
        engine::Transform* locked;   // a branch under a non-interactable group
        engine::Button* button;
    };
    struct Case {
        const char* what;
        std::function<void(Parts&)> before, change;
        bool interactable;
    };
    const std::vector<Case> cases = {
        {"group made non-interactable", nullptr, [](Parts& p) { p.group->interactable = false; }, false},
        {"group switched off", [](Parts& p) { p.group->interactable = false; },
         [](Parts& p) { p.group->SetEnabled(false); }, true},
        {"group added above", nullptr,
         [](Parts& p) { p.group->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false; }, false},
        {"group destroyed", [](Parts& p) { p.group->interactable = false; },
         [](Parts& p) { Object::Destroy(p.group); }, true},
        {"moved out from under the group", [](Parts& p) { p.group->interactable = false; },
         [](Parts& p) { p.button->transform().SetParent(p.locked->parent()); }, true},
        {"moved under a locked branch", nullptr, [](Parts& p) { p.button->transform().SetParent(p.locked); }, false},
        {"own group ignores the ones above", [](Parts& p) { p.group->interactable = false; },
         [](Parts& p) { p.own->ignoreParentGroups = true; }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        testsupport::ResetEngineState();
        engine::Canvas* canvas = MakeCanvas();
        engine::RectTransform* panel = Box("Panel", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
        engine::RectTransform* locked = Box("Locked", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
        locked->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
        Parts p{panel->gameObject()->AddComponent<engine::CanvasGroup>(), nullptr, locked, nullptr};
        p.button = AddButton(Box("B", *panel, {0.5f, 0.5f}, {0, 0}, {100, 100}));
        p.button->colors.fadeDuration = 0.0f;
        p.own = p.button->gameObject()->AddComponent<engine::CanvasGroup>();
        if (k.before) k.before(p);
        Frame();
        k.change(p);
        Frame();
        EXPECT_EQ(p.button->IsInteractable(), k.interactable);
        EXPECT_EQ(p.button->gameObject()->GetComponent<engine::Image>()->tint,
                  k.interactable ? p.button->colors.normalColor : p.button->colors.disabledColor);
    }
}

TEST_F(CanvasDrawingTest, ParticlesBurstWhenShownFallAndFade) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* rt = Box("Cash", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    rt->gameObject()->SetActive(false);
    auto* ps = rt->gameObject()->AddComponent<engine::UIParticleSystem>();
    ps->burstCount = 12;
    ps->direction = 90;
    ps->spread = 0;
    ps->speedMin = ps->speedMax = 300;
    ps->lifetimeMin = ps->lifetimeMax = 1.0f;
    ps->spinMin = ps->spinMax = 0;
    rt->gameObject()->SetActive(true);
    Frames(3);  // 0.3 s: up 300 x 0.3 - 900 x 0.3^2 / 2 (about)
    const auto& batches = engine::ScreenDrawList::Current().batches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 12u * 6u);
    float y = 0;
    for (int i = 0; i < 6; ++i) y += batches[0].vertices[static_cast<std::size_t>(i)].position.y / 6.0f;
    EXPECT_NEAR(y, 360 + 300 * 0.3f - 900 * 0.3f * 0.3f / 2, 15.0f);
    EXPECT_NEAR(batches[0].vertices[0].color.a, 0.7f, 0.01f);
    EXPECT_EQ(engine::EventSystem::RaycastTop({640, 360 + 60}), nullptr);
    Frames(8);
    EXPECT_FALSE(ps->isAlive());
    EXPECT_TRUE(engine::ScreenDrawList::Current().batches().empty());
}

TEST_F(CanvasDrawingTest, OverlayTextDrawsOverTheCanvasesForOneFrame) {
    SetScreen(320, 120);
    engine::Canvas* canvas = MakeCanvas("Canvas", 100);
    AddImage(Box("Cover", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {320, 120}), Color::Hex(0x3a3a3a));
    engine::ScreenTextStyle style;
    style.fontSize = 18;
    style.monospace = true;
    style.background = Color{0, 0, 0, 0.6f};
    engine::ScreenText::Label(engine::ScreenText::FromTopLeft(8, 8, 200, 26), "60 FPS  16.7 ms", style);
    Frame();
    testsupport::RasterImage img(320, 120, Color::Black());
    testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), img);
    if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) img.WritePng(std::string(dir) + "/ui-overlay.png");
    int bright = 0;
    for (int y = 86; y < 112; ++y)
        for (int x = 8; x < 208; ++x) bright += img.At(x, y).r > 0.9f ? 1 : 0;
    EXPECT_GT(bright, 80);
    // The box darkens the cover; outside it the cover shows.
    EXPECT_LT(img.At(204, 90).r, 0.12f);
    EXPECT_NEAR(img.At(300, 20).r, Color::Hex(0x3a3a3a).r, 0.01f);
    Frame();
    testsupport::RasterImage next(320, 120, Color::Black());
    testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), next);
    EXPECT_NEAR(next.At(204, 90).r, Color::Hex(0x3a3a3a).r, 0.01f);
}

// A headless run's frames are drawn by nobody: they build no draw lists, and the labels asked
// for in them are not drawn later; layout and presses go on as in drawn frames.
TEST_F(CanvasDrawingTest, FramesNobodyDrawsBuildNothingButKeepLayoutAndPresses) {
    engine::Canvas* canvas = MakeCanvas("Canvas", 0);
    Tagged(canvas->transform(), 0.4f);
    int clicks = 0;
    engine::RectTransform* button = Box("Button", canvas->transform(), {0, 0}, {100, 100}, {80, 80});
    AddButton(button, &clicks);
    engine::HeadlessDriver headless;

    engine::ScreenText::Label(engine::ScreenText::FromTopLeft(0, 0, 200, 30), "not drawn");
    SetScreen(640, 360);
    headless.RunFrame();
    EXPECT_TRUE(engine::ScreenDrawList::Current().batches().empty());
    EXPECT_EQ(canvas->rectTransform()->rect().size(), (engine::Vector2{640, 360}));

    engine::Input::QueueTouch(0, engine::Input::PointerAction::Down, {100, 100});
    headless.RunFrame();
    engine::Input::QueueTouch(0, engine::Input::PointerAction::Up, {100, 100});
    headless.RunFrame();
    EXPECT_EQ(clicks, 1);

    // The next drawn frame draws the canvas only, as the one after it does: no label.
    const auto vertices = [] {
        std::size_t n = 0;
        for (const auto& b : engine::ScreenDrawList::Current().batches()) n += b.vertices.size();
        return n;
    };
    Frame();
    const std::size_t first = vertices();
    EXPECT_EQ(DrawnReds().front(), 0.4f);
    Frame();
    EXPECT_EQ(vertices(), first);
}

}  // namespace
