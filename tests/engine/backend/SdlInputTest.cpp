// SDL's events as the desktop window delivers them, through to what game code reads.
#include "engine/backend/SdlInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::SdlInput;
using engine::TouchPhase;

// Starts from a zeroed event, so fields a test does not set hold no stray values.
SDL_Event Key(SDL_Keycode key, bool down, int repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}

// Positions are in window units from the top left, as SDL reports them.
SDL_Event MouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

class SdlInputTest : public testsupport::EngineFixture {
protected:
    // Handled events show in Input once a frame has run, so the tests handle first, then call
    // this, then read.
    void Frame() { engine::Engine::Frame(1.0f / 60.0f); }
    SdlInput input;
};

TEST_F(SdlInputTest, KeysAreDownForOneFrameHeldBetweenAndUpForOneFrame) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    const Case cases[] = {{SDLK_w, KeyCode::W},         {SDLK_SPACE, KeyCode::Space},   {SDLK_UP, KeyCode::UpArrow},
                          {SDLK_F5, KeyCode::F5},       {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_7, KeyCode::Alpha7},
                          {SDLK_ESCAPE, KeyCode::Back}};  // Escape also presses the back key
    // Each row ends with its key released and the release frame over, so nothing carries into the
    // next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        input.Handle(Key(c.sdl, true));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        input.Handle(Key(c.sdl, true, 1));  // the keyboard's repeat is no new press
        Frame();
        EXPECT_FALSE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        input.Handle(Key(c.sdl, false));
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.key));
        EXPECT_FALSE(Input::GetKey(c.key));
        Frame();
        EXPECT_FALSE(Input::GetKeyUp(c.key));
    }
}

TEST_F(SdlInputTest, TheLeftMouseButtonIsOneTouchInDrawablePixelsFromTheBottomLeft) {
    // A high-density window: 200x100 window units, 400x200 pixels.
    input.SetWindowSize(200, 100, 400, 200);
    // Twice as many pixels as units: x is 50 * 2 = 100, and y, counted from the bottom, is 200 -
    // 25 * 2 = 150.
    input.Handle(MouseButton(true, 50, 25));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{100, 150}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    struct Step {
        std::vector<SDL_Event> events;
        TouchPhase phase;
        engine::Vector2 position;
    };
    // One frame per row. The first has no events and shows that Began lasts a single frame; the
    // last moves and releases in one event, so the touch must end at the release point, (140,
    // 100).
    const Step steps[] = {
        {{}, TouchPhase::Stationary, {100, 150}},
        {{MouseMove(60, 25)}, TouchPhase::Moved, {120, 150}},
        {{}, TouchPhase::Stationary, {120, 150}},
        {{MouseButton(false, 70, 50)}, TouchPhase::Ended, {140, 100}},
    };
    for (const Step& s : steps) {
        for (const SDL_Event& e : s.events) input.Handle(e);
        Frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, s.phase);
        EXPECT_EQ(Input::GetTouch(0).position, s.position);
    }
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The ended touch is reported for one frame and then gone.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Moving without the button moves the mouse, not a touch.
    input.Handle(MouseMove(10, 10));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{20, 180}));
}

TEST_F(SdlInputTest, WheelNotchesReachTheGameTheWayTheWheelTurned) {
    struct Case {
        int x, y;
        Uint32 direction;
        engine::Vector2 expected;
    };
    const Case cases[] = {{0, 1, SDL_MOUSEWHEEL_NORMAL, {0, 1}},
                          {0, -2, SDL_MOUSEWHEEL_NORMAL, {0, -2}},
                          {1, 0, SDL_MOUSEWHEEL_NORMAL, {1, 0}},
                          {0, -1, SDL_MOUSEWHEEL_FLIPPED, {0, 1}}};
    // Each frame reports its own notches: after +1, the row with -2 must read -2 and not the sum.
    // A flipped wheel has its sign turned back, so -1 reads as +1.
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = c.x;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        EXPECT_TRUE(input.Handle(e));
        Frame();
        EXPECT_EQ(Input::mouseScrollDelta(), c.expected);
    }
}

// A controller that SDL itself pretends is plugged in.
class VirtualController {
public:
    // Attaching gives a device index, or a negative number on failure. Failing there or on opening
    // leaves the handle null, which ok() reports.
    VirtualController() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // Sets one low bit for each axis, so all are declared present: six axes give 63.
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
        desc.name = "Test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualController() { Unplug(); }
    bool ok() const { return joystick_ != nullptr; }
    // SDL applies the new value when it next updates its joysticks, which polling for events does,
    // so a test has to pump before it reads the axis.
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    void SetButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    // Safe to call twice: the handle is cleared the first time, so the destructor does nothing
    // after a test has unplugged the pad itself.
    void Unplug() {
        if (joystick_ == nullptr) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class ControllerTest : public SdlInputTest {
protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        // An assertion, as without the subsystem no controller event would ever arrive.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        // The controllers are closed while their subsystem still runs, and the base fixture goes
        // last, the reverse of SetUp.
        input.controllers().CloseAll();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SdlInputTest::TearDown();
    }
    // What a window's event loop does each frame.
    void PumpAndFrame() {
        // Drains the whole queue before the frame, so everything that has happened since the last
        // call counts in this one.
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) input.Handle(e);
        Frame();
    }
};

TEST_F(ControllerTest, AControllerPluggedInMidRunFeedsTheNamedAxesAndButtons) {
    for (int i = 0; i < 3; ++i) PumpAndFrame();
    EXPECT_FALSE(Input::controllerConnected());

    VirtualController pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    // Plugging in arrives as an event, so the pad is unknown to the input until this pump.
    PumpAndFrame();
    EXPECT_TRUE(Input::controllerConnected());
    EXPECT_EQ(input.controllers().count(), 1);

    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 raw;
        const char* name;
        float expected;
    };
    // Raw values run from -32768 to 32767 and must end at exactly -1 and 1. 3000 is about 0.09 of
    // the way and reads as zero. SDL counts a stick pushed up as negative, so Vertical turns the
    // sign.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, "Horizontal", 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, "Horizontal", -1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 3000, "Horizontal", 0.0f},  // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTY, -32767, "Vertical", 1.0f},  // pushed up reads +1
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "RightTrigger", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::to_string(c.raw));
        pad.SetAxis(c.axis, c.raw);
        PumpAndFrame();
        EXPECT_NEAR(Input::GetAxis(c.name), c.expected, 1e-3f);
    }
    // About 0.61 of full travel, well outside the dead zone, so the zero read after unplugging
    // comes from the pad's removal.
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    PumpAndFrame();
    EXPECT_TRUE(Input::GetButtonDown("A"));
    PumpAndFrame();
    EXPECT_TRUE(Input::GetButton("A"));
    EXPECT_FALSE(Input::GetButtonDown("A"));

    // Unplugged while held: it lets go of everything.
    pad.Unplug();
    // The removal event is handled here, and the held button must report its release in this same
    // frame.
    PumpAndFrame();
    EXPECT_FALSE(Input::controllerConnected());
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetButtonUp("A"));
}

}  // namespace
