#pragma once
// Selection and state of the current ride. One record for the whole application run: the menus
// write the selection, the ride reads it, and the save layer copies the persisted fields.
//
// The values below are the class defaults. Start-up runs every loader once, so a fresh
// installation starts with the loaders' defaults instead; those are written once, in SaveSystem.
#include "game/resources/GameTypes.h"

namespace game {

struct RideSettings {
    static inline Mode mode = Mode::Endless;
    static inline TrafficDirection trafficDirection = TrafficDirection::OneWay;
    static inline Location location = Location::Highway;
    static inline TimeOfDay timeOfDay = TimeOfDay::Noon;
    // The ride asks for weather (the selected career level's wish). Not saved.
    static inline bool weatherWanted = false;
    // Rain or snow is active in this ride. Not saved.
    static inline bool isRaining = false;
    static inline bool isSnowing = false;
    // Set once per run by the traffic spawner after its warm-up; never cleared. Not saved.
    static inline bool trafficWarmedUp = false;
    // Traffic density of the relax mode, in percent.
    static inline int trafficDensity = 30;
    // The bike's speed units times speedFactor give km/h.
    static constexpr float speedFactor = 2.5f;
    // A change of n km/h of traffic is n * trafficSpeedFactor world units per second.
    static constexpr float trafficSpeedFactor = 0.4f;
    // Speed (km/h) from which the ride counts as high speed.
    static constexpr float highSpeedThreshold = 100.0f;
    // Road bounds; recomputed from the lanes at every ride start. Not saved.
    static inline float roadMinX = -9.0f;
    static inline float roadMaxX = 9.0f;
    // Index into the bike catalogue; the loader sets it from the saved bike id.
    static inline int selectedBikeIndex = 0;
    // Scale of the camera's forward shift while braking.
    static constexpr float cameraBrakeShiftScale = 100.0f;
    // Per-ride state, not saved. While Finished, scoring, spawning, traffic physics and the
    // road's tunnel tracking stop.
    static inline RaceState raceState = RaceState::Running;
    // Blinking while the bike blinks after a respawn.
    static inline StartPhase startPhase = StartPhase::Going;
    // When true the bike does not start the road-edge scrape at the bounds.
    static inline bool scrapeSuppressed = false;
    // Traffic limits of the selected career level. Not saved.
    static inline int careerMinTraffic = 0;
    static inline int careerMaxTraffic = 0;
    // Revives taken in the current run of the game: revivesLeft counts down and revivesUsed up
    // with each one. They limit nothing (a ride can be revived any number of times). Not saved.
    static inline int revivesLeft = 0;
    static inline int revivesUsed = 0;

    // Called at the start of every ride: the ride runs, the bike goes, the scrape is allowed.
    static void Reset();

    // Puts every field back to the value above (tests).
    static void ResetToClassDefaults();
};

}  // namespace game
