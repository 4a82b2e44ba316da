#pragma once
// Engine modules (audio, physics, rendering, input, UI, tweens, animation, particles, ...) plug
// into the frame loop through this interface: each says which frame phases it runs in and how it
// returns to its start-up state. The loop calls the phases in the documented order (see
// FrameLoop.cpp) and knows no module by name; Engine::Reset resets every registered module.
#include <cstdint>
#include <string_view>

namespace engine {

// Points of a frame where modules (and frame hooks) run, in frame order.
enum class FramePhase : int {
    PollInput,        // 1. before anything else: input backends, then queued completions
    BeforeFixedStep,  // 2. before each fixed step's FixedUpdate (kinematic bodies follow transforms)
    AfterFixedStep,   // 2. after each fixed step's FixedUpdate: the physics step, then its callbacks
    AfterRoutines,    // 4. after Update and the timed sequences: animation, IK, particles
    Tweens,           // 6. after LateUpdate: tweens, UI events
    EndOfFrame,       // 7. before scene loads and the destroy flush: audio advances
    Render,           // 7. after the destroy flush and scene switches: drawing (see Engine::FrameDrawn)
    Count
};

constexpr std::uint32_t PhaseBit(FramePhase p) { return 1u << static_cast<int>(p); }

class Module {
public:
    virtual ~Module() = default;
    virtual std::string_view Name() const = 0;
    // The phases this module runs in, as PhaseBit values or-ed together.
    virtual std::uint32_t Phases() const { return 0; }
    virtual void RunPhase(FramePhase /*phase*/) {}
    // Back to start-up state: called by Engine::Reset after every object is gone.
    virtual void Reset() {}
    // Order among modules within one phase, lower first; ties keep registration order.
    virtual int Order() const { return 0; }
};

namespace Modules {
// Registers a module (a second registration of the same module is ignored). The module must
// outlive the engine: modules are usually function-local statics.
void Register(Module& module);
void Unregister(Module& module);
bool IsRegistered(std::string_view name);
// Runs every registered module of a phase, by Order() then registration order.
void RunPhase(FramePhase phase);
// Resets every registered module, in reverse registration order.
void ResetAll();
}  // namespace Modules

}  // namespace engine
