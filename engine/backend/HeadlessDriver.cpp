/*
 * Drives Engine::Frame directly, one call per simulated frame, with the time step supplied by the
 * caller.
 */
#include "engine/backend/HeadlessDriver.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"

namespace engine {

float HeadlessDriver::DefaultFrameTime() {
    return Application::targetFrameRate > 0 ? 1.0f / static_cast<float>(Application::targetFrameRate) : 1.0f / 60.0f;
}

void HeadlessDriver::Step(float frameSeconds) { Engine::Frame(frameSeconds); }

void HeadlessDriver::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) Engine::Frame(frameSeconds);
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames, float frameSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        Engine::Frame(frameSeconds);
        if (condition()) return true;
    }
    // Decides alone when maxFrames is 0 or less. A condition that never holds is called once more
    // than the frames run: 4 times for 3 frames.
    return condition();
}

}  // namespace engine
