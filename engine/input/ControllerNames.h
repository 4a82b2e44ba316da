#pragma once
// The names under which a game controller's sticks, triggers and buttons reach Input's named
// axes and buttons (see GameControllers.h), in SDL's order of its controller axes and buttons.
namespace engine {

struct ControllerNames {
    static constexpr const char* kAxes[] = {"Horizontal",    "Vertical",    "RightHorizontal",
                                            "RightVertical", "LeftTrigger", "RightTrigger"};
    static constexpr const char* kButtons[] = {"A",          "B",           "X",            "Y",
                                               "Back",       "Guide",       "Start",        "LeftStick",
                                               "RightStick", "LeftShoulder", "RightShoulder", "DPadUp",
                                               "DPadDown",   "DPadLeft",    "DPadRight"};
};

}  // namespace engine
