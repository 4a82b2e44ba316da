/*
 * Checks scripted input in two stages: parsing, where a bad script is refused with a message
 * naming its line, and playback, where each event must show up in Input on one particular frame.
 * Parsing needs no frames. Playback hands the parsed script to InputScript::Play, steps the
 * headless driver by hand to compare Input with a table, then lets a driver object run on until
 * the script's quit event stops it.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::InputScript;
using engine::KeyCode;

class InputScriptTest : public testsupport::EngineFixture {};

TEST_F(InputScriptTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;  // the start of the message
    };
    const Case cases[] = {
        {"0.1 key down W\nsoon key down W", "line 2: an event starts with its time"},
        {"-1 key down W", "line 1: an event starts with its time"},
        {"nan key down W", "line 1: an event starts with its time"},
        {"# a comment\n\n0.5", "line 3: the time is not followed by an event"},
        {"0.5 jump", "line 1: unknown event 'jump'"},
        {"0.5 key press W", "line 1: 'key' takes down or up"},
        {"0.5 key down Hyper", "line 1: unknown key 'Hyper'"},
        {"0.5 key down", "line 1: 'key' takes down/up and a key name"},
        {"0.5 axis Horizontal 2", "line 1: an axis value is a number from -1 to 1"},
        {"0.5 axis Horizontal", "line 1: 'axis' takes a name and a value"},
        {"0.5 pointer down 10", "line 1: 'pointer' takes down/move/up and x y"},
        {"0.5 pointer down ten 10", "line 1: the position must be two numbers"},
        {"0.5 touch 1.5 down 1 1", "line 1: a finger id is a whole number"},
        {"0.5 controller maybe", "line 1: 'controller' takes connected or disconnected"},
        {"0.5 quit now", "line 1: 'quit' takes nothing"},
        // Named axes are the ones a game controller feeds, as keys are the ones there are.
        {"0.5 axis Throttle 1", "line 1: unknown axis 'Throttle'; the axes are Horizontal, Vertical, RightHorizontal"},
        {"0.5 axis horizontal 1", "line 1: unknown axis 'horizontal'"},
        // What the script holds reaches the message escaped, whatever its bytes.
        {"0.5 key down \x1b[2J\x9b\xe2\x80\xae", "line 1: unknown key '\\x1b[2J\\x9b\\xe2\\x80\\xae'"},
        {"0.5 \x1b]0;t\x07 down W", "line 1: unknown event '\\x1b]0;t\\x07'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error).has_value());
        // rfind with position 0 can match only at the start, so this is a prefix test: a row may
        // leave out the end of a long message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string error;
    // The second line has 1002 characters and is all comment, so the length limit counts comment
    // text too.
    EXPECT_FALSE(InputScript::Parse("0.1 key down W\n# " + std::string(InputScript::kMaxLineLength, '#'), error));
    EXPECT_EQ(error, "line 2: longer than 1000 characters");
    // "0.1 key down W #" is 16 characters, so the padding brings the line to exactly 1000, the
    // longest accepted. The newline that follows is not counted.
    const std::string longest = "0.1 key down W #" + std::string(InputScript::kMaxLineLength - 16, '#');
    EXPECT_TRUE(InputScript::Parse(longest + "\n0.2 key up W", error).has_value()) << error;
    error.clear();
    const auto ok = InputScript::Parse("  # nothing but comments\n0.2 key up W # trailing\r\n0.1 key down W\n", error);
    ASSERT_TRUE(ok.has_value()) << error;
    ASSERT_EQ(ok->events().size(), 2u);
    EXPECT_EQ(ok->events()[0].line, 3);  // sorted by time, each keeping its line
}

TEST_F(InputScriptTest, EventsLandOnTheFirstFrameThatReachesTheirTime) {
    std::string error;
    auto script = InputScript::Parse(
        "0.05 key down W\n"
        "0.10 key up W\n"
        "0.10 axis Horizontal -0.5\n"
        "0.12 pointer down 300 200\n"
        "0.16 pointer move 310 200\n"
        "0.20 pointer up 310 200\n"
        "0.20 button Fire down\n"
        "0.30 quit\n",
        error);
    ASSERT_TRUE(script.has_value()) << error;
    InputScript::Play(std::move(*script));
    // Frames of 0.02 s: frame n starts at n × 0.02 s.
    struct Expect {
        // Frames are counted from the call to Play, and rows must be in rising order because the
        // loop below only steps forward.
        int frame;
        bool keyDown, key, keyUp;
        float axis;
        int touches;
        engine::TouchPhase phase;
    };
    // At 0.12 the pointer goes down, which is frame 6. Nothing happens at 0.14, so frame 7 reads
    // Stationary, and the move at 0.16 shows on frame 8.
    const Expect frames[] = {
        {2, false, false, false, 0.0f, 0, {}},
        {3, true, true, false, 0.0f, 0, {}},   // 0.06 reached 0.05
        {4, false, true, false, 0.0f, 0, {}},
        {5, false, false, true, -0.5f, 0, {}},  // 0.10 exactly
        {6, false, false, false, -0.5f, 1, engine::TouchPhase::Began},
        {7, false, false, false, -0.5f, 1, engine::TouchPhase::Stationary},
        {8, false, false, false, -0.5f, 1, engine::TouchPhase::Moved},
        {10, false, false, false, -0.5f, 1, engine::TouchPhase::Ended},
    };
    int frame = 0;
    for (const Expect& e : frames) {
        // Frames without a row are still stepped: frame 9 runs unchecked between the rows for 8
        // and 10.
        while (frame < e.frame) {
            engine::HeadlessDriver::Step(0.02f);
            ++frame;
        }
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(Input::GetKeyDown(KeyCode::W), e.keyDown);
        EXPECT_EQ(Input::GetKey(KeyCode::W), e.key);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::W), e.keyUp);
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), e.axis);
        ASSERT_EQ(Input::touchCount(), e.touches);
        if (e.touches > 0) {
            EXPECT_EQ(Input::GetTouch(0).phase, e.phase);
        }
    }
    // The loop stopped on frame 10, at 0.20 s, where the button press and the pointer's end both
    // land, so both can still be read here.
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{310, 200}));
    EXPECT_FALSE(engine::Application::quitRequested());
    // The driver takes over after the ten hand-made steps with the same frame length, so the
    // script's clock goes on from 0.20 s.
    engine::HeadlessDriver driver(0.02f);
    EXPECT_EQ(driver.Run(100), 5);  // frames 11-15; quit at 0.30 stops the driver after frame 15
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
