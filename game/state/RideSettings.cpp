#include "game/state/RideSettings.h"

namespace game {

void RideSettings::Reset() {
    scrapeSuppressed = false;
    raceState = RaceState::Running;
    startPhase = StartPhase::Going;
}

void RideSettings::ResetToClassDefaults() {
    mode = Mode::Endless;
    trafficDirection = TrafficDirection::OneWay;
    location = Location::Highway;
    timeOfDay = TimeOfDay::Noon;
    weatherWanted = false;
    isRaining = false;
    isSnowing = false;
    trafficWarmedUp = false;
    trafficDensity = 30;
    roadMinX = -9.0f;
    roadMaxX = 9.0f;
    selectedBikeIndex = 0;
    raceState = RaceState::Running;
    startPhase = StartPhase::Going;
    scrapeSuppressed = false;
    careerMinTraffic = 0;
    careerMaxTraffic = 0;
    revivesLeft = 0;
    revivesUsed = 0;
}

}  // namespace game
