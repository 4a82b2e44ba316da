/*
 * Merges the control schemes into one tilt and two pedal flags once per frame. Update first picks
 * the steering source, then the pedals, then lets the finish and the first countdown override
 * them, and smooths the tilt last. On-screen controls only set held flags between updates, while
 * the handlebar writes the tilt directly and so has to run before this Update.
 */
#include "game/ride/input/GameInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

using engine::Input;
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

// The on-screen arrows turn the steering this fast, and let it return as fast.
constexpr float kArrowSteerPerSecond = 6.0f;
// The first gamepad axis is taken raw once it is past this.
constexpr float kRawAxisThreshold = 0.1f;

// Sensitivity 0 gives a gain of 3 and sensitivity 1 a gain of 7, so even the lowest setting still
// steers. With 7, a tilt offset of about 0.14 already reaches full lock.
float SteeringGain() { return ControlSettings::steeringSensitivity * 4.0f + 3.0f; }

}  // namespace

// Button and control have separate held flags, so releasing one does not let go of a brake still
// held by the other. The ever-pressed flag is not cleared by a release.
void GameInput::PressBrakeButton() {
    everBrakePressedInGame = true;
    brakeButtonHeld = true;
}
void GameInput::ReleaseBrakeButton() { brakeButtonHeld = false; }
void GameInput::PressBrakeControl() {
    everBrakePressedInGame = true;
    brakeControlHeld = true;
}
void GameInput::ReleaseBrakeControl() { brakeControlHeld = false; }
void GameInput::PressGasButton() { gasButtonHeld = true; }
void GameInput::ReleaseGasButton() { gasButtonHeld = false; }
void GameInput::PressGasControl() { gasControlHeld = true; }
void GameInput::ReleaseGasControl() { gasControlHeld = false; }
void GameInput::PressLeftControl() { leftControlHeld = true; }
void GameInput::ReleaseLeftControl() { leftControlHeld = false; }
void GameInput::PressRightControl() { rightControlHeld = true; }
void GameInput::ReleaseRightControl() { rightControlHeld = false; }

void GameInput::Awake() { MakeInputNames(); }

// The names are built once, from Awake, while Update hands the relay the current suffix. The
// suffix must therefore be final before Awake, or the names read here and those the relay writes
// would differ.
void GameInput::MakeInputNames() {
    steerAxisName_ = std::string(RideTexts::kSteerAxis) + gamepadSuffix;
    fineSteerAxisName_ = std::string(RideTexts::kFineSteerAxis) + gamepadSuffix;
    brakeButtonName_ = std::string(RideTexts::kBrakeButton) + gamepadSuffix;
    gasButtonName_ = std::string(RideTexts::kGasButton) + gamepadSuffix;
}

void GameInput::Start() {
    tilt = 0.0f;
    smoothedTilt = 0.0f;
    gasPressed = false;
    brakePressed = false;
    playManager_.value = engine::Object::FindFirstObjectOfType<PlayManager>();
}

void GameInput::Update() {
    const float dt = engine::Time::deltaTime;
    // A connected controller rides the bike whatever scheme the settings name.
    GameSettings::forceGamepadInput = Input::controllerConnected();
    // The relay runs even when another scheme is set, and what it queues is read with the next
    // frame's input.
    relay_.value.Relay(gamepadSuffix);
    const bool finished = RideSettings::raceState == RaceState::Finished;
    const bool gamepad = ControlSettings::controlScheme == ControlScheme::Gamepad || GameSettings::forceGamepadInput;

    if (gamepad) {
        ReadGamepadSteering();
    } else if (ControlSettings::controlScheme == ControlScheme::Buttons) {
        ReadArrowSteering(dt);
    } else if (ControlSettings::controlScheme == ControlScheme::Tilt) {
        tilt = Clamp((Input::acceleration().x - ControlSettings::tiltCalibration) * SteeringGain(), -1.0f, 1.0f);
    }
    // The handlebar scheme keeps the tilt the handlebar wrote this frame.

    if (finished) {
        // After the finish only the tilt is forced to zero; the pedal flags keep their last
        // values.
        tilt = 0.0f;
    } else if (gamepad) {
        brakePressed = Input::GetButton(brakeButtonName_);
        // Without manual throttle the gas is on whenever the brake is off, so the two pedals
        // exclude each other.
        gasPressed = ControlSettings::throttleMode == ThrottleMode::Manual ? Input::GetButton(gasButtonName_) : !brakePressed;
    } else {
        brakePressed = brakeButtonHeld || brakeControlHeld;
        gasPressed = ControlSettings::throttleMode == ThrottleMode::Manual ? (gasButtonHeld || gasControlHeld) : !brakePressed;
    }

    engine::Ref<PlayManager>& rules = playManager_.value;
    // Start may have found no ride rules, so the lookup is repeated here until one is found.
    if (!rules) rules = PlayManager::CachedInstance();
    if (rules && rules->isOnFirstCountdown) {
        gasPressed = false;
        brakePressed = false;
    }

    // At 0.02 s and a smoothing of 30 the factor is 0.6, so a tilt jumping from 0 to 1 gives 0.6,
    // then 0.84. The clamp keeps a frame longer than 1/30 s from overshooting.
    smoothedTilt = Lerp(smoothedTilt, tilt, Clamp01(tiltSmoothing * dt));
    // The smoothed value is also where the next frame's arrow steps start from.
    tilt = smoothedTilt;
}

void GameInput::ReadGamepadSteering() {
    const float raw = Input::GetAxis(steerAxisName_);
    if (raw < -kRawAxisThreshold || raw > kRawAxisThreshold) {
        tilt = raw;
        return;
    }
    // Below the threshold the second axis steers, scaled by the sensitivity: at sensitivity 1 the
    // factor is 1.225, so the clamp is needed.
    tilt = Clamp(Input::GetAxis(fineSteerAxisName_) * SteeringGain() * 0.175f, -1.0f, 1.0f);
}

void GameInput::ReadArrowSteering(float dt) {
    const float step = kArrowSteerPerSecond * dt;
    if (leftControlHeld && !rightControlHeld) {
        tilt = std::max(tilt - step, -1.0f);
    } else if (rightControlHeld && !leftControlHeld) {
        tilt = std::min(tilt + step, 1.0f);
    } else {
        // With both arrows or neither held, the steering returns to the centre at the same rate
        // and stops exactly at 0.
        tilt = engine::Mathf::MoveTowards(tilt, 0.0f, step);
    }
}

}  // namespace game
