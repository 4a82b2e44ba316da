// The input state from each control scheme: steering, the pedals in both throttle modes, the
// first countdown, the finish, and a connected controller.
#include "game/ride/input/GameInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/resources/RideTexts.h"
#include "game/ride/input/SteeringWheel.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/GameSettings.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using engine::Input;
using testsupport::BikeRig;

// Gives the name a gamepad control goes by in the ride: the RideTexts constant with the shared
// suffix appended. The tests use it both to queue an input and to read one back, so the two sides
// always agree on the spelling.
std::string Gamepad(const char* name) { return std::string(name) + RideTexts::kGamepadSuffix; }

class GameInputTest : public testsupport::BikeFixture {
protected:
    // Fetched anew at each call instead of being kept in a member, because the table tests reset
    // the game state in mid-test and a reference taken before a reset must not be used after it.
    GameInput& input() { return *GameInput::GetInstance(); }
    // Long enough for the steering and its smoothing to settle.
    static void Settle() { BikeRig::StepSeconds(1.0f); }
};

// One row of the steering table. The scheme is set and one frame run before act is called; then a
// second of riding passes and the tilt is compared with the expected one, where -1 is full left
// and 1 is full right.
struct SteerCase {
    const char* name;
    ControlScheme scheme;
    std::function<void(GameInput&)> act;
    float tilt;
};

// Sensitivity 0.5 gives the gain 0.5 x 4 + 3 = 5.
const SteerCase kSteering[] = {
    {"arrows: left held", ControlScheme::Buttons, [](GameInput& in) { in.PressLeftControl(); }, -1.0f},
    {"arrows: right held", ControlScheme::Buttons, [](GameInput& in) { in.PressRightControl(); }, 1.0f},
    {"arrows: both held centre the steering", ControlScheme::Buttons,
     [](GameInput& in) {
         // Both arrows are pressed and neither is let go, so they cancel out and the result is 0,
         // not the side pressed last.
         in.PressLeftControl();
         in.PressRightControl();
     },
     0.0f},
    {"tilt: 0.1 g to the right", ControlScheme::Tilt, [](GameInput&) { Input::QueueAcceleration({0.1f, 0.0f, -1.0f}); },
     0.5f},
    {"tilt: 0.5 g is past full lock", ControlScheme::Tilt, [](GameInput&) { Input::QueueAcceleration({0.5f, 0.0f, -1.0f}); },
     1.0f},
    {"tilt: the calibration is taken off", ControlScheme::Tilt,
     [](GameInput&) {
         // The calibration is subtracted before the gain is applied: (-0.02 - 0.1) x 5 = -0.6.
         // Without it the result would be -0.02 x 5 = -0.1.
         ControlSettings::tiltCalibration = 0.1f;
         Input::QueueAcceleration({-0.02f, 0.0f, -1.0f});
     },
     -0.6f},
    {"tilt: full sensitivity", ControlScheme::Tilt,
     [](GameInput&) {
         // With sensitivity 1 the gain is 1 x 4 + 3 = 7, so the same 0.1 g that gives 0.5 at half
         // sensitivity gives 0.7 here.
         ControlSettings::steeringSensitivity = 1.0f;
         Input::QueueAcceleration({0.1f, 0.0f, -1.0f});
     },
     0.7f},
    {"gamepad: the first axis is taken raw", ControlScheme::Gamepad,
     [](GameInput&) { Input::QueueAxis(Gamepad(RideTexts::kSteerAxis), -0.45f); }, -0.45f},
    {"gamepad: 0.1 on the first axis is not past it; the fine axis is scaled", ControlScheme::Gamepad,
     [](GameInput&) {
         // A first axis at exactly 0.1 does not count, so the fine axis decides: 0.4 x 0.875 =
         // 0.35. The -0.45 of the row above is beyond that limit and goes through unscaled.
         Input::QueueAxis(Gamepad(RideTexts::kSteerAxis), 0.1f);
         Input::QueueAxis(Gamepad(RideTexts::kFineSteerAxis), 0.4f);
     },
     0.35f},
    {"gamepad: the fine axis at full travel", ControlScheme::Gamepad,
     [](GameInput&) { Input::QueueAxis(Gamepad(RideTexts::kFineSteerAxis), -1.0f); }, -0.875f},
    {"arrows with the steering inverted: the same", ControlScheme::Buttons,
     [](GameInput& in) {
         // Inversion must not reach the arrows: the right arrow still ends at 1, not at -1.
         ControlSettings::steeringInversion = SteeringInversion::Invert;
         in.PressRightControl();
     },
     1.0f},
};

