// The engine's public face: one call per frame, one call to reset. The work is done by the
// runtime's parts: FrameLoop (the frame, its order documented in FrameLoop.cpp), Lifecycle
// (objects and components), RoutineScheduler (timed sequences), SceneLoader (scenes) and the
// registered modules.
#include "engine/core/Engine.h"

#include <utility>

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace engine {

void Engine::Frame(float realDeltaSeconds, bool drawn) { detail::FrameLoop::Get().Frame(realDeltaSeconds, drawn); }

bool Engine::InFrame() { return detail::FrameLoop::Get().InFrame(); }

bool Engine::FrameDrawn() { return detail::FrameLoop::Get().FrameDrawn(); }

void Engine::Reset() {
    auto& loop = detail::FrameLoop::Get();
    auto& scenes = detail::SceneLoader::Get();
    loop.LeaveFrame();
    // Every object goes first, with the usual callbacks; what they leave behind (hooks, posted
    // work, requests) is forgotten after.
    scenes.UnloadAll();
    detail::Lifecycle::Get().Reset();
    detail::RoutineScheduler::Get().Reset();
    scenes.Reset();
    loop.Reset();
    Templates::Clear();
    Time::Reset();
    Modules::ResetAll();
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> callback) {
    return detail::FrameLoop::Get().AddHook(phase, std::move(callback));
}

void Engine::RemoveFrameHook(int id) { detail::FrameLoop::Get().RemoveHook(id); }

void Engine::Post(std::function<void()> work) { detail::FrameLoop::Get().Post(std::move(work)); }

void Engine::SetApplicationPaused(bool paused) { detail::Lifecycle::Get().ApplicationPause(paused); }

}  // namespace engine
