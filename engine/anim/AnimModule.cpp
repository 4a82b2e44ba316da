#include "engine/anim/AnimModule.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Never freed: animators owned by the runtime may be destroyed during static destruction at exit.
std::vector<Animator*>& Animators() {
    static auto* all = new std::vector<Animator*>();
    return *all;
}

class Animation final : public Module {
public:
    std::string_view Name() const override { return "animation"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::AfterRoutines); }
    void RunPhase(FramePhase) override {
        // By index, in creation order: a listener may create or destroy animators.
        auto& all = Animators();
        for (std::size_t i = 0; i < all.size(); ++i) {
            Animator* a = all[i];
            if (a->isDestroyRequested() || !a->isActiveAndEnabled()) continue;
            a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
        }
    }
};

}  // namespace

Module& AnimModule() {
    static Animation module;
    return module;
}

namespace detail {
void RegisterAnimator(Animator* animator) { Animators().push_back(animator); }
void UnregisterAnimator(Animator* animator) { std::erase(Animators(), animator); }
}  // namespace detail

}  // namespace engine
