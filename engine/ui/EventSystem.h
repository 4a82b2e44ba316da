#pragma once
// Routes pointers to the UI once a frame (the UI module calls Process in the Tweens phase).
//
// Pointers: every touch (on the desktop the left mouse button is touch 0) is a pointer of its
// own, so one finger can hold a control while another presses or drags elsewhere; every key
// bound to a control (KeyShortcut) is one more, held on that control's centre; the mouse,
// once it has moved, hovers as pointer -1 (enter and exit only).
//
// A pointer hits the topmost raycast target under it: canvases by sorting order, then the
// hierarchy, last drawn first (see CanvasWalker), skipping graphics below canvas groups that
// do not block raycasts and canvases without a GraphicRaycaster. Events go to the first
// object, from the hit one up through its parents, whose enabled components take them:
//   press:   enter (on the hit object's chain), down (the object that takes it keeps the press;
//            without a down handler the click handler does);
//   move:    exit/enter as the object under it changes; begin drag once it has moved
//            `pixelDragThreshold` pixels with a drag handler under the press (a press on
//            another object is released then, and no longer clicks), drag while it moves;
//   release: up to the pressed object, click when released over the object that took the
//            press, end drag, exit.
// A turn of the mouse wheel goes, as a scroll event, to the first object from the one under
// the mouse up through its parents that takes scroll events.
//
// A scene may hold an EventSystem component (one made from a template, like any object): the
// first enabled one on an active object is `current()` and its settings are the ones used.
// Pointers are routed whether or not a scene has one; without one the defaults below apply.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Object;

class EventSystem : public Component {
public:
    static constexpr int kMousePointerId = -1;
    // The pointer id of a key bound to a control.
    static constexpr int KeyPointerId(KeyCode key) { return -1000 - static_cast<int>(key); }

    // How far (pixels) a pressed pointer moves before it drags.
    float pixelDragThreshold = 10.0f;
    // The mouse hovers as a pointer of its own once it has moved.
    bool trackMouseHover = true;

    // The event system of the loaded scenes: the first enabled one on an active object, in the
    // order they were enabled; null when there is none.
    static EventSystem* current();

    static void Process();

    // Whether the pointer is over a raycast target: the mouse (-1) or a touch by finger id.
    static bool IsPointerOverUI(int pointerId = kMousePointerId);
    // The topmost raycast target's object under a screen point, or null.
    static Object* RaycastTop(Vector2 screenPoint);
    // The state of a pointer the system follows now (pressed, or hovering), or null.
    static const PointerEventData* Pointer(int pointerId);

    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
