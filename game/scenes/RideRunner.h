#pragma once
// Follows one ride frame by frame for whatever plays it without the menu (the executable's
// --ride, the ride tests, the ride benchmark): starts the ride of the current ride selection
// straight away, and after each frame says whether the ride goes on. It stops when
//   - the ride reached its results (RideOutcome::resultsShown, set by the results), unless a
//     person is watching (or a screenshot is due later): then the results stay up until the
//     player leaves them, and a run that ends while they are up counts as ended at its results;
//   - the ride left the ride scenes (home, next mission: the menu);
//   - its frame limit ran out, or the run around it ended (RunEnded).
// A restart (the ride scene loaded again) keeps it going: the new ride is the one that counts.
// While the loading scene is up between two scenes, frames go on.
#include <string>

namespace engine { class Driver; }

namespace game {

enum class RideStop { Running, Results, LeftRide, FrameLimit, RunStopped, NoRideScene };

class RideRunner {
public:
    // frameLimit: frames of riding at most, counted from Begin (0: no limit of its own).
    explicit RideRunner(int frameLimit, bool stopAtResults = true);

    // Loads the ride scene of the ride selection at once (the menu's play buttons go through the
    // loading screen), silencing every sound first as they do, and notes the counts that the
    // ride's summary reports against. Call between frames, once start-up has run and the
    // selection is made; the first screen goes with the first scene.
    void Begin();
    // Call after each frame of the ride; returns whether the ride goes on.
    bool AfterFrame();
    // The run that played the frames ended while the ride went on: its frames ran out (true),
    // or it stopped (a window closed).
    void RunEnded(bool framesRanOut);
    // Plays frames with `driver` until the ride stops.
    RideStop RunToEnd(engine::Driver& driver);

    RideStop stop() const { return stop_; }
    int framesPlayed() const { return framesPlayed_; }
    int frameLimit() const { return frameLimit_; }
    // The scene the ride left for (RideStop::LeftRide).
    const std::string& sceneLeftFor() const { return sceneLeftFor_; }
    // The player's lifetime cash earnings and crash count when the ride began.
    int cashEarnedBefore() const { return cashEarnedBefore_; }
    int crashesBefore() const { return crashesBefore_; }

private:
    // Where the ride stands now.
    RideStop Look();
    // How a ride still going on stopped when `cause` ended its run.
    RideStop EndedBy(RideStop cause) const;

    int frameLimit_;
    bool stopAtResults_;
    int framesPlayed_ = 0;
    bool rideSceneSeen_ = false;
    RideStop stop_ = RideStop::Running;
    std::string sceneLeftFor_;
    int cashEarnedBefore_ = 0;
    int crashesBefore_ = 0;
};

}  // namespace game
