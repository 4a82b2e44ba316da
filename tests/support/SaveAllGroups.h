#pragma once
// Every save operation of the game, as writers would call them after a ride and a garage visit.
// Shared by the tests and the benchmarks; no flush (callers decide).
#include "game/state/SaveSystem.h"

namespace testsupport {

inline void SaveAllGroups() {
    using game::SaveSystem;
    SaveSystem::SaveSettings();
    SaveSystem::SaveControls();
    SaveSystem::SaveProgressCounters();
    SaveSystem::SaveProgressFlags();
    SaveSystem::SaveSelectedBike();
    SaveSystem::SaveRideSelection();
    SaveSystem::SaveGloves();
    SaveSystem::SaveRideCounter();
    SaveSystem::SaveHintFlags();
    SaveSystem::SaveTimer();
    SaveSystem::SaveSelectedBikeData();
    SaveSystem::SaveLevels();
}

}  // namespace testsupport
