#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectMask2D.h"
#include "support/UiFixture.h"

namespace {

using engine::Input;
using engine::ScrollRect;
using engine::Vector2;
using Action = engine::Input::PointerAction;

constexpr float kDt = 1.0f / 60.0f;

// A vertical list: a viewport of 400 x 300 centred on (640, 360), masked, and a content
// 2000 units tall pinned to its top, as wide as it.
class ScrollRectTest : public testsupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas* canvas = MakeCanvas();
        engine::RectTransform* view = Box("Viewport", canvas->transform(), {0, 0}, {640, 360}, {400, 300});
        AddImage(view, engine::Color{1, 1, 1, 0.1f});
        view->gameObject()->AddComponent<engine::RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = engine::RectTransform::Create("Content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        Step();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Frame(kDt);
    }
    static void Frame(float dt) { engine::HeadlessDriver::Step(dt); }
    float Y() const { return content->anchoredPosition().y; }
    // Presses at y, moves `by` in `frames` even steps (one a frame) and, when asked, lets go.
    void Drag(float from, float by, int frames, bool release = true) {
        Input::QueueTouch(0, Action::Down, {640, from});
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::QueueTouch(0, Action::Move, {640, from + by * static_cast<float>(i) / static_cast<float>(frames)});
            Step();
        }
        if (!release) return;
        Input::QueueTouch(0, Action::Up, {640, from + by});
        Step();
    }

    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentByThePointersMovementAlongItsAxis) {
    scroll->inertia = false;
    Drag(300, 120, 4, false);
    EXPECT_FLOAT_EQ(Y(), 120.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    // Sideways movement is not taken by a vertical list.
    Input::QueueTouch(0, Action::Move, {700, 440});
    Step();
    EXPECT_FLOAT_EQ(Y(), 140.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    Input::QueueTouch(0, Action::Up, {700, 440});
    Step(30);
    EXPECT_FLOAT_EQ(Y(), 140.0f) << "without inertia it stays where it was let go";
}

TEST_F(ScrollRectTest, LetGoWhileMovingItGlidesOnAndSlowsToAStop) {
    Drag(220, 240, 8);  // 30 units a frame: 1800 a second
    const float released = Y();
    EXPECT_GT(scroll->velocity().y, 900.0f);
    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 60; ++i) {
        Step();
        steps.push_back(Y() - last);
        last = Y();
    }
    EXPECT_GT(Y(), released + 200.0f) << "it went on";
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-3f) << "frame " << i;
    EXPECT_LT(steps.back(), steps.front() * 0.3f) << "and slowed";
    Step(600);
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0})) << "to a stop";
    EXPECT_LE(Y(), 1700.0f) << "within the content";
}

TEST_F(ScrollRectTest, PastAnEdgeItStretchesWhileHeldAndSpringsBackWhenLetGo) {
    // Pulled down by 150 from the top: the content follows, with resistance.
    Drag(300, -150, 5, false);
    EXPECT_LT(Y(), -20.0f);
    EXPECT_GT(Y(), -150.0f * 0.75f);
    Input::QueueTouch(0, Action::Up, {640, 150});
    Step();
    Step(60);  // a second
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    // The bottom edge likewise: pushed up past the end (1700), it comes back to it.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Step();
    EXPECT_NEAR(Y(), 1700.0f, 1e-3f);
    Drag(220, 200, 5, false);
    EXPECT_GT(Y(), 1720.0f);
    Input::QueueTouch(0, Action::Up, {640, 420});
    Step(61);
    EXPECT_NEAR(Y(), 1700.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(300, -150, 5, false);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    Input::QueueTouch(0, Action::Up, {640, 150});
    Step();
    // A glide into the far end stops there too.
    scroll->SetVelocity({0, 10000});
    Step(600);
    EXPECT_FLOAT_EQ(Y(), 1700.0f);
}

TEST_F(ScrollRectTest, DisabledItNeitherTakesPointersNorMoves) {
    Drag(220, 240, 8);  // gliding
    const float gliding = Y();
    scroll->SetEnabled(false);
    Step(30);
    EXPECT_EQ(Y(), gliding) << "the glide stops";
    Drag(300, 120, 4);
    Input::QueueMouseMove({640, 360});
    Input::QueueMouseScroll({0, -3});
    Step(30);
    EXPECT_EQ(Y(), gliding) << "drags and the wheel do nothing";
    scroll->SetEnabled(true);
    Step(30);
    EXPECT_EQ(Y(), gliding) << "enabled again, it is still";
}

TEST_F(ScrollRectTest, TheWheelScrollsByItsSensitivity) {
    Input::QueueMouseMove({640, 360});
    Input::QueueMouseScroll({0, -2});  // two notches towards the player: further down the list
    Step();
    EXPECT_FLOAT_EQ(Y(), 80.0f);
    Input::QueueMouseScroll({0, 1});
    Step();
    EXPECT_FLOAT_EQ(Y(), 40.0f);
    // Over nothing of the view the wheel goes elsewhere.
    Input::QueueMouseMove({100, 100});
    Input::QueueMouseScroll({0, -2});
    Step();
    EXPECT_FLOAT_EQ(Y(), 40.0f);
}

TEST_F(ScrollRectTest, ALinkedScrollbarFollowsTheViewAndDrivesIt) {
    engine::Canvas* canvas = engine::Canvas::Of(scroll->gameObject());
    engine::RectTransform* rt = Box("Bar", canvas->transform(), {0, 0}, {860, 360}, {20, 300});
    AddImage(rt);
    auto* bar = rt->gameObject()->AddComponent<engine::Scrollbar>();
    bar->direction = engine::Scrollbar::Direction::BottomToTop;
    engine::RectTransform* handle = engine::RectTransform::Create("Handle", rt);
    handle->StretchToParent();
    AddImage(handle);
    bar->handleRect = handle;
    scroll->verticalScrollbar = bar;
    std::vector<Vector2> heard;
    scroll->onValueChanged.AddListener([&heard](Vector2 p) { heard.push_back(p); });
    Step();
    // The top of the list shows: the bar stands at 1 with a handle of 300 / 2000 of it.
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->size(), 0.15f);
    scroll->inertia = false;
    Drag(220, 340, 4);
    EXPECT_NEAR(bar->value(), 0.8f, 1e-4f);  // (1700 - 340) / 1700
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0.8f, 1e-4f);
    // The bar leads: set, and dragged by its handle.
    bar->SetValue(0.5f);
    EXPECT_NEAR(Y(), 850.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    Step();
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    // The handle (45 units high) stands over y 337.5..382.5: dragged down past the bar's end,
    // it brings the bottom of the list into view.
    Input::QueueTouch(0, Action::Down, {860, 360});
    Step();
    Input::QueueTouch(0, Action::Move, {860, 300});
    Step();
    Input::QueueTouch(0, Action::Move, {860, 100});
    Step();
    Input::QueueTouch(0, Action::Up, {860, 100});
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_NEAR(Y(), 1700.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ItScrollsOnRealTimeWhileTheGameIsPaused) {
    engine::Time::timeScale = 0.0f;
    Drag(220, 240, 8);
    const float released = Y();
    Step(10);
    EXPECT_GT(Y(), released + 50.0f);
}

}  // namespace
