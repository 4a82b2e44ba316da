/*
 * Passes the frame's scaled and unscaled times to the tween manager in the one phase it asks for,
 * and forwards an engine reset, through a single function-local instance.
 */
#include "engine/tween/TweenModule.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
class Tweening final : public Module {
public:
    std::string_view Name() const override { return "tween"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::Tweens); }
    void RunPhase(FramePhase) override { TweenManager::Update(Time::deltaTime, Time::unscaledDeltaTime); }
    void Reset() override { TweenManager::Reset(); }
};
}  // namespace

Module& TweenModule() {
    static Tweening module;
    return module;
}

}  // namespace engine
