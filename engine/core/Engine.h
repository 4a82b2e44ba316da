#pragma once
// The frame loop. One call of Frame is one frame; see FrameLoop.cpp for the exact order.
#include <functional>

#include "engine/core/Module.h"

namespace engine {

class Engine {
public:
    // Runs one frame that took `realDeltaSeconds` of real time. `drawn`: whether anything will
    // draw it; a frame nobody draws (a headless run's) builds no draw lists in its Render phase,
    // while everything the game reads (layout, rectangles, state) is kept as in a drawn frame.
    static void Frame(float realDeltaSeconds, bool drawn = true);
    // True while Frame runs.
    static bool InFrame();
    // Whether the frame running now (or the last one) is drawn.
    static bool FrameDrawn();

    // Destroys every scene and object and returns the engine's state (scenes, templates, hooks,
    // and every registered module: time, random streams, log, application facts, quality,
    // audio, ...) to start-up values. For tests and restarts: a test fixture needs only this call.
    static void Reset();

    // Registers a callback run at the given phase of every frame, after the modules of that
    // phase; returns an id for removal.
    static int AddFrameHook(FramePhase phase, std::function<void()> callback);
    static void RemoveFrameHook(int id);

    // Queues work to run on the main thread at the start of the next frame. Safe to call from
    // any thread.
    static void Post(std::function<void()> work);

    // Tells every enabled component of an active object that the application was paused or resumed.
    static void SetApplicationPaused(bool paused);
};

}  // namespace engine
