#pragma once
// The busiest ride for the ride benchmarks: a relax ride through the city at night, two-way, at
// 100 % traffic density (the most vehicles any ride allows), started the way the menu starts it
// for a player who has seen the first ride's controls help before (it stops time until closed).
#include "engine/backend/Driver.h"
#include "game/scenes/RideRunner.h"

namespace bench {

// Frames ridden before a measurement, so that the traffic has spawned: ten simulated seconds.
inline constexpr int kPeakRideWarmUpFrames = 600;

// The game from a clean start, in a store in memory (nothing of a benchmark is kept), up to its
// first scene's first frame.
void StartGame();
// Selects the peak ride, loads it and rides `warmUpFrames` frames with `driver`.
void BeginPeakRide(game::RideRunner& runner, engine::Driver& driver, int warmUpFrames = kPeakRideWarmUpFrames);

// The process's peak resident memory so far, and its resident memory now, in megabytes.
double PeakMegabytes();
double ResidentMegabytes();

}  // namespace bench
