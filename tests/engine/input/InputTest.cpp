// What the garage's touch hub reads: fingers apart from the mouse, several fingers at once,
// the mouse by its buttons, the wheel, and the screen's size.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/ScreenDrawList.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using Action = engine::Input::PointerAction;

class InputTest : public testsupport::EngineFixture {
protected:
    static void Frame() { engine::Engine::Frame(1.0f / 60.0f); }
};

TEST_F(InputTest, TheMouseReadsByItsButtonsAndIsNoFinger) {
    Input::QueueMouseMove({300, 200});
    Input::QueueMouseButton(0, true);
    Frame();
    // The left button is touch 0 for code that reads touches, and no finger for code that
    // reads the mouse by its buttons.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    EXPECT_TRUE(Input::fingers().empty());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::QueueMouseMove({340, 210});
    Input::QueueMouseButton(1, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), (Vector2{340, 210}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::QueueMouseButton(0, false);
    Input::QueueMouseButton(1, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::fingers().empty());
}

TEST_F(InputTest, SeveralFingersAtOnceEachKeepTheirOwnPhaseAndPlace) {
    Input::QueueTouch(3, Action::Down, {100, 100});
    Input::QueueTouch(7, Action::Down, {500, 300});
    Frame();
    ASSERT_EQ(Input::fingers().size(), 2u);
    EXPECT_EQ(Input::fingers()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::fingers()[1].phase, TouchPhase::Began);
    Input::QueueTouch(7, Action::Move, {520, 310});
    Input::QueueMouseButton(0, true);  // the mouse joins as touch 0, still no finger
    Frame();
    const auto fingers = Input::fingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(fingers[0].fingerId, 3);
    EXPECT_EQ(fingers[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(fingers[1].fingerId, 7);
    EXPECT_EQ(fingers[1].phase, TouchPhase::Moved);
    EXPECT_EQ(fingers[1].deltaPosition, (Vector2{20, 10}));
    Input::QueueTouch(3, Action::Up, {100, 100});
    Frame();
    EXPECT_EQ(Input::fingers()[0].phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::fingers().size(), 1u);
    EXPECT_EQ(Input::fingers()[0].fingerId, 7);
}

TEST_F(InputTest, WheelNotchesAddUpInTheirFrameOnly) {
    Input::QueueMouseScroll({0, 1});
    Input::QueueMouseScroll({0.5f, 2});
    Input::QueueMouseScroll({std::nanf(""), 9});  // a broken reading is dropped
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.5f, 3}));
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(InputTest, TheScreenIsTheDrawListsSize) {
    engine::ScreenDrawList::screenWidth = 1920;
    engine::ScreenDrawList::screenHeight = 1080;
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
    EXPECT_EQ(engine::Screen::size(), (Vector2{1920, 1080}));
    engine::ScreenDrawList::screenWidth = 0;  // never less than a pixel
    EXPECT_EQ(engine::Screen::width(), 1);
    engine::ScreenDrawList::screenWidth = 1280;
    engine::ScreenDrawList::screenHeight = 720;
}

}  // namespace
