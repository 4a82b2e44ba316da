#pragma once
// Plays one ride without a person at the screen (the headless ride, the ride tests, the ride
// benchmark): starts the ride of the current ride selection the way the menu does, then plays
// frames of a fixed length until one of these stops it:
//   - the ride reached its results (RideOutcome::resultsShown, set by the results);
//   - the ride left for another scene before its results (home, next mission: the menu);
//   - the frame limit ran out.
// A restart (the ride scene loaded again) keeps the ride going: the new ride is the one that
// counts. While the loading scene is up between the two, frames go on.
#include <string>

namespace game {

enum class RideStop { Running, Results, LeftRide, FrameLimit, NoRideScene };

class RideRunner {
public:
    // frameSeconds 0: the engine's default frame time (1 / the target frame rate).
    explicit RideRunner(int frameLimit, float frameSeconds = 0.0f);

    // Loads the ride scene of the ride selection through the loading scene, as the menu's play
    // buttons do. Call once start-up has run and the selection is made.
    void Begin();
    // Plays one frame, unless the ride has stopped; returns whether it goes on.
    bool StepFrame();
    // Plays frames until the ride stops.
    RideStop RunToEnd();

    RideStop stop() const { return stop_; }
    int framesPlayed() const { return framesPlayed_; }
    int frameLimit() const { return frameLimit_; }
    // The scene the ride left for (RideStop::LeftRide).
    const std::string& sceneLeftFor() const { return sceneLeftFor_; }
    // The player's lifetime cash earnings and crash count when the ride began.
    int cashEarnedBefore() const { return cashEarnedBefore_; }
    int crashesBefore() const { return crashesBefore_; }

private:
    // Where the ride stands after a frame (or after Begin).
    RideStop Look();

    int frameLimit_;
    float frameSeconds_;
    int framesPlayed_ = 0;
    bool rideSceneSeen_ = false;
    RideStop stop_ = RideStop::Running;
    std::string sceneLeftFor_;
    int cashEarnedBefore_ = 0;
    int crashesBefore_ = 0;
};

}  // namespace game
