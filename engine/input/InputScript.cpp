/*
 * Turns script text into a list of events sorted by time and replays that list into Input as real
 * time passes. Load chains ReadText, which vets the file and bounds its size, with Parse, which
 * splits each line into words and has ParseCommand fill one ScriptEvent; the first fault abandons
 * the whole script. Play hands the finished list to the one Player all static calls share, and
 * QueueDue walks it with a cursor, sending each due event through Apply. The sort in Parse is what
 * lets QueueDue stop at the first event that is not due yet.
 */
#include "engine/input/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/input/ControllerNames.h"
#include "engine/input/KeyNames.h"
#include "engine/storage/PrintableText.h"

namespace engine {

namespace {

// `next` indexes the first event not yet queued. The events before it are done but stay in the
// list until Play or Stop replaces or clears it.
struct Player {
    std::vector<ScriptEvent> events;
    std::size_t next = 0;
    bool active = false;
};

Player& P() {
    static Player p;
    return p;
}

// The words are views into `line`, so the text behind it must outlive them. A carriage return
// counts as a blank, which lets files with CRLF line ends parse like the others.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A word of the script as messages show it.
std::string Shown(std::string_view word) { return PrintableText::Quoted(word); }

bool IsControllerAxis(std::string_view name) {
    for (const char* axis : ControllerNames::kAxes) {
        if (name == axis) return true;
    }
    return false;
}

std::string ControllerAxisList() {
    std::string list;
    for (const char* axis : ControllerNames::kAxes) list += (list.empty() ? "" : ", ") + std::string(axis);
    return list;
}

// The whole word has to be a number: `1.5x` stops short of the word's end and is refused.
// from_chars also accepts `inf` and `nan`, hence the isfinite test; without it a NaN time would
// break the ordering that the sort in Parse needs.
std::optional<double> Number(std::string_view word) {
    double v = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> DownUp(std::string_view word) {
    if (word == "down") return true;
    if (word == "up") return false;
    return std::nullopt;
}

// `cancel` is a touch action only; for the pointer it is refused like any unknown word.
std::optional<Input::PointerAction> Action(std::string_view word, bool allowCancel) {
    if (word == "down") return Input::PointerAction::Down;
    if (word == "move") return Input::PointerAction::Move;
    if (word == "up") return Input::PointerAction::Up;
    if (allowCancel && word == "cancel") return Input::PointerAction::Cancel;
    return std::nullopt;
}

// Fills the event from the words after the time; returns the fault, or an empty string.
std::string ParseCommand(const std::vector<std::string_view>& w, ScriptEvent& e) {
    const std::string_view command = w[1];
    // Parse calls this with two words or more; with fewer, the unsigned subtraction would wrap to
    // a huge count. For `1.5 pointer down 640 360` there are five words, so n is 3.
    const std::size_t n = w.size() - 2;  // arguments
    // Reads w[at] and w[at + 1] without a bounds check, so each command tests its argument count
    // before calling this.
    auto position = [&](std::size_t at) -> std::string {
        const auto x = Number(w[at]), y = Number(w[at + 1]);
        if (!x || !y) return "the position must be two numbers";
        e.value = {static_cast<float>(*x), static_cast<float>(*y), 0.0f};
        return {};
    };
    if (command == "key") {
        if (n != 2) return "'key' takes down/up and a key name";
        const auto down = DownUp(w[2]);
        if (!down) return "'key' takes down or up, not " + Shown(w[2]);
        const auto key = KeyNames::Parse(w[3]);
        if (!key) return "unknown key " + Shown(w[3]);
        e.kind = ScriptEvent::Kind::Key;
        e.down = *down;
        e.key = *key;
        return {};
    }
    if (command == "axis") {
        if (n != 2) return "'axis' takes a name and a value";
        if (!IsControllerAxis(w[2])) return "unknown axis " + Shown(w[2]) + "; the axes are " + ControllerAxisList();
        const auto v = Number(w[3]);
        // The range is tested on the double, before it is narrowed to float; NaN is already ruled
        // out by Number.
        if (!v || *v < -1.0 || *v > 1.0) return "an axis value is a number from -1 to 1, not " + Shown(w[3]);
        e.kind = ScriptEvent::Kind::Axis;
        e.name = std::string(w[2]);
        e.value.x = static_cast<float>(*v);
        return {};
    }
    if (command == "button") {
        if (n != 2) return "'button' takes a name and down/up";
        const auto down = DownUp(w[3]);
        if (!down) return "'button' takes down or up, not " + Shown(w[3]);
        e.kind = ScriptEvent::Kind::Button;
        // Unlike an axis name, a button name is taken as it stands, so a misspelt one is not
        // reported here.
        e.name = std::string(w[2]);
        e.down = *down;
        return {};
    }
    if (command == "pointer") {
        if (n != 3) return "'pointer' takes down/move/up and x y";
        const auto action = Action(w[2], false);
        if (!action) return "'pointer' takes down, move or up, not " + Shown(w[2]);
        e.kind = ScriptEvent::Kind::Pointer;
        e.action = *action;
        return position(3);
    }
    if (command == "touch") {
        if (n != 4) return "'touch' takes a finger id, down/move/up/cancel and x y";
        const auto id = Number(w[2]);
        // The range and whole-number tests come before the cast to int, so the cast loses nothing:
        // `1` and `1.0` both give finger 1, `1.5` is refused.
        if (!id || *id < 0 || *id != std::floor(*id) || *id > 1000) return "a finger id is a whole number from 0 to 1000";
        const auto action = Action(w[3], true);
        if (!action) return "'touch' takes down, move, up or cancel, not " + Shown(w[3]);
        e.kind = ScriptEvent::Kind::Touch;
        e.fingerId = static_cast<int>(*id);
        e.action = *action;
        return position(4);
    }
    if (command == "accel") {
        if (n != 3) return "'accel' takes x y z";
        const auto x = Number(w[2]), y = Number(w[3]), z = Number(w[4]);
        if (!x || !y || !z) return "'accel' takes three numbers";
        e.kind = ScriptEvent::Kind::Acceleration;
        e.value = {static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)};
        return {};
    }
    if (command == "controller") {
        if (n != 1 || (w[2] != "connected" && w[2] != "disconnected"))
            return "'controller' takes connected or disconnected";
        e.kind = ScriptEvent::Kind::Controller;
        e.down = w[2] == "connected";
        return {};
    }
    if (command == "quit") {
        if (n != 0) return "'quit' takes nothing";
        e.kind = ScriptEvent::Kind::Quit;
        return {};
    }
    return "unknown event " + Shown(command);
}

void Apply(const ScriptEvent& e) {
    switch (e.kind) {
        case ScriptEvent::Kind::Key: Input::QueueKey(e.key, e.down); break;
        case ScriptEvent::Kind::Axis: Input::QueueAxis(e.name, e.value.x); break;
        case ScriptEvent::Kind::Button: Input::QueueButton(e.name, e.down); break;
        case ScriptEvent::Kind::Pointer:
            // The position is queued before the button, so that a press or release follows the
            // move to its own point. A plain move leaves the button alone.
            Input::QueueMouseMove({e.value.x, e.value.y});
            if (e.action != Input::PointerAction::Move) Input::QueueMouseButton(0, e.action == Input::PointerAction::Down);
            break;
        case ScriptEvent::Kind::Touch: Input::QueueTouch(e.fingerId, e.action, {e.value.x, e.value.y}); break;
        case ScriptEvent::Kind::Acceleration: Input::QueueAcceleration(e.value); break;
        case ScriptEvent::Kind::Controller: Input::QueueControllerConnected(e.down); break;
        // This calls the application directly instead of queuing input. QueueDue's loop goes on
        // afterwards, so later events that are already due are still queued.
        case ScriptEvent::Kind::Quit: Application::Quit(); break;
    }
}

}  // namespace

bool InputScript::CheckLineLengths(std::string_view text, std::string& error) {
    int lineNumber = 0;
    // Lines are split and numbered as in Parse, so both report the same number for the same line.
    // The length counts bytes before any comment is cut off, including a trailing carriage return.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++lineNumber;
        if (end - start > kMaxLineLength) {
            error = "line " + std::to_string(lineNumber) + ": longer than " + std::to_string(kMaxLineLength) +
                    " characters";
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    // Runs over the whole text first, so an overlong line is reported even when an earlier line
    // has another fault.
    if (!CheckLineLengths(text, error)) return std::nullopt;
    InputScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // A `#` ends the line wherever it stands, even inside a word, so no name in a script can
        // contain one.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        const auto time = Number(words[0]);
        if (!time || *time < 0.0) return fail("an event starts with its time in seconds (0 or more), not " +
                                              Shown(words[0]));
        if (words.size() < 2) return fail("the time is not followed by an event");
        ScriptEvent e;
        e.time = *time;
        e.line = lineNumber;
        // A refused event may be half filled by now; it is dropped together with the rest of the
        // script.
        if (const std::string why = ParseCommand(words, e); !why.empty()) return fail(why);
        script.events_.push_back(std::move(e));
        if (end == text.size()) break;
    }
    // The lines may be written in any order of time. The sort has to be stable, since `key down W`
    // and `key up W` at the same time must be queued in the order they were written.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return script;
}

// `error` must be empty on entry: the steps below record a failure only there, and the end of the
// method takes any text in it as one.
std::optional<std::string> InputScript::ReadText(const std::string& path, std::string& error) {
    const std::string refused = "cannot read the input script " + Shown(path) + ": ";
    // Without waiting: a named pipe with no writer would hold the game before it starts.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = refused + std::generic_category().message(errno);
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    // The checks look at the descriptor already open, not at the path again, so they describe the
    // very file that is read below.
    if (::fstat(fd, &st) != 0) {
        error = refused + std::generic_category().message(errno);
    } else if (S_ISDIR(st.st_mode)) {
        error = refused + "it is a folder";
    } else if (!S_ISREG(st.st_mode)) {
        error = refused + "it is not a regular file";
    } else {
        // The size is read as it grows too: a file written meanwhile is cut off at the limit.
        text.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), kMaxBytes) + 1);
        // The buffer is one byte larger than the reported size, so the end of an unchanged file
        // shows without growing it: 100 bytes go into a buffer of 101, and the next read returns
        // 0. If the buffer does fill up, it doubles, to at most kMaxBytes + 1.
        std::size_t filled = 0;
        while (filled < text.size()) {
            const ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
            // A signal that interrupts the read is no failure; the same read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = refused + std::generic_category().message(errno);
                break;
            }
            if (n == 0) break;
            filled += static_cast<std::size_t>(n);
            if (filled == text.size() && text.size() <= kMaxBytes) text.resize(std::min(text.size() * 2, kMaxBytes + 1));
        }
        text.resize(filled);
        // A file of exactly kMaxBytes passes. The one spare byte, once filled, is the proof that
        // the file is longer.
        if (error.empty() && filled > kMaxBytes) {
            error = "the input script " + Shown(path) + " is longer than " + std::to_string(kMaxBytes) + " bytes";
        }
    }
    ::close(fd);
    if (!error.empty()) return std::nullopt;
    return text;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = ReadText(path, error);
    if (!text) return std::nullopt;
    auto script = Parse(*text, error);
    // Only faults from Parse get the path put in front; the messages of ReadText name it already.
    if (!script) error = Shown(path) + ": " + error;
    return script;
}

// No start time is recorded: event times count on the clock given to QueueDue, not from this call.
// If a script is played at 10 s, its events for 0 to 10 s all fall due at the next QueueDue.
void InputScript::Play(InputScript script) {
    Player& p = P();
    p.events = std::move(script.events_);
    p.next = 0;
    p.active = true;
}

// Drops the events still waiting. Those already handed to Input remain there, which is why the
// input module's Reset calls Input::Reset after this.
void InputScript::Stop() {
    Player& p = P();
    p.events.clear();
    p.next = 0;
    p.active = false;
}

// Turns false as soon as the last event is queued, although `active` stays true until Stop.
bool InputScript::playing() { return P().active && P().next < P().events.size(); }

// Queues everything that has come due since the last call, so a long frame may take several events
// at once. The tolerance grows with the clock: about 0.000001 s near the start, 0.000011 s at 100
// s.
void InputScript::QueueDue(double now) {
    Player& p = P();
    if (!p.active) return;
    // Frame times are floats: an event counts as due a hair before its exact time.
    const double tolerance = 1e-6 + 1e-7 * std::fabs(now);
    while (p.next < p.events.size() && p.events[p.next].time <= now + tolerance) Apply(p.events[p.next++]);
}

}  // namespace engine
