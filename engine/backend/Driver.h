#pragma once
// One driver interface for every way the game runs. A driver says where a frame's input comes
// from, how long the frame took and what happens after it; the frame itself (Engine::Frame) is
// the same for all of them:
//   HeadlessDriver  no video, no sound; fixed frame time; input from Input's queue and input
//                   scripts (tests, benchmarks, the headless run)
//   DesktopDriver   an SDL window with OpenGL drawing and OpenAL sound; input from the window's
//                   events, controllers and input scripts; measured, paced frame time
#include <functional>

namespace engine {

class Driver {
public:
    virtual ~Driver() = default;

    // Brings in the coming frame's input; false when the application should stop (window
    // closed, quit asked).
    virtual bool BeginFrame() = 0;
    // Real seconds the coming frame stands for.
    virtual float FrameTime() = 0;
    // After the frame: draw and show it (desktop), or nothing (headless).
    virtual void EndFrame() = 0;
    // Whether EndFrame draws the frame; frames that are not drawn build no draw lists.
    virtual bool DrawsFrames() const = 0;

    // One frame; false when the driver stopped before running it.
    bool RunFrame();
    // Frames until the driver stops or `frames` ran (0 or less: until it stops); returns how
    // many ran. `afterFrame`, when given, is called after each frame; false from it stops the run.
    int Run(int frames, const std::function<bool()>& afterFrame = nullptr);
};

}  // namespace engine
