/*
 * Turns touches, shortcut keys, mouse hover and the wheel into pointer events on UI objects. Each
 * frame Process brings the layout up to date, gathers the inputs, collects the graphics once and
 * finds what each pointer hits. It then moves that pointer's stored state through enter, press,
 * drag and release. That state lives in a map shared by the whole file, with an entry from a
 * pointer's first input until its release; pointers missing from a frame's inputs are released
 * last.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using Registry = EnabledList<EventSystem>;

namespace {

// The settings of the current event system, or the defaults.
struct Settings {
    float pixelDragThreshold = 10.0f;
    bool trackMouseHover = true;
    static Settings Now() {
        Settings s;
        if (const EventSystem* es = EventSystem::current()) {
            s.pixelDragThreshold = es->pixelDragThreshold;
            s.trackMouseHover = es->trackMouseHover;
        }
        return s;
    }
};

// Both members are null when nothing was hit.
struct Hit {
    Object* object = nullptr;
    Canvas* canvas = nullptr;
};

struct PointerInput {
    int id;
    Vector2 position;
    bool began = false, ended = false;
    bool hoverOnly = false;
    const KeyShortcut* shortcut = nullptr;
};

// Kept between frames. `elements` is refilled only in frames with input, so it is current only
// after the Collect in Process.
struct State {
    std::map<int, PointerEventData> pointers;
    std::vector<UIElement> elements;
    Vector2 lastMouse;
    bool mouseSeen = false;
};

State& S() {
    static State s;
    return s;
}

Hit RaycastIn(const std::vector<UIElement>& elements, Vector2 p) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const UIElement& e = *it;
        if (!e.blocksRaycasts || !e.graphic->raycastTarget || !e.InsideClip(p.x, p.y)) continue;
        if (!GraphicRaycaster::On(*e.canvas)) continue;
        const RectTransform* rt = e.graphic->rectTransform();
        Vector2 local;
        if (rt == nullptr || !rt->ScreenPointToLocal(p, local) || !rt->rect().Contains(local)) continue;
        if (!e.graphic->IsRaycastLocationValid(local)) continue;
        // The topmost graphic that passes is the answer even if nothing on it handles events, so
        // it shields whatever lies beneath it.
        return {e.graphic->gameObject(), e.canvas};
    }
    return {};
}

// Uses the same conditions as Send, so an object picked here has a component that will get the
// event.
bool TakesEvent(const Object* o, PointerEvent kind) {
    for (const auto& c : o->components()) {
        const auto* h = dynamic_cast<const PointerHandler*>(c.get());
        if (h != nullptr && h->Handles(kind) && c->isActiveAndEnabled() && !c->isDestroyRequested()) return true;
    }
    return false;
}

// The first object from `o` up through its parents that takes the event.
Object* HandlerOf(Object* o, PointerEvent kind) {
    for (Transform* t = o ? &o->transform() : nullptr; t != nullptr; t = t->parent()) {
        Object* obj = t->gameObject();
        if (obj->activeInHierarchy() && TakesEvent(obj, kind)) return obj;
    }
    return nullptr;
}

void Send(Object* o, PointerEvent kind, PointerEventData& data) {
    if (o == nullptr || !o->IsAlive()) return;
    // Works on a copy of the list, since a handler may add components to the object while it is
    // walked. The conditions are tested just before each call, so a component that an earlier
    // handler disabled is passed over.
    std::vector<Component*> targets;
    for (const auto& c : o->components()) targets.push_back(c.get());
    for (Component* c : targets) {
        auto* h = dynamic_cast<PointerHandler*>(c);
        if (h == nullptr || !h->Handles(kind) || !c->isActiveAndEnabled() || c->isDestroyRequested()) continue;
        switch (kind) {
            case PointerEvent::Enter: h->OnPointerEnter(data); break;
            case PointerEvent::Exit: h->OnPointerExit(data); break;
            case PointerEvent::Down: h->OnPointerDown(data); break;
            case PointerEvent::Up: h->OnPointerUp(data); break;
            case PointerEvent::Click: h->OnPointerClick(data); break;
            case PointerEvent::BeginDrag: h->OnBeginDrag(data); break;
            case PointerEvent::Drag: h->OnDrag(data); break;
            case PointerEvent::EndDrag: h->OnEndDrag(data); break;
            case PointerEvent::Scroll: h->OnScroll(data); break;
        }
    }
}

// Sends the first handler up the chain the event; returns that object.
Object* SendUpChain(Object* o, PointerEvent kind, PointerEventData& data) {
    Object* h = HandlerOf(o, kind);
    Send(h, kind, data);
    return h;
}

// From the object itself up to the root; empty for null.
std::vector<Object*> Chain(Object* o) {
    std::vector<Object*> chain;
    for (Transform* t = o ? &o->transform() : nullptr; t != nullptr; t = t->parent()) chain.push_back(t->gameObject());
    return chain;
}

// Exit for the objects left, enter for the objects reached, below their common ancestor.
void MoveEnter(PointerEventData& data, Object* now) {
    Object* was = data.pointerEnter.Get();
    if (was == now) return;
    const std::vector<Object*> oldChain = Chain(was), newChain = Chain(now);
    Object* common = nullptr;
    // The first shared object is the nearest common ancestor. Moving from A/B to A/C, it is A: B
    // gets an exit, C an enter and A nothing. Without a shared object, both whole chains get their
    // events.
    for (Object* o : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end()) {
            common = o;
            break;
        }
    for (Object* o : oldChain) {
        if (o == common) break;
        Send(o, PointerEvent::Exit, data);
    }
    // Set between the two loops, so exit handlers still see the object being left and enter
    // handlers see the new one.
    data.pointerEnter = now;
    for (Object* o : newChain) {
        if (o == common) break;
        Send(o, PointerEvent::Enter, data);
    }
}

// Takes the world position as screen pixels. An object without a RectTransform gives the default
// position.
Vector2 CentreOnScreen(const Object* o) {
    const auto* rt = dynamic_cast<const RectTransform*>(&o->transform());
    if (rt == nullptr) return {};
    const Vector2 c = rt->rect().center();
    const Vector3 w = rt->TransformPoint({c.x, c.y, 0.0f});
    return {w.x, w.y};
}

// What a key's pointer hits: its control when nothing covers the control's centre.
Hit KeyHit(const KeyShortcut& k, Vector2 centre) {
    Hit h = RaycastIn(S().elements, centre);
    // The hit may be a graphic below the control, such as its label, so belonging to the control's
    // subtree is enough.
    if (h.object != nullptr && h.object->transform().IsChildOf(&k.gameObject()->transform())) return h;
    return {};
}

// Ends a press in a fixed order: up, click, end of drag, then exits. The targets are cleared only
// after the events that need them. With `over` null there is no click handler, so no click is
// sent.
void Release(PointerEventData& data, Object* over) {
    Object* press = data.pointerPress.Get();
    if (press != nullptr) Send(press, PointerEvent::Up, data);
    Object* clickHandler = HandlerOf(over, PointerEvent::Click);
    // A click needs the release to lead to the object that took the press: pressing one button and
    // letting go over another sends only the up.
    if (press != nullptr && press == clickHandler && data.eligibleForClick) Send(press, PointerEvent::Click, data);
    if (Object* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging) Send(drag, PointerEvent::EndDrag, data);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
    MoveEnter(data, nullptr);
}

void ProcessPointer(const PointerInput& in, const Hit& hit, const Settings& settings) {
    auto [it, fresh] = S().pointers.try_emplace(in.id);
    PointerEventData& data = it->second;
    data.pointerId = in.id;
    // A new pointer has no earlier position, and a new press starts afresh, so neither reports a
    // jump as movement.
    data.delta = fresh || in.began ? Vector2{} : in.position - data.position;
    data.position = in.position;
    data.enterEventCamera = hit.canvas ? hit.canvas->eventCamera() : nullptr;
    data.used = false;
    if (in.hoverOnly) {
        // A hover pointer only enters and exits; it never presses or drags.
        MoveEnter(data, hit.object);
        return;
    }
    if (in.began) {
        data.pressPosition = in.position;
        data.dragging = false;
        data.eligibleForClick = true;
        data.pressEventCamera = data.enterEventCamera;
        MoveEnter(data, hit.object);
        Object* press = SendUpChain(hit.object, PointerEvent::Down, data);
        // An object that handles clicks but not presses is remembered as the press target too, or
        // Release would have nothing to match the click against.
        if (press == nullptr) press = HandlerOf(hit.object, PointerEvent::Click);
        data.pointerPress = press;
        data.rawPointerPress = hit.object;
        // Only a candidate: the drag begins once the pointer has moved far enough.
        data.pointerDrag = HandlerOf(hit.object, PointerEvent::Drag);
    } else {
        MoveEnter(data, hit.object);
        Object* drag = data.pointerDrag.Get();
        const float threshold = settings.pixelDragThreshold;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and just starts the drag.
        if (drag != nullptr && !data.dragging && (in.position - data.pressPosition).SqrMagnitude() >= threshold * threshold) {
            data.dragging = true;
            Send(drag, PointerEvent::BeginDrag, data);
            // Dragging something else than what took the press releases that press.
            if (Object* press = data.pointerPress.Get(); press != nullptr && press != drag) {
                Send(press, PointerEvent::Up, data);
                // The release will then send no click. When one object takes both press and drag,
                // this block is skipped and the click stays possible.
                data.eligibleForClick = false;
                data.pointerPress = nullptr;
                data.rawPointerPress = nullptr;
            }
        }
        // Can follow BeginDrag in the same frame; a pointer that rests sends nothing.
        if (drag != nullptr && data.dragging && data.delta != Vector2{}) Send(drag, PointerEvent::Drag, data);
    }
    // Reached after a press as well, so a key pressed and let go within one frame still gets its
    // down, up and click.
    if (in.ended) {
        Release(data, hit.object);
        // `data` refers into this entry, so nothing may use it from here on.
        S().pointers.erase(in.id);
    }
}

void GatherInputs(std::vector<PointerInput>& inputs, const Settings& settings) {
    for (const Touch& t : Input::touches()) {
        PointerInput in{t.fingerId, t.position};
        in.began = t.phase == TouchPhase::Began;
        in.ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        inputs.push_back(in);
    }
    for (const KeyShortcut* k : KeyShortcut::All()) {
        if (k->key == KeyCode::None) continue;
        const int id = EventSystem::KeyPointerId(k->key);
        const bool down = Input::GetKeyDown(k->key);
        const bool tracked = S().pointers.contains(id);
        // A key's pointer starts only on the frame the key goes down. A key already held when its
        // shortcut appears is ignored until it is pressed again.
        if (!down && !tracked) continue;
        const bool held = Input::GetKey(k->key), up = Input::GetKeyUp(k->key);
        PointerInput in{id, CentreOnScreen(k->gameObject())};
        in.began = down && !tracked;
        // Not being held also counts as an end, in case the frame with the key's release was
        // missed.
        in.ended = up || !held;
        in.shortcut = k;
        inputs.push_back(in);
    }
    if (settings.trackMouseHover) {
        const Vector2 m = Input::mousePosition();
        // Hover starts with the first change of the mouse position. From then on a resting mouse
        // is still added each frame, because Process releases pointers that have no input.
        if (m != S().lastMouse) S().mouseSeen = true;
        S().lastMouse = m;
        if (S().mouseSeen) {
            PointerInput in{EventSystem::kMousePointerId, m};
            in.hoverOnly = true;
            inputs.push_back(in);
        }
    }
}

// The wheel's turn, to the scroll handler under the mouse.
void ProcessScroll(Vector2 notches) {
    const Vector2 mouse = Input::mousePosition();
    const Hit hit = RaycastIn(S().elements, mouse);
    if (hit.object == nullptr) return;
    // Fills a copy of the hover pointer's data, so the scroll values don't stay in the stored
    // state.
    PointerEventData data;
    if (const auto it = S().pointers.find(EventSystem::kMousePointerId); it != S().pointers.end()) data = it->second;
    data.pointerId = EventSystem::kMousePointerId;
    data.position = mouse;
    data.scrollDelta = notches;
    data.used = false;
    SendUpChain(hit.object, PointerEvent::Scroll, data);
}

}  // namespace

// The one enabled longest wins; the next takes over when it is disabled or being destroyed.
EventSystem* EventSystem::current() {
    for (EventSystem* es : Registry::Items())
        if (!es->isDestroyRequested()) return es;
    return nullptr;
}

void EventSystem::OnEnable() { Registry::Add(this); }

void EventSystem::OnDisable() { Registry::Remove(this); }

void EventSystem::Process() {
    State& s = S();
    const Settings settings = Settings::Now();
    // Has to come before the inputs and hits, since key positions and hit tests read the
    // rectangles it lays out.
    Canvas::ForceUpdateCanvases();
    std::vector<PointerInput> inputs;
    GatherInputs(inputs, settings);
    const Vector2 wheel = Input::mouseScrollDelta();
    const bool scrolled = wheel != Vector2{};
    // What the pointers may hit, gathered only in frames that have pointers.
    if (!inputs.empty() || scrolled) CanvasWalker::Collect(s.elements);
    for (const PointerInput& in : inputs) {
        const Hit hit = in.shortcut ? KeyHit(*in.shortcut, in.position) : RaycastIn(s.elements, in.position);
        ProcessPointer(in, hit, settings);
    }
    if (scrolled) ProcessScroll(wheel);
    // Pointers that went away without an end (a touch lost, a shortcut removed): released
    // where they are, over nothing.
    std::vector<int> gone;
    // Ids are collected first because releasing runs handlers and erases entries, which must not
    // happen while the map is walked. Turning mouse hover off ends up here too, and the hovered
    // objects get their exits.
    for (const auto& [id, data] : s.pointers) {
        const bool present = std::any_of(inputs.begin(), inputs.end(), [id = id](const PointerInput& in) { return in.id == id; });
        if (!present) gone.push_back(id);
    }
    for (int id : gone) {
        auto it = s.pointers.find(id);
        // Handlers run by an earlier release may have emptied the map.
        if (it == s.pointers.end()) continue;
        Release(it->second, nullptr);
        s.pointers.erase(id);
    }
}

Object* EventSystem::RaycastTop(Vector2 p) {
    // Uses a list of its own, so a call from within a handler leaves the frame's list untouched.
    std::vector<UIElement> elements;
    CanvasWalker::Collect(elements);
    return RaycastIn(elements, p).object;
}

// Looks at the UI as it is now, not at the last frame's hits. An id that is neither the mouse nor
// a current touch gives false, which includes the ids of keys.
bool EventSystem::IsPointerOverUI(int pointerId) {
    if (pointerId == kMousePointerId) return RaycastTop(Input::mousePosition()) != nullptr;
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return RaycastTop(t.position) != nullptr;
    return false;
}

// The result points into the stored state and is valid only until that pointer is released or
// Reset runs.
const PointerEventData* EventSystem::Pointer(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second;
}

// Drops pointers without sending them any up or exit, and forgets the enabled event systems.
void EventSystem::Reset() {
    State& s = S();
    s.pointers.clear();
    s.elements.clear();
    s.lastMouse = {};
    s.mouseSeen = false;
    Registry::Clear();
}

}  // namespace engine
