#include "engine/particles/ParticleModule.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleDrawList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/WorldSpriteBatch.h"

namespace engine {

namespace {

// Never freed: systems owned by the runtime may be destroyed during static destruction at exit.
std::vector<ParticleSystem*>& Systems() {
    static auto* all = new std::vector<ParticleSystem*>();
    return *all;
}

bool Live(const ParticleSystem* s) { return !s->isDestroyRequested() && s->isActiveAndEnabled(); }

class Particles final : public Module {
public:
    std::string_view Name() const override { return "particles"; }
    std::uint32_t Phases() const override {
        return PhaseBit(FramePhase::AfterRoutines) | PhaseBit(FramePhase::Render);
    }
    // Order 0, registered after the animation: after it in AfterRoutines. In the Render phase the
    // list is refilled at order 0 and handed to the renderer's world sprites (cleared at -1000).
    void RunPhase(FramePhase phase) override {
        auto& all = Systems();
        if (phase == FramePhase::AfterRoutines) {
            for (std::size_t i = 0; i < all.size(); ++i)
                if (Live(all[i])) all[i]->Simulate(Time::deltaTime);
            return;
        }
        ParticleDrawList& list = ParticleDrawList::Current();
        list.Clear();
        if (!Engine::FrameDrawn()) return;
        for (ParticleSystem* s : all)
            if (Live(s) && s->particleCount() > 0) list.Add(*s);
        list.FillSpriteBatch(WorldSpriteBatch::Current());
    }
    void Reset() override { ParticleDrawList::Current().Clear(); }
};

}  // namespace

Module& ParticleModule() {
    static Particles module;
    return module;
}

namespace detail {
void RegisterParticleSystem(ParticleSystem* system) { Systems().push_back(system); }
void UnregisterParticleSystem(ParticleSystem* system) { std::erase(Systems(), system); }
}  // namespace detail

}  // namespace engine
