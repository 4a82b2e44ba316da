#pragma once
// Steps frames without a window, with a chosen frame time. Used by tests, benchmarks and the
// headless run of the game.
#include <functional>

namespace engine {

class HeadlessDriver {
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
};

}  // namespace engine
