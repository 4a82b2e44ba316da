#pragma once
// Which stick, trigger or button of a game controller feeds each of the ride's gamepad inputs.
// The ride reads its inputs by their own names (RideTexts, followed by the gamepad suffix); a
// connected controller reports its sticks and buttons under the engine's controller names, and
// these rows join the two. Several rows may feed one ride input (either of them presses it).
#include <span>
#include <string_view>

namespace game {

struct GamepadBinding {
    enum class Kind {
        // The controller axis is the ride axis.
        Axis,
        // A controller button presses the ride button.
        Button,
        // A trigger pressed past half way presses the ride button.
        TriggerAsButton,
    };
    // The ride input's name, without the gamepad suffix (RideTexts).
    const char* rideInput;
    // The engine's name of the controller's stick, trigger or button.
    std::string_view controllerInput;
    Kind kind;
};

class GamepadBindings {
public:
    static std::span<const GamepadBinding> Rows();
    // A trigger counts as pressed from this far.
    static constexpr float kTriggerPressed = 0.5f;
};

}  // namespace game