TEST_F(GameInputTest, EachSchemeTurnsItsInputIntoTheTilt) {
    for (const SteerCase& c : kSteering) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp once before the test body, but each row needs a fresh world, so the
        // reset and SetUp are repeated here. The scheme has to be set after them, or the reset
        // would undo it.
        testsupport::ResetEngineAndGameState();
        BikeFixture::SetUp();
        ControlSettings::controlScheme = c.scheme;
        GameInput& in = input();
        BikeRig::Step();
        c.act(in);
        // The steering is smoothed, so a single frame would show only part of the way. After a
        // second what remains is within the 1e-3 allowed below.
        Settle();
        EXPECT_NEAR(in.tilt, c.tilt, 1e-3f);
    }
}

TEST_F(GameInputTest, ArrowsTurnTheSteeringAtSixPerSecondAndLetItReturn) {
    ControlSettings::controlScheme = ControlScheme::Buttons;
    input().tiltSmoothing = 1e6f;  // follow at once, to see the arrows' own rate
    BikeRig::Step();
    input().PressRightControl();
    BikeRig::StepSeconds(0.1f);
    // Six per second for 0.1 s gives 0.6. After the release the same rate takes off 6 x 0.05 =
    // 0.3, which leaves the 0.3 expected next.
    EXPECT_NEAR(input().tilt, 0.6f, 0.02f);
    input().ReleaseRightControl();
    BikeRig::StepSeconds(0.05f);
    EXPECT_NEAR(input().tilt, 0.3f, 0.02f);
    // At this rate 0.2 s could take off 1.2, four times what is left, so a return that did not
    // stop at the centre would show as a negative tilt.
    BikeRig::StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(input().tilt, 0.0f) << "back to the centre without passing it";
}

TEST_F(GameInputTest, TheHandlebarSchemeTakesTheHandlebarsOutput) {
    ControlSettings::controlScheme = ControlScheme::Handlebar;
    engine::Object* bar = engine::Object::Create("Handlebar");
    auto* wheel = bar->AddComponent<SteeringWheel>();
    BikeRig::Step();
    // Marked as held by hand, with no pointer involved: a handlebar that is not held turns back to
    // the centre and would lose its -100 degrees during the second of settling.
    wheel->wheelHeld = true;
    wheel->wheelAngle = -100.0f;
    Settle();
    EXPECT_NEAR(input().tilt, -0.5f, 1e-3f) << "-100 of 200 degrees at output scale 1";
}

// One row of the pedal table. The scheme and the throttle mode are set before the first frame, act
// follows it, and gas and brake are the states expected one frame later.
struct PedalCase {
    const char* name;
    ControlScheme scheme;
    ThrottleMode throttle;
    std::function<void(GameInput&)> act;
    bool gas, brake;
};

const PedalCase kPedals[] = {
    {"auto throttle gives gas", ControlScheme::Buttons, ThrottleMode::Auto, [](GameInput&) {}, true, false},
    {"auto throttle: the brake lets go of the gas", ControlScheme::Buttons, ThrottleMode::Auto,
     [](GameInput& in) { in.PressBrakeControl(); }, false, true},
    {"auto throttle: the brake button does too", ControlScheme::Tilt, ThrottleMode::Auto,
     [](GameInput& in) { in.PressBrakeButton(); }, false, true},
    {"manual throttle: nothing held", ControlScheme::Buttons, ThrottleMode::Manual, [](GameInput&) {}, false, false},
    {"manual throttle: the throttle control", ControlScheme::Buttons, ThrottleMode::Manual,
     [](GameInput& in) { in.PressGasControl(); }, true, false},
    {"manual throttle: the gas button", ControlScheme::Handlebar, ThrottleMode::Manual,
     [](GameInput& in) { in.PressGasButton(); }, true, false},
    {"manual throttle: gas and brake together", ControlScheme::Buttons, ThrottleMode::Manual,
     [](GameInput& in) {
         // The brake cancels the gas only under automatic throttle. With manual throttle the two
         // are independent, so both are expected to be pressed.
         in.PressGasControl();
         in.PressBrakeControl();
     },
     true, true},
    {"gamepad, manual: the gas button", ControlScheme::Gamepad, ThrottleMode::Manual,
     [](GameInput&) { Input::QueueButton(Gamepad(RideTexts::kGasButton), true); }, true, false},
    {"gamepad, auto: the brake button", ControlScheme::Gamepad, ThrottleMode::Auto,
     [](GameInput&) { Input::QueueButton(Gamepad(RideTexts::kBrakeButton), true); }, false, true},
    {"gamepad ignores the on-screen pedals", ControlScheme::Gamepad, ThrottleMode::Manual,
     [](GameInput& in) { in.PressGasControl(); }, false, false},
};

