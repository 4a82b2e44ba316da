/*
 * Runs frames in a fixed order of quit check, BeginFrame, Engine::Frame and EndFrame; the frame
 * after which afterFrame returns false still counts in Run's result.
 */
#include "engine/backend/Driver.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"

namespace engine {

bool Driver::RunFrame() {
    if (Application::quitRequested() || !BeginFrame()) return false;
    Engine::Frame(FrameTime(), DrawsFrames());
    EndFrame();
    return true;
}

int Driver::Run(int frames, const std::function<bool()>& afterFrame) {
    int ran = 0;
    while ((frames <= 0 || ran < frames) && RunFrame()) {
        ++ran;
        if (afterFrame && !afterFrame()) break;
    }
    return ran;
}

}  // namespace engine
