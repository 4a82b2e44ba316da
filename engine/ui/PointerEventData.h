#pragma once
// What a pointer event handler is told: which pointer (a touch's finger id, -1 for the mouse
// hovering, or a key shortcut's own id), where it is now and where it was pressed, how far it
// moved this frame, the camera that saw the press, and the objects the event system has
// matched it with.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Object;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // movement this frame
    Vector2 pressPosition;  // where the pointer went down
    Vector2 scrollDelta;    // mouse wheel notches this frame (scroll events)
    // The camera of the canvas the pointer was pressed on (null for overlay canvases).
    Camera* pressEventCamera = nullptr;
    // The camera of the canvas the pointer is over now.
    Camera* enterEventCamera = nullptr;
    bool dragging = false;
    // The press still counts as a click when released over the object that took it.
    bool eligibleForClick = false;
    Ref<Object> pointerEnter;     // object under the pointer (the graphic hit)
    Ref<Object> pointerPress;     // object that took the press
    Ref<Object> rawPointerPress;  // graphic that was hit by the press
    Ref<Object> pointerDrag;      // object being dragged
    // Set by a handler that has dealt with the event (informational).
    bool used = false;
};

}  // namespace engine