TEST_F(GameInputTest, ThePedalsFollowTheThrottleModeAndTheScheme) {
    for (const PedalCase& c : kPedals) {
        SCOPED_TRACE(c.name);
        testsupport::ResetEngineAndGameState();
        BikeFixture::SetUp();
        ControlSettings::controlScheme = c.scheme;
        ControlSettings::throttleMode = c.throttle;
        GameInput& in = input();
        BikeRig::Step();
        c.act(in);
        // One frame is enough here, because the pedals are either on or off and are not smoothed
        // like the steering.
        BikeRig::Step();
        EXPECT_EQ(in.gasPressed, c.gas);
        EXPECT_EQ(in.brakePressed, c.brake);
    }
}

TEST_F(GameInputTest, DuringTheFirstCountdownNeitherPedalIsPressedAndAutoThrottleGoesAtItsEnd) {
    PlayManager* rules = PlayManager::GetInstance();
    BikeRig::Step();
    rules->isOnFirstCountdown = true;
    ControlSettings::throttleMode = ThrottleMode::Manual;
    input().PressGasControl();
    BikeRig::Step();
    EXPECT_FALSE(input().gasPressed) << "holding the throttle does nothing yet";
    ControlSettings::throttleMode = ThrottleMode::Auto;
    // The control is let go so that the gas seen at the end of the countdown can come only from
    // the automatic throttle, not from the earlier press.
    input().ReleaseGasControl();
    BikeRig::Step();
    EXPECT_FALSE(input().gasPressed);
    rules->isOnFirstCountdown = false;
    BikeRig::Step();
    EXPECT_TRUE(input().gasPressed) << "automatic throttle goes as the countdown ends";
}

TEST_F(GameInputTest, AfterTheFinishTheSteeringIsCentredAndThePedalsKeepTheirState) {
    ControlSettings::throttleMode = ThrottleMode::Manual;
    BikeRig::Step();
    input().PressRightControl();
    input().PressBrakeControl();
    Settle();
    ASSERT_TRUE(input().brakePressed);
    RideSettings::raceState = RaceState::Finished;
    // The brake is let go after the finish, while the right arrow stays pressed. A tilt of 0
    // therefore means that the finish overrides a held control, and brakePressed staying true
    // means that the release no longer changes the pedal.
    input().ReleaseBrakeControl();
    Settle();
    EXPECT_NEAR(input().tilt, 0.0f, 1e-3f);
    EXPECT_TRUE(input().brakePressed) << "kept as it was at the finish";
    EXPECT_TRUE(input().everBrakePressedInGame);
}

TEST_F(GameInputTest, AConnectedControllerRidesTheBikeWhateverTheScheme) {
    ControlSettings::controlScheme = ControlScheme::Buttons;
    ControlSettings::throttleMode = ThrottleMode::Manual;
    input();
    BikeRig::Step();
    EXPECT_FALSE(GameSettings::forceGamepadInput);

    // The scheme stays on Buttons throughout; the connection alone turns forceGamepadInput on. The
    // axes are queued under the controller's plain names, and the ride sees them under its own
    // suffixed ones.
    Input::QueueControllerConnected(true);
    Input::QueueAxis("Horizontal", 0.6f);
    Input::QueueAxis("RightTrigger", 0.9f);
    Settle();
    EXPECT_TRUE(GameSettings::forceGamepadInput);
    EXPECT_NEAR(input().tilt, 0.6f, 1e-3f) << "the left stick steers";
    EXPECT_TRUE(input().gasPressed) << "the right trigger is the gas";
    EXPECT_TRUE(Input::GetButton(Gamepad(RideTexts::kGasButton))) << "under the ride's own name";

    Input::QueueButton("Y", true);
    BikeRig::Step(2);
    EXPECT_TRUE(Input::GetButton(Gamepad(RideTexts::kHornButton))) << "Y is the horn for the ride flow";

    Input::QueueControllerConnected(false);
    // The stick and the trigger are put back to rest along with the disconnection, so the -1 below
    // can come only from the left arrow and no gas is left over from the trigger.
    Input::QueueAxis("Horizontal", 0.0f);
    Input::QueueAxis("RightTrigger", 0.0f);
    input().PressLeftControl();
    Settle();
    EXPECT_FALSE(GameSettings::forceGamepadInput);
    EXPECT_NEAR(input().tilt, -1.0f, 1e-3f) << "back to the on-screen arrows";
    EXPECT_FALSE(input().gasPressed);
}

}  // namespace
}  // namespace game
