/*
 * Ties the physics world to the frame loop through one shared module, which asks for the phases on
 * either side of the fixed update and passes each on to the world: the first to a sync, the second
 * to a step.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
class PhysicsPhases final : public Module {
public:
    std::string_view Name() const override { return "physics"; }
    std::uint32_t Phases() const override {
        return PhaseBit(FramePhase::BeforeFixedStep) | PhaseBit(FramePhase::AfterFixedStep);
    }
    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::BeforeFixedStep) {
            // Phases() asks for two phases, so whatever is not this one is taken as the step.
            detail::PhysicsWorld::Get().SyncForFixedUpdate();
        } else {
            detail::PhysicsWorld::Get().Step(Time::fixedDeltaTime);
        }
    }
    void Reset() override { Physics::Reset(); }
};
}  // namespace

Module& PhysicsModule() {
    static PhysicsPhases module;
    return module;
}

}  // namespace engine
