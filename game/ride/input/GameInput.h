#pragma once
// The ride's input state: every control source ends up here, and the bike, the cameras and the
// rider read only this. Four schemes fill it (tilt, on-screen arrows, on-screen handlebar,
// gamepad); the on-screen controls write the held flags.
//
// One instance, reached through GetInstance.
// A connected game controller rides the bike whatever the scheme: while one is connected the
// gamepad path is forced (GameSettings::forceGamepadInput), and its sticks and buttons reach the
// ride under the ride's gamepad input names (GamepadRelay).
// Works in: Awake (input names), Start (pedals and tilt cleared), Update.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RuntimeOnly.h"
#include "game/resources/RideTexts.h"
#include "game/ride/common/RideExecutionOrder.h"
#include "game/ride/input/GamepadRelay.h"
#include "game/state/CreateSingleton.h"

namespace game {

class PlayManager;

class GameInput : public CreateSingleton<GameInput> {
public:
    int ExecutionOrder() const override { return RideExecutionOrder::kGameInput; }

    // --- the state the ride reads ---
    // -1 (left) .. +1 (right), smoothed.
    float tilt = 0.0f;
    bool brakePressed = false;
    bool gasPressed = true;
    // Set by any brake press; the crash reads it.
    bool everBrakePressedInGame = false;

    // --- held flags written by on-screen controls ---
    bool brakeButtonHeld = false;
    bool brakeControlHeld = false;
    bool gasButtonHeld = false;
    bool gasControlHeld = false;
    bool leftControlHeld = false;
    bool rightControlHeld = false;

    // --- smoothing ---
    float smoothedTilt = 0.0f;
    // Per second.
    float tiltSmoothing = 30.0f;

    // Appended to the gamepad axis and button names.
    std::string gamepadSuffix = RideTexts::kGamepadSuffix;

    // --- press and release pairs for scene button events ---
    void PressBrakeButton();
    void ReleaseBrakeButton();
    void PressBrakeControl();
    void ReleaseBrakeControl();
    void PressGasButton();
    void ReleaseGasButton();
    void PressGasControl();
    void ReleaseGasControl();
    void PressLeftControl();
    void ReleaseLeftControl();
    void PressRightControl();
    void ReleaseRightControl();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MakeInputNames();
    void ReadGamepadSteering();
    void ReadArrowSteering(float dt);

    std::string steerAxisName_;
    std::string fineSteerAxisName_;
    std::string brakeButtonName_;
    std::string gasButtonName_;
    // What the controller handed over last, and the ride rules: a copy starts without them.
    engine::RuntimeOnly<GamepadRelay> relay_;
    engine::RuntimeOnly<engine::Ref<PlayManager>> playManager_;
};

}  // namespace game
