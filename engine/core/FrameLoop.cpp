// The frame loop.
//
// One frame (Engine::Frame), in this order:
//   1. The clocks advance (deltaTime is this frame's from here on). PollInput phase: the input
//      module applies the input queued since the last frame, then the net module delivers the
//      HTTP responses that are due (engine/net/HttpClient.h says which). Then work posted from
//      other threads (service completions) runs on the main thread.
//   2. Start for components on their first active frame; then fixed steps of fixedDeltaTime over
//      an accumulator of scaled frame time (at most maxFixedStepsPerFrame per frame, the rest is
//      dropped): each step runs the BeforeFixedStep phase (kinematic bodies follow their
//      transforms), FixedUpdate, then the AfterFixedStep phase (the physics step, triggers and
//      collisions). Time::fixedStepsThisFrame counts the frame's steps; Time::interpolationAlpha
//      tells how far game time has gone towards the next one.
//   3. Start for components created during the fixed steps; Update with the scaled deltaTime
//      (real frame time capped at maximumDeltaTime, times timeScale).
//   4. Timed sequences (routines) whose waits are over are resumed, in start order; then the
//      AfterRoutines phase (animation, IK, particles).
//   5. Start for components created during Update or the routines; LateUpdate (cameras).
//   6. Tweens phase (tweens, UI events).
//   7. EndOfFrame phase (audio advances by the real frame time); delayed destroys that are due
//      become destroy requests; asynchronous scene loads advance (a load that is ready and
//      allowed switches its scene here, after a destroy flush); the destroy flush (OnDisable,
//      OnDestroy, then the objects go); a pending scene switch runs (old scenes unloaded, the
//      new one built, every Awake of it, then OnEnable; a switch that the new scene asks for
//      follows at once); Render phase (drawing: a frame that nothing draws, Engine::FrameDrawn
//      false, lays the canvases out but builds no draw lists).
// In each phase the modules registered for it run first (by their Order), then the frame hooks.
//
// Within each phase, components run by ExecutionOrder() then creation order. A component created
// during the frame gets its Start at the next of the Start points above (before Update, before
// LateUpdate, or the next frame's first) and joins the phases from there; fixed steps still due
// in the frame it was created in skip it. A scene switch asked for during a frame or from inside a
// component callback waits for the end of the frame (or of the switch that is running), so no
// callback sees its objects vanish. Exceptions escaping a callback are logged and the frame
// goes on.
//
// Input and fixed steps: a press or release reads as "down" or "up" for exactly the frame in
// which the input module applied it, and a frame may run no fixed step at all (frames shorter
// than fixedDeltaTime) or several. So a key pressed in a frame without a fixed step no longer
// reads as down when the next FixedUpdate runs (at the start of a later frame). Components that
// act on presses in FixedUpdate read them in Update and latch them into their own controls
// record, which the next FixedUpdate consumes and clears; held keys and axes (GetKey, GetAxis)
// still read as held there and can be read directly.
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"

namespace engine::detail {

FrameLoop& FrameLoop::Get() {
    static FrameLoop loop;
    return loop;
}

int FrameLoop::AddHook(FramePhase phase, std::function<void()> callback) {
    const int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(callback)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void FrameLoop::RunHooks(FramePhase phase) {
    Modules::RunPhase(phase);
    // From a copy, so hooks may add and remove hooks; one removed meanwhile (its owner may be
    // gone) does not run, one added meanwhile runs from the next frame.
    const std::vector<Hook> snapshot = hooks_;
    for (const auto& h : snapshot) {
        if (h.phase != phase || !h.callback) continue;
        const bool stillThere = std::any_of(hooks_.begin(), hooks_.end(), [&h](const Hook& x) { return x.id == h.id; });
        if (!stillThere) continue;
        try {
            h.callback();
        } catch (const std::exception& e) {
            Log::Exception(std::string("A frame hook threw: ") + e.what());
        } catch (...) {
            Log::Exception("A frame hook threw an unknown exception");
        }
    }
}

void FrameLoop::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(work));
}

