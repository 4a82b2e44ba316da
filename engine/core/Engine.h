#pragma once
// The frame loop. One call of Frame is one frame; see Engine.cpp for the exact order.
#include <functional>

namespace engine {

enum class FramePhase {
    PollInput,       // 1. before anything else: input, queued completions
    AfterFixedStep,  // 2. after each fixed step's FixedUpdate: physics and its callbacks
    Tweens,          // 6. after LateUpdate: tweens, UI events
    Render,          // 7. after the destroy flush and scene switches: drawing
};

class Engine {
public:
    // Runs one frame that took `realDeltaSeconds` of real time.
    static void Frame(float realDeltaSeconds);
    // True while Frame runs.
    static bool InFrame();

    // Destroys every scene and object and returns the engine's state (time, scenes, hooks,
    // application facts, quality, audio listener) to start-up values. For tests and restarts.
    static void Reset();

    // Registers a callback run at the given phase of every frame; returns an id for removal.
    static int AddFrameHook(FramePhase phase, std::function<void()> callback);
    static void RemoveFrameHook(int id);

    // Queues work to run on the main thread at the start of the next frame. Safe to call from
    // any thread.
    static void Post(std::function<void()> work);

    // Tells every enabled component of an active object that the application was paused or resumed.
    static void SetApplicationPaused(bool paused);
};

}  // namespace engine
