#pragma once
// What the player does this frame: keys, mouse, touches, device acceleration, named axes and
// buttons. Backends (the desktop window, a controller, an input script) queue raw events at any
// time; the input module applies them at the start of each frame (FramePhase::PollInput), so
// "down" and "up" hold for exactly the frame in which they were applied and "held" in between.
// Pointer positions are pixels with the origin at the bottom-left corner of the screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // The left mouse button read as touch 0 (simulateTouchWithMouse), not a finger.
    bool fromMouse = false;
};

class Input {
public:
    // --- reading (game code) ---
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Mouse buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // How far the mouse wheel turned this frame, in notches (y: away from the player is
    // positive; x: tilted to the right is positive).
    static Vector2 mouseScrollDelta();

    // Touches of this frame. On the desktop the left mouse button is one touch (fingerId 0).
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // The touches of fingers only: the mouse's touch 0 is left out, so that code that reads
    // the mouse by its buttons does not see it twice.
    static std::vector<Touch> fingers();

    // Device acceleration in g (a phone lying flat reads (0, 0, -1)); zero on the desktop.
    static Vector3 acceleration();

    // Named axes (-1..1) and buttons, fed by game controllers and input scripts.
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Whether a game controller is connected now.
    static bool controllerConnected();

    // --- feeding (backends, input scripts, tests); applied at the next frame's start ---
    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down);
    static void QueueMouseMove(Vector2 position);
    // Wheel notches; several in one frame add up.
    static void QueueMouseScroll(Vector2 notches);
    // A touch by id: down begins it, move moves it, up ends it.
    enum class PointerAction { Down, Move, Up, Cancel };
    static void QueueTouch(int fingerId, PointerAction action, Vector2 position);
    static void QueueAxis(std::string name, float value);
    static void QueueButton(std::string name, bool down);
    static void QueueAcceleration(Vector3 g);
    static void QueueControllerConnected(bool connected);

    // Applies the queued events (the input module calls this once per frame).
    static void ApplyQueued();
    // Back to nothing pressed, nothing queued.
    static void Reset();

    // When true (the default on the desktop), the left mouse button also reads as touch 0.
    static inline bool simulateTouchWithMouse = true;
};

}  // namespace engine
