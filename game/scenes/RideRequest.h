#pragma once
// A ride asked for from outside the menu (the command line, tests, benchmarks): each value that
// is given replaces the player's saved choice for this run; each one left out is taken as the
// menu would take it (see RideSelection::Apply).
#include <optional>

#include "game/resources/GameTypes.h"

namespace game {

struct RideRequest {
    std::optional<Mode> mode;
    // Career level as the player numbers them, 1 to the number of levels.
    std::optional<int> level;
    std::optional<Location> location;
    std::optional<TimeOfDay> timeOfDay;
    std::optional<TrafficDirection> direction;
    // Traffic density of a relax ride, in percent.
    std::optional<int> trafficPercent;
    // A bike's catalogue id.
    std::optional<int> bikeId;
    // Control option 0 to 4 (ControlOptionTable), for this run only.
    std::optional<int> controlOption;
};

}  // namespace game
