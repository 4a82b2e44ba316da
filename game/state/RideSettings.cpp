/*
 * Clears the per-ride state and leaves the saved selection untouched.
 */
#include "game/state/RideSettings.h"

namespace game {

void RideSettings::Reset() {
    scrapeSuppressed = false;
    raceState = RaceState::Running;
    startPhase = StartPhase::Going;
}

}  // namespace game
