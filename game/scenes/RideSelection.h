#pragma once
// Turns a RideRequest into the ride selection, the way the menu's selection screens do, once
// start-up has loaded the saved game:
//   - the mode: the one asked for; else Career when a level is asked for; else the saved mode;
//   - Career: the level asked for, else the furthest unlocked level (as the career screen opens,
//     with the unlocked level refreshed from the saved levels as the menu does when it starts);
//     the level's location, traffic direction, time of day, weather wish and traffic limits are
//     copied into the ride selection, after every level has been graded against the bike;
//   - the other modes: the location asked for, else a random one (the menu's draw: 0 City,
//     1 Desert, 2 Highway, 3 Snow); the time of day, direction and relax traffic density asked
//     for, else the saved ones;
//   - the bike and the control option asked for (the option sets the steering scheme, and the
//     camera view and control layout for this run only).
// Nothing is saved: the player's saved choices stay as they were, and the ride saves only what
// every ride saves.
#include <string>

#include "game/resources/GameTypes.h"
#include "game/scenes/RideRequest.h"

namespace game {

class RideSelection {
public:
    // The mode the request rides in, `savedMode` when it names none.
    static Mode ModeOf(const RideRequest& request, Mode savedMode);

    // Why the request cannot be ridden in `mode` (a career level sets its own location, time
    // and direction; only career rides have levels; only relax rides take a traffic density),
    // naming the option; empty when it can.
    static std::string Conflict(const RideRequest& request, Mode mode);

    // Applies the request to the ride selection. False, with the reason in `error` and nothing
    // changed, when it conflicts with the mode or names a bike the catalogue does not hold.
    static bool Apply(const RideRequest& request, std::string& error);
};

}  // namespace game
