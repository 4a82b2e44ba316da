#pragma once
// Steps frames without a window, with a chosen frame time: no video and no sound. Used by
// tests, benchmarks and the headless run of the game. The static helpers step the engine
// directly; an instance is the Driver of a headless run.
#include <functional>

#include "engine/backend/Driver.h"

namespace engine {

class HeadlessDriver final : public Driver {
public:
    // Frame time when none is given: 1 / targetFrameRate, or 1/60 s when no target is set.
    static float DefaultFrameTime();
    static void Step(float frameSeconds);
    static void Step() { Step(DefaultFrameTime()); }
    static void RunFrames(int count, float frameSeconds);
    static void RunFrames(int count) { RunFrames(count, DefaultFrameTime()); }
    // Runs frames until the condition holds (tested after each frame) or maxFrames ran.
    // Returns whether the condition held.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames, float frameSeconds);
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames) {
        return RunUntil(condition, maxFrames, DefaultFrameTime());
    }

    // A driver stepping `frameSeconds` a frame (the default frame time when 0 or less).
    explicit HeadlessDriver(float frameSeconds = 0.0f) : frameSeconds_(frameSeconds) {}
    bool BeginFrame() override { return true; }
    float FrameTime() override { return frameSeconds_ > 0.0f ? frameSeconds_ : DefaultFrameTime(); }
    void EndFrame() override {}
    // Nothing draws a headless run; the static helpers above do build the draw lists, for tests
    // that look at what would be drawn.
    bool DrawsFrames() const override { return false; }

private:
    float frameSeconds_;
};

}  // namespace engine
