#pragma once
// The names under which a game controller's sticks, triggers and buttons reach Input's named
// axes and buttons (the desktop backend feeds them from every connected controller; input
// scripts may set the axes):
//   axes    Horizontal, Vertical (left stick, up is +1), RightHorizontal, RightVertical,
//           LeftTrigger, RightTrigger (0..1)
//   buttons A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
//           DPadUp, DPadDown, DPadLeft, DPadRight
// Stick values within the dead zone read 0; the rest is rescaled to reach ±1.
#include <array>

namespace engine {

struct ControllerNames {
    static constexpr float kDeadZone = 0.15f;
    // In the order of the standard controller layout's axes and buttons.
    static constexpr std::array<const char*, 6> kAxes = {"Horizontal",    "Vertical",    "RightHorizontal",
                                                         "RightVertical", "LeftTrigger", "RightTrigger"};
    static constexpr std::array<const char*, 15> kButtons = {
        "A",         "B",         "X",          "Y",            "Back",          "Guide",  "Start",    "LeftStick",
        "RightStick", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};
};

}  // namespace engine
