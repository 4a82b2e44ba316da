// Ride input scripts: the engine's events plus presses of on-screen controls by name.
#include "game/scenes/RideControlScript.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "support/UiFixture.h"

namespace game {
namespace {

class RideControlScriptTest : public testsupport::UiFixture {};

TEST_F(RideControlScriptTest, MalformedLinesOfEitherKindAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;  // the start of the message
    };
    const Case cases[] = {
        {"0.5 control press Horn", "line 1: 'control' takes down or up, not 'press'"},
        {"0.5 control down", "line 1: 'control' takes down/up and the name of an on-screen control"},
        {"0.5 control down Horn now", "line 1: 'control' takes down/up"},
        {"soon control down Horn", "line 1: an event starts with its time"},
        {"-2 control down Horn", "line 1: an event starts with its time"},
        {"0.1 key down W\n\n0.5 control up", "line 3: 'control' takes down/up"},
        // The engine's own lines keep their numbers around the control lines.
        {"0.1 control down Horn\n0.2 control up Horn # tap\n0.3 jump", "line 3: unknown event 'jump'"},
        // What the script holds reaches the message escaped, and no line is read without a bound.
        {"0.5 control pr\x1b[2Jess Horn", "line 1: 'control' takes down or up, not 'pr\\x1b[2Jess'"},
        {"0\x07.5 control down Horn", "line 1: an event starts with its time in seconds (0 or more), not '0\\x07.5'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(RideControlScript::Parse(c.text, error).has_value());
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(RideControlScript::Parse("0.1 key down W\n0.2 control down " + std::string(2000, 'H'), error));
    EXPECT_EQ(error, "line 2: longer than 1000 characters");
}

TEST_F(RideControlScriptTest, ControlAndEngineEventsKeepTheirLinesAndPlayInTimeOrder) {
    std::string error;
    const auto script = RideControlScript::Parse(
        "# hold the throttle, tap the horn\n"
        "1.0 control up Throttle\n"
        "0.2 control down Throttle\n"
        "0.5 key down W\n"
        "  0.4   control  down  Horn  # with spaces\n",
        error);
    ASSERT_TRUE(script.has_value()) << error;
    const auto& controls = script->controlEvents();
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].control, "Throttle");
    EXPECT_TRUE(controls[0].down);
    EXPECT_EQ(controls[0].line, 3);
    EXPECT_EQ(controls[1].control, "Horn");
    EXPECT_EQ(controls[1].line, 5);
    EXPECT_FALSE(controls[2].down);
    ASSERT_EQ(script->inputEvents().events().size(), 1u);
    EXPECT_EQ(script->inputEvents().events()[0].line, 4);
}

TEST_F(RideControlScriptTest, ControlsArePressedWhereTheyAreEachWithAFingerOfItsOwn) {
    engine::Canvas* canvas = MakeCanvas();
    int throttleClicks = 0;
    int hornClicks = 0;
    AddButton(Box("Throttle", canvas->transform(), {1, 0}, {-120, 120}, {160, 160}), &throttleClicks);
    AddButton(Box("Horn", canvas->transform(), {0, 0}, {120, 120}, {100, 100}), &hornClicks);
    std::string error;
    auto script = RideControlScript::Parse(
        "0.1 control down Throttle\n"
        "0.3 control down Horn\n"
        "0.3 control down Nowhere\n"
        "0.5 control up Horn\n"
        "0.9 control up Throttle\n",
        error);
    ASSERT_TRUE(script.has_value()) << error;
    Frame();  // the canvas is laid out
    RideControlScript::Play(std::move(*script));

    Frames(4);  // to 0.4 s: both held, each by its own finger
    const engine::PointerEventData* throttle = engine::EventSystem::Pointer(RideControlScript::kFirstFingerId);
    const engine::PointerEventData* horn = engine::EventSystem::Pointer(RideControlScript::kFirstFingerId + 1);
    ASSERT_NE(throttle, nullptr);
    ASSERT_NE(horn, nullptr);
    // The throttle's centre: 120 px in from the right edge of the 1280-pixel screen.
    EXPECT_NEAR(throttle->pressPosition.x, 1160.0f, 0.5f);
    EXPECT_NEAR(throttle->pressPosition.y, 120.0f, 0.5f);
    EXPECT_EQ(throttleClicks + hornClicks, 0);

    Frames(6);  // to 1.0 s: both released over themselves
    EXPECT_EQ(hornClicks, 1);
    EXPECT_EQ(throttleClicks, 1);
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

}  // namespace
}  // namespace game
