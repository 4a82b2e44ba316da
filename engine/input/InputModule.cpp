#include "engine/input/InputModule.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
class InputState final : public Module {
public:
    std::string_view Name() const override { return "input"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::PollInput); }
    // Before every other module of the phase: they read this frame's input.
    int Order() const override { return -1000; }
    void RunPhase(FramePhase) override { Input::ApplyQueued(); }
    void Reset() override { Input::Reset(); }
};
}  // namespace

Module& InputModule() {
    static InputState module;
    return module;
}

}  // namespace engine
