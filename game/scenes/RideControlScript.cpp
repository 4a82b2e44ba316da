/*
 * Splits a ride script into control presses, kept here, and the rest, which goes to the engine's
 * own parser and player. Parse sorts the presses by time; Play hands them to a single
 * ControlPlayer module, which walks through them frame by frame and turns them into queued
 * touches. The player remembers which finger holds which control, so that a release lifts the
 * finger its press put down. Play and Stop act on both players together, which keeps the two
 * halves of a script in step.
 */
#include "game/scenes/RideControlScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/storage/PrintableText.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/RideRunTexts.h"

namespace game {

namespace {

namespace Texts = RideRunTexts;

// The control event of a line, or its fault; nothing when the line is not a control event.
std::optional<std::string> ParseControlLine(std::string_view line, int lineNumber, ControlEvent& event) {
    // The remark is cut off first, so its words do not count towards the four that a control line
    // must have.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::istringstream words{std::string(line)};
    std::string timeWord, command, action, control, extra;
    words >> timeWord >> command;
    // The second word alone decides whose line this is. The time is not checked before that, so an
    // engine line or a blank one passes through without a fault from here.
    if (command != Texts::kControlEvent) return std::nullopt;
    double time = 0.0;
    const auto [end, error] = std::from_chars(timeWord.data(), timeWord.data() + timeWord.size(), time);
    // The number must use up the whole word: "1.5s" stops at the s and is refused. The finite test
    // is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != timeWord.data() + timeWord.size() || !std::isfinite(time) || time < 0.0) {
        return Texts::kControlBadTime + engine::PrintableText::Quoted(timeWord);
    }
    // A fifth word is a fault, so a control whose name contains a space cannot be given in a
    // script.
    if (!(words >> action >> control) || (words >> extra)) return std::string(Texts::kControlShape);
    if (action != Texts::kControlDown && action != Texts::kControlUp) {
        return Texts::kControlBadAction + engine::PrintableText::Quoted(action);
    }
    event = {time, action == Texts::kControlDown, control, lineNumber};
    // An empty string means a good event, as opposed to no string at all, which means the line is
    // not a control event.
    return std::string();
}

// Presses the controls as their times come, before the input module applies the frame's queue.
class ControlPlayer final : public engine::Module {
public:
    std::string_view Name() const override { return "ride control script"; }
    std::uint32_t Phases() const override { return engine::PhaseBit(engine::FramePhase::PollInput); }
    int Order() const override { return -1001; }
    void RunPhase(engine::FramePhase) override {
        // The events are sorted, so the loop below can stop at the first one not yet due; after a
        // long frame it presses several in order. At now = 100 the tolerance comes to 0.000011
        // seconds.
        const double now = engine::Time::realtimeAsDouble;
        // Frame times are floats: an event counts as due a hair before its exact time, as the
        // engine's own script events do.
        const double tolerance = 1e-6 + 1e-7 * std::fabs(now);
        while (next < events.size() && events[next].time <= now + tolerance) Press(events[next++]);
    }
    void Reset() override {
        events.clear();
        next = 0;
        fingers.clear();
    }

    std::vector<ControlEvent> events;
    // Index of the first event not yet played; it goes back to 0 whenever the list is replaced.
    std::size_t next = 0;

private:
    void Press(const ControlEvent& e) {
        const auto held = fingers.find(e.control);
        if (!e.down && held == fingers.end()) {
            if (e.warnIfMissing) Warn(e, Texts::kControlNotHeld);
            return;
        }
        const engine::Object* object = engine::Object::Find(e.control);
        const auto* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) {
            if (e.warnIfMissing) Warn(e, Texts::kControlMissing);
            // The iterator is valid here, because a release without a finger has already returned
            // above.
            if (!e.down) fingers.erase(held);
            return;
        }
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre even of a turned
        // rectangle: (100, 50) and (300, 150) give (200, 100).
        const engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        if (e.down) {
            if (held != fingers.end()) return;  // already held: a second finger would not press it again
            const int finger = NextFinger();
            fingers.emplace(e.control, finger);
            engine::Input::QueueTouch(finger, engine::Input::PointerAction::Down, centre);
        } else {
            // The finger comes from the press, but the position is the control's present centre,
            // which may have moved since.
            engine::Input::QueueTouch(held->second, engine::Input::PointerAction::Up, centre);
            fingers.erase(held);
        }
    }

    // One above the highest id in use, so a held finger's id is not given out twice. With 2000 and
    // 2001 held and 2000 then released, the next is 2002; with none held, counting restarts at
    // 2000.
    int NextFinger() const {
        int finger = RideControlScript::kFirstFingerId;
        for (const auto& [name, id] : fingers) finger = std::max(finger, id + 1);
        return finger;
    }

    static void Warn(const ControlEvent& e, const char* why) {
        engine::Log::Warning(Texts::kControlLinePrefix + std::to_string(e.line) + ": " +
                             engine::PrintableText::Quoted(e.control) + why);
    }

    // Touch id by control name, with an entry for as long as the script holds the control.
    std::map<std::string, int> fingers;
};

ControlPlayer& Player() {
    static ControlPlayer player;
    return player;
}

}  // namespace

std::optional<RideControlScript> RideControlScript::Parse(std::string_view text, std::string& error) {
    if (!engine::InputScript::CheckLineLengths(text, error)) return std::nullopt;
    RideControlScript script;
    // The engine reads every line but the control events, which stay as empty lines so that
    // its line numbers are the script's.
    std::string engineText;
    int lineNumber = 0;
    // The bound is inclusive so that a last line without a newline, or an empty text, is still
    // read. For "a\nb" the starts are 0 and 2, and then 4 ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        ControlEvent event;
        const std::optional<std::string> fault = ParseControlLine(line, lineNumber, event);
        if (!fault) {
            engineText += line;
        } else if (fault->empty()) {
            script.controls_.push_back(std::move(event));
        } else {
            error = Texts::kControlLinePrefix + std::to_string(lineNumber) + ": " + *fault;
            return std::nullopt;
        }
        engineText += '\n';
    }
    std::optional<engine::InputScript> input = engine::InputScript::Parse(engineText, error);
    if (!input) return std::nullopt;
    script.input_ = std::move(*input);
    // The sort is stable, so a press and a release written for the same time stay in the order of
    // the script.
    std::stable_sort(script.controls_.begin(), script.controls_.end(),
                     [](const ControlEvent& a, const ControlEvent& b) { return a.time < b.time; });
    return script;
}

void RideControlScript::AddControlEvent(ControlEvent event) {
    // The search relies on the list being sorted already. With events at 1, 2, 2 and 3, a new one
    // at 2 goes in before the 3.
    const auto after = std::upper_bound(controls_.begin(), controls_.end(), event.time,
                                        [](double time, const ControlEvent& e) { return time < e.time; });
    controls_.insert(after, std::move(event));
}

std::optional<RideControlScript> RideControlScript::Load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = engine::InputScript::ReadText(path, error);
    if (!text) return std::nullopt;
    auto script = Parse(*text, error);
    if (!script) error = engine::PrintableText::Quoted(path) + ": " + error;
    return script;
}

void RideControlScript::Play(RideControlScript script) {
    ControlPlayer& player = Player();
    engine::Modules::Register(player);
    // Must come before the new events are moved in, since Reset empties the list as well as the
    // fingers.
    player.Reset();
    player.events = std::move(script.controls_);
    engine::InputScript::Play(std::move(script.input_));
}

void RideControlScript::Stop() {
    Player().Reset();
    engine::InputScript::Stop();
}

}  // namespace game
