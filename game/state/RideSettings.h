#pragma once
// Selection and state of the current ride. One record for the whole application run: the menus
// write the selection, the ride reads it, and the save layer copies the persisted fields.
//
// The values below are the class defaults. Start-up runs every loader once, so a fresh
// installation starts with the loaders' defaults instead; those are written once, in SaveSystem.
#include "game/resources/GameTypes.h"

namespace game {

// Every field of RideSettings with its class default. A fresh record is the class defaults.
struct RideSettingsValues {
    Mode mode = Mode::Endless;
    TrafficDirection trafficDirection = TrafficDirection::OneWay;
    Location location = Location::Highway;
    TimeOfDay timeOfDay = TimeOfDay::Noon;
    // The ride asks for weather (the selected career level's wish). Not saved.
    bool weatherWanted = false;
    // Rain or snow is active in this ride. Not saved.
    bool isRaining = false;
    bool isSnowing = false;
    // Set once per run by the traffic spawner after its warm-up; never cleared. Not saved.
    bool trafficWarmedUp = false;
    // Traffic density of the relax mode, in percent.
    int trafficDensity = 30;
    // Road bounds; recomputed from the lanes at every ride start. Not saved.
    float roadMinX = -9.0f;
    float roadMaxX = 9.0f;
    // Index into the bike catalogue; the loader sets it from the saved bike id.
    int selectedBikeIndex = 0;
    // Per-ride state, not saved. While Finished, scoring, spawning, traffic physics and the
    // road's tunnel tracking stop.
    RaceState raceState = RaceState::Running;
    // Blinking while the bike blinks after a respawn.
    StartPhase startPhase = StartPhase::Going;
    // When true the bike does not start the road-edge scrape at the bounds.
    bool scrapeSuppressed = false;
    // Traffic limits of the selected career level. Not saved.
    int careerMinTraffic = 0;
    int careerMaxTraffic = 0;
    // Revives taken in the current run of the game: revivesLeft counts down and revivesUsed up
    // with each one. They limit nothing (a ride can be revived any number of times). Not saved.
    int revivesLeft = 0;
    int revivesUsed = 0;

    bool operator==(const RideSettingsValues&) const = default;
};

// The record, and each of its fields under its own name: code reads and writes RideSettings::mode,
// a reset or a copy of the whole goes through `values`.
struct RideSettings {
    static inline RideSettingsValues values{};

    static inline auto& mode = values.mode;
    static inline auto& trafficDirection = values.trafficDirection;
    static inline auto& location = values.location;
    static inline auto& timeOfDay = values.timeOfDay;
    static inline auto& weatherWanted = values.weatherWanted;
    static inline auto& isRaining = values.isRaining;
    static inline auto& isSnowing = values.isSnowing;
    static inline auto& trafficWarmedUp = values.trafficWarmedUp;
    static inline auto& trafficDensity = values.trafficDensity;
    static inline auto& roadMinX = values.roadMinX;
    static inline auto& roadMaxX = values.roadMaxX;
    static inline auto& selectedBikeIndex = values.selectedBikeIndex;
    static inline auto& raceState = values.raceState;
    static inline auto& startPhase = values.startPhase;
    static inline auto& scrapeSuppressed = values.scrapeSuppressed;
    static inline auto& careerMinTraffic = values.careerMinTraffic;
    static inline auto& careerMaxTraffic = values.careerMaxTraffic;
    static inline auto& revivesLeft = values.revivesLeft;
    static inline auto& revivesUsed = values.revivesUsed;

    // The bike's speed units times speedFactor give km/h.
    static constexpr float speedFactor = 2.5f;
    // A change of n km/h of traffic is n * trafficSpeedFactor world units per second.
    static constexpr float trafficSpeedFactor = 0.4f;
    // Speed (km/h) from which the ride counts as high speed.
    static constexpr float highSpeedThreshold = 100.0f;
    // Scale of the camera's forward shift while braking.
    static constexpr float cameraBrakeShiftScale = 100.0f;

    // Called at the start of every ride: the ride runs, the bike goes, the scrape is allowed.
    static void Reset();

    // Puts every field back to its class default (tests).
    static void ResetToClassDefaults() { values = {}; }
};

}  // namespace game