void FrameLoop::DeliverPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        work.swap(posted_);
    }
    for (auto& w : work) {
        try {
            if (w) w();
        } catch (...) {
            Log::Exception("Posted main-thread work threw");
        }
    }
}

int FrameLoop::RunFixedSteps(double scaledDt) {
    auto& life = Lifecycle::Get();
    fixedAccumulator_ += scaledDt;
    const double fixedStep = std::max(Time::fixedDeltaTime, 1e-4f);
    int steps = 0;
    while (fixedAccumulator_ >= fixedStep) {
        if (steps >= Time::maxFixedStepsPerFrame) {
            fixedAccumulator_ = std::fmod(fixedAccumulator_, fixedStep);
            break;
        }
        Time::inFixedTimeStep = true;
        Time::deltaTime = static_cast<float>(fixedStep);
        Time::fixedTime += static_cast<float>(fixedStep);
        ++Time::fixedStepCount;
        RunHooks(FramePhase::BeforeFixedStep);
        life.RunPhase(Component::Callback::FixedUpdate);
        RunHooks(FramePhase::AfterFixedStep);
        Time::inFixedTimeStep = false;
        fixedAccumulator_ -= fixedStep;
        ++steps;
    }
    Time::interpolationAlpha = static_cast<float>(std::clamp(fixedAccumulator_ / fixedStep, 0.0, 1.0));
    return steps;
}

void FrameLoop::Frame(float realDt, bool drawn) {
    if (!std::isfinite(realDt) || realDt < 0.0f) realDt = 0.0f;
    inFrame_ = true;
    drawn_ = drawn;
    ++Time::frameCount;

    float scale = Time::timeScale;
    if (!std::isfinite(scale) || scale < 0.0f) scale = 0.0f;
    const float capped = std::min(realDt, Time::maximumDeltaTime);
    const double scaledDt = static_cast<double>(capped) * static_cast<double>(scale);

    Time::unscaledDeltaTime = realDt;
    Time::realtimeAsDouble += realDt;
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);
    Time::unscaledTime = Time::realtimeSinceStartup;
    Time::timeAsDouble += scaledDt;
    Time::time = static_cast<float>(Time::timeAsDouble);
    // This frame's step, for everything before Update too (input hooks, completions, Start).
    Time::deltaTime = static_cast<float>(scaledDt);

    auto& life = Lifecycle::Get();
    auto& scenes = SceneLoader::Get();

    // 1. Input and main-thread completions.
    RunHooks(FramePhase::PollInput);
    DeliverPosted();

    // 2. Fixed steps.
    life.StartPass();
    Time::fixedStepsThisFrame = RunFixedSteps(scaledDt);

    // 3. Update.
    Time::deltaTime = static_cast<float>(scaledDt);
    life.StartPass();
    life.RunPhase(Component::Callback::Update);

    // 4. Timed sequences; then animation, IK and particles.
    RoutineScheduler::Get().RunDue();
    RunHooks(FramePhase::AfterRoutines);

    // 5. LateUpdate, after Start for components that arrived during Update or the routines.
    life.StartPass();
    life.RunPhase(Component::Callback::LateUpdate);

    // 6. Tweens and UI.
    RunHooks(FramePhase::Tweens);

    // 7. Audio, due delayed destroys, scene loads, destruction, scene switch, render.
    RunHooks(FramePhase::EndOfFrame);
    life.RequestDueDestroys();
    scenes.AdvanceAsyncLoads();
    life.FlushDestroyed();
    scenes.RunPendingSwitches();
    RunHooks(FramePhase::Render);
    inFrame_ = false;
}

void FrameLoop::Reset() {
    inFrame_ = false;
    hooks_.clear();
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.clear();
    }
    fixedAccumulator_ = 0.0;
    drawn_ = true;
}

}  // namespace engine::detail
