#pragma once
// The five control options of the settings screen: the steering scheme and the camera view each
// sets, and the name the command line knows it by.
#include "game/resources/GameTypes.h"

namespace game::ControlOptionTable {

struct Row {
    int option;
    const char* name;
    ControlScheme scheme;
    int viewMode;
};

constexpr int kFirst = kViewFirstPerson;
constexpr int kThird = kViewThirdPerson;

inline constexpr Row kRows[] = {
    {0, "buttons", ControlScheme::Buttons, kThird},
    {1, "handlebar", ControlScheme::Handlebar, kThird},
    {2, "buttons-first-person", ControlScheme::Buttons, kFirst},
    {3, "handlebar-first-person", ControlScheme::Handlebar, kFirst},
    {4, "tilt", ControlScheme::Tilt, kFirst},
};

}  // namespace game::ControlOptionTable
