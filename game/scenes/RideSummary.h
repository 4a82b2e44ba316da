#pragma once
// What a ride played by RideRunner came to, as the headless ride prints it: the selection,
// where the ride stopped, the rules' tallies (absent while the scene has no referee), what it
// paid, and the state hash.
#include <cstdint>
#include <optional>
#include <string>

#include "game/resources/GameTypes.h"
#include "game/scenes/RideRunner.h"

namespace game {

struct RideSummary {
    std::string scene;
    Mode mode = Mode::Career;
    // Career only: the level as the career numbers them.
    std::optional<int> level;
    Location location = Location::Highway;
    TimeOfDay timeOfDay = TimeOfDay::Noon;
    TrafficDirection direction = TrafficDirection::OneWay;
    RideStop stop = RideStop::Running;
    int frameLimit = 0;
    std::string sceneLeftFor;
    // The rules' tallies; empty while the ride scene has no referee.
    bool missionCompleted = false;
    bool missionCompletedWithStar = false;
    std::optional<float> score;
    std::optional<float> distanceMetres;
    std::optional<float> rideSeconds;
    std::optional<int> overtakes;
    int cashEarned = 0;
    int crashes = 0;
    int frames = 0;
    float gameSeconds = 0.0f;
    std::uint64_t seed = 0;
    std::uint64_t stateHash = 0;

    // Reads the ride as it stands after `runner` stopped. `frames` is how many frames the run
    // played and `frameLimit` its limit (the runner's own, or the whole run's); `seed` is the
    // run's global seed.
    static RideSummary Collect(const RideRunner& runner, int frames, int frameLimit, std::uint64_t seed);
    // The words for where the ride stopped ("completed, with a star", "stopped by the frame
    // limit (600 frames) before the results", ...).
    std::string Result() const;
    std::string Text() const;
};

}  // namespace game
