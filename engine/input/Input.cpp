/*
 * Collects input events in a queue and turns them into the state that game code polls. The Queue
 * methods only append under a mutex, so they may run on another thread. ApplyQueued takes the
 * whole queue, ends the previous frame's edges and replays the events in order of arrival; until
 * then the getters show nothing new. The state itself is read and written without the lock, so the
 * getters, ApplyQueued and Reset belong on one thread. ApplyQueued should run once per frame, as
 * down and up edges last from one call to the next.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <variant>

namespace engine {

namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Max);
constexpr int kMouseButtons = 3;

struct KeyEvent { KeyCode key; bool down; };
struct MouseButtonEvent { int button; bool down; };
struct MouseMoveEvent { Vector2 position; };
struct MouseScrollEvent { Vector2 notches; };
struct TouchEvent { int fingerId; Input::PointerAction action; Vector2 position; };
struct AxisEvent { std::string name; float value; };
struct ButtonEvent { std::string name; bool down; };
struct AccelerationEvent { Vector3 g; };
struct ControllerEvent { bool connected; };
using Event = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, MouseScrollEvent, TouchEvent, AxisEvent, ButtonEvent,
                           AccelerationEvent, ControllerEvent>;

// State of one key or button: `now` is the level, `down` and `up` are edges that last until
// NewFrame. A press and release within one frame leaves down and up both true and now false, so a
// quick tap is not lost. A repeated press while held sets no second down edge.
struct Held {
    bool now = false, down = false, up = false;
    void Press() {
        if (!now) down = true;
        now = true;
    }
    void Release() {
        if (now) up = true;
        now = false;
    }
    void NewFrame() { down = up = false; }
};

// queueMutex guards `queue` and nothing else here.
struct State {
    std::mutex queueMutex;
    std::vector<Event> queue;
    std::array<Held, kKeys> keys{};
    std::array<Held, kMouseButtons> mouse{};
    Vector2 mousePosition;
    Vector2 mouseScroll;
    std::vector<Touch> touches;
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, Held, std::less<>> buttons;
    Vector3 acceleration;
    bool controller = false;
};

State& S() {
    static State s;
    return s;
}

// Gives the key's slot, or -1 for 0, negative values and anything from kKeys up. Callers test for
// -1, so such a key reads as not pressed and its events are dropped instead of indexing outside
// the array.
int KeyIndex(KeyCode k) {
    const int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? i : -1;
}

void Push(Event e) {
    std::lock_guard<std::mutex> lock(S().queueMutex);
    S().queue.push_back(std::move(e));
}

Touch* FindTouch(int id) {
    for (Touch& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Applies one pointer action to the touch with this id. Deltas add up over a frame: moves from x =
// 10 to 14 and then 19 leave a delta of 9, not 5. Move, Up and Cancel for an id that isn't listed
// do nothing.
void ApplyTouch(int id, Input::PointerAction action, Vector2 pos, bool fromMouse = false) {
    Touch* t = FindTouch(id);
    switch (action) {
        case Input::PointerAction::Down:
            if (t == nullptr) {
                S().touches.push_back({id, pos, {}, TouchPhase::Began, fromMouse});
            } else {
                t->deltaPosition = t->deltaPosition + (pos - t->position);
                t->position = pos;
            }
            break;
        case Input::PointerAction::Move:
            if (t != nullptr) {
                t->deltaPosition = t->deltaPosition + (pos - t->position);
                t->position = pos;
                // A touch that began in this frame keeps reading Began however far it has moved,
                // so the game doesn't miss its start.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            }
            break;
        case Input::PointerAction::Up:
        case Input::PointerAction::Cancel:
            if (t != nullptr) {
                t->deltaPosition = t->deltaPosition + (pos - t->position);
                t->position = pos;
                // The touch is only marked here and stays listed, which gives the game one frame
                // to see the end; the next ApplyQueued removes it.
                t->phase = action == Input::PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
    }
}

}  // namespace

bool Input::GetKey(KeyCode key) { return KeyIndex(key) >= 0 && S().keys[KeyIndex(key)].now; }
bool Input::GetKeyDown(KeyCode key) { return KeyIndex(key) >= 0 && S().keys[KeyIndex(key)].down; }
bool Input::GetKeyUp(KeyCode key) { return KeyIndex(key) >= 0 && S().keys[KeyIndex(key)].up; }
// Mouse buttons count as keys here; named buttons and touches do not.
bool Input::anyKey() {
    return std::any_of(S().keys.begin(), S().keys.end(), [](const Held& h) { return h.now; }) ||
           std::any_of(S().mouse.begin(), S().mouse.end(), [](const Held& h) { return h.now; });
}
bool Input::anyKeyDown() {
    return std::any_of(S().keys.begin(), S().keys.end(), [](const Held& h) { return h.down; }) ||
           std::any_of(S().mouse.begin(), S().mouse.end(), [](const Held& h) { return h.down; });
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].now; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].down; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].up; }
Vector2 Input::mousePosition() { return S().mousePosition; }
Vector2 Input::mouseScrollDelta() { return S().mouseScroll; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range gives a default Touch, so a stale index does no harm after the list has
// shrunk.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
// Returns a new list without the touch that the mouse simulates, for code that must tell real
// fingers from it.
std::vector<Touch> Input::fingers() {
    std::vector<Touch> out;
    for (const Touch& t : S().touches)
        if (!t.fromMouse) out.push_back(t);
    return out;
}
Vector3 Input::acceleration() { return S().acceleration; }

// Uses find rather than operator[], so asking for a name that was never fed reads 0 and adds no
// entry. The button getters below do the same and read false.
float Input::GetAxis(std::string_view name) {
    auto it = S().axes.find(name);
    return it == S().axes.end() ? 0.0f : it->second;
}
bool Input::GetButton(std::string_view name) {
    auto it = S().buttons.find(name);
    return it != S().buttons.end() && it->second.now;
}
bool Input::GetButtonDown(std::string_view name) {
    auto it = S().buttons.find(name);
    return it != S().buttons.end() && it->second.down;
}
bool Input::GetButtonUp(std::string_view name) {
    auto it = S().buttons.find(name);
    return it != S().buttons.end() && it->second.up;
}
bool Input::controllerConnected() { return S().controller; }

void Input::QueueKey(KeyCode key, bool down) { Push(KeyEvent{key, down}); }
void Input::QueueMouseButton(int button, bool down) { Push(MouseButtonEvent{button, down}); }
void Input::QueueMouseMove(Vector2 position) { Push(MouseMoveEvent{position}); }
void Input::QueueMouseScroll(Vector2 notches) { Push(MouseScrollEvent{notches}); }
void Input::QueueTouch(int fingerId, PointerAction action, Vector2 position) {
    Push(TouchEvent{fingerId, action, position});
}
void Input::QueueAxis(std::string name, float value) { Push(AxisEvent{std::move(name), value}); }
void Input::QueueButton(std::string name, bool down) { Push(ButtonEvent{std::move(name), down}); }
void Input::QueueAcceleration(Vector3 g) { Push(AccelerationEvent{g}); }
void Input::QueueControllerConnected(bool connected) { Push(ControllerEvent{connected}); }

void Input::ApplyQueued() {
    State& s = S();
    std::vector<Event> events;
    {
        std::lock_guard<std::mutex> lock(s.queueMutex);
        // Swapping keeps the lock short and leaves the queue empty; events pushed during the
        // replay wait for the next call.
        events.swap(s.queue);
    }
    // Edges are cleared before the replay, as clearing them afterwards would wipe out the ones
    // this frame's events set.
    for (Held& h : s.keys) h.NewFrame();
    for (Held& h : s.mouse) h.NewFrame();
    // Scroll is a sum per frame and starts again from zero, while mouse position, axes and
    // acceleration keep their last value until an event changes them.
    s.mouseScroll = {};
    for (auto& [name, h] : s.buttons) h.NewFrame();
    // Touches that ended last frame go; the rest rest until they move.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        // ApplyTouch adds to this value, so without the zero a touch would carry old movement
        // along.
        t.deltaPosition = {};
    }
    for (Event& e : events) {
        std::visit(
            [&](auto& ev) {
                using T = std::decay_t<decltype(ev)>;
                if constexpr (std::is_same_v<T, KeyEvent>) {
                    if (const int i = KeyIndex(ev.key); i >= 0) ev.down ? s.keys[i].Press() : s.keys[i].Release();
                } else if constexpr (std::is_same_v<T, MouseButtonEvent>) {
                    if (ev.button < 0 || ev.button >= kMouseButtons) return;
                    ev.down ? s.mouse[ev.button].Press() : s.mouse[ev.button].Release();
                    // A button event has no position, so the simulated touch starts or ends at the
                    // last mouse position replayed. A move that belongs to the click therefore has
                    // to be queued before it.
                    if (ev.button == 0 && simulateTouchWithMouse)
                        ApplyTouch(0, ev.down ? PointerAction::Down : PointerAction::Up, s.mousePosition, true);
                } else if constexpr (std::is_same_v<T, MouseMoveEvent>) {
                    s.mousePosition = ev.position;
                    // The button state is the one replayed so far: a move queued ahead of the
                    // press is mere hovering and drags no touch.
                    if (simulateTouchWithMouse && s.mouse[0].now) ApplyTouch(0, PointerAction::Move, ev.position);
                } else if constexpr (std::is_same_v<T, MouseScrollEvent>) {
                    // Several scroll events in a frame add up, 1 and 2 notches giving 3. One
                    // infinite or NaN value would spoil the whole sum, so such an event is
                    // dropped.
                    if (std::isfinite(ev.notches.x) && std::isfinite(ev.notches.y)) s.mouseScroll += ev.notches;
                } else if constexpr (std::is_same_v<T, TouchEvent>) {
                    ApplyTouch(ev.fingerId, ev.action, ev.position);
                } else if constexpr (std::is_same_v<T, AxisEvent>) {
                    // The first event for a name creates its entry. Values are limited to -1..1,
                    // so 1.4 is stored as 1.
                    s.axes[ev.name] = std::clamp(ev.value, -1.0f, 1.0f);
                } else if constexpr (std::is_same_v<T, ButtonEvent>) {
                    ev.down ? s.buttons[ev.name].Press() : s.buttons[ev.name].Release();
                } else if constexpr (std::is_same_v<T, AccelerationEvent>) {
                    s.acceleration = ev.g;
                } else if constexpr (std::is_same_v<T, ControllerEvent>) {
                    s.controller = ev.connected;
                }
            },
            e);
    }
}

void Input::Reset() {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.queueMutex);
        // Events still waiting are dropped as well, or input from before the reset would show up
        // in the next frame.
        s.queue.clear();
    }
    // Held keys go back to not pressed without an up edge. If such a key is let go later, Release
    // finds it not held and reports no GetKeyUp either.
    s.keys = {};
    s.mouse = {};
    s.mousePosition = {};
    s.mouseScroll = {};
    s.touches.clear();
    s.axes.clear();
    s.buttons.clear();
    s.acceleration = {};
    s.controller = false;
    // This switch is public and game code may have changed it; a reset turns mouse touches on
    // again.
    simulateTouchWithMouse = true;
}

}  // namespace engine
