#pragma once
// A script of timed input events, so a headless run (or a windowed one) is driven exactly as a
// player would drive it. One event a line, its time in seconds of real time since start-up
// first; '#' starts a comment, blank lines are skipped:
//
//   0.5  key down W              a key by name (KeyNames): pressed ...
//   0.9  key up W                ... and released
//   1.0  axis Horizontal -0.5    a named axis (-1..1)
//   1.2  button Fire down        a named button pressed or released (down / up)
//   1.5  pointer down 640 360    the pointer (left mouse button, touch 0): down / move / up at
//   1.6  pointer move 700 360    pixel x y, origin bottom-left
//   1.7  pointer up 700 360
//   2.0  touch 1 down 100 100    a touch by finger id: down / move / up / cancel at x y
//   2.5  accel 0 -0.3 -0.95      device acceleration in g
//   3.0  controller connected    a controller plugged in or out (connected / disconnected)
//   9.0  quit                    asks the application to quit
//
// An event is applied at the start of the first frame whose real time has reached it; events of
// the same time keep their order. A malformed line is refused with its line number, and so is a
// line longer than kMaxLineLength; the axes are those a game controller feeds (ControllerNames).
// A script is read from a regular file of at most kMaxBytes; anything else given as one (a
// folder, a named pipe, a device, a larger file) is refused without reading it. The script's
// words and its path appear in messages escaped (PrintableText), whatever bytes they hold.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ScriptEvent {
    enum class Kind { Key, Axis, Button, Pointer, Touch, Acceleration, Controller, Quit };
    double time = 0.0;
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    std::string name;
    bool down = false;
    Input::PointerAction action = Input::PointerAction::Down;
    int fingerId = 0;
    Vector3 value;  // axis value in x; pointer position in x, y; acceleration
    int line = 0;
};

class InputScript {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr std::size_t kMaxLineLength = 1000;

    // The script, or nothing with the first fault in `error` ("line 3: ...").
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    // A script file's text, or nothing with the reason in `error` (for readers that extend the
    // format and hand the rest to Parse).
    static std::optional<std::string> ReadText(const std::string& path, std::string& error);
    // False, with the first one in `error` ("line 3: ..."), when a line is longer than
    // kMaxLineLength (Parse checks it; readers that extend the format check it first).
    static bool CheckLineLengths(std::string_view text, std::string& error);

    const std::vector<ScriptEvent>& events() const { return events_; }

    // Plays a script from now on (replacing the one playing): the input module queues its
    // events as their times come.
    static void Play(InputScript script);
    static void Stop();
    static bool playing();
    // Queues the events due by `now` (seconds of real time); the input module calls this at
    // the start of each frame, before applying the queue.
    static void QueueDue(double now);

private:
    std::vector<ScriptEvent> events_;
};

}  // namespace engine
