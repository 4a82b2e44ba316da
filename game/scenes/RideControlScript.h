#pragma once
// Input scripts for rides: the engine's timed input events (engine/input/InputScript.h: keys,
// axes, buttons, pointer and touches at pixel positions, ...) plus presses of the ride's
// on-screen controls by name, wherever the display has put them:
//
//   1.0  control down ThrottleButton   a finger goes down on the centre of the on-screen control
//   4.5  control up ThrottleButton     (the active UI object of that name) and comes up there
//
// Each control held has a finger of its own (touch ids from kFirstFingerId on), so a script can
// hold the throttle and tap the horn as a player's two thumbs would. The position is taken when
// the event is due, from the control's rectangle as last laid out. A control that is not there
// then is skipped with a warning naming the script line; the rest of the script plays on.
//
// Lines keep their numbers: a malformed line of either kind is refused with its number, before
// anything plays.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"

namespace game {

struct ControlEvent {
    double time = 0.0;
    bool down = true;
    std::string control;
    // The script line (0 for an event made in code).
    int line = 0;
    // A press of a control that is not there (or a release of one not held) is skipped with a
    // warning, unless it was only wanted in case the control is up.
    bool warnIfMissing = true;
};

class RideControlScript {
public:
    static constexpr int kFirstFingerId = 2000;

    // The script, or nothing with the first fault in `error` ("line 3: ...").
    static std::optional<RideControlScript> Parse(std::string_view text, std::string& error);
    static std::optional<RideControlScript> Load(const std::string& path, std::string& error);

    // Adds a control event, in time order after the events of its time.
    void AddControlEvent(ControlEvent event);

    const engine::InputScript& inputEvents() const { return input_; }
    const std::vector<ControlEvent>& controlEvents() const { return controls_; }

    // Plays the script from now on, replacing any playing: the engine's events through the
    // engine's player, the control presses as their times come.
    static void Play(RideControlScript script);
    static void Stop();

private:
    engine::InputScript input_;
    std::vector<ControlEvent> controls_;
};

}  // namespace game
