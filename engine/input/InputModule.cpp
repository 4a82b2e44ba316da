#include "engine/input/InputModule.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

namespace {
class InputState final : public Module {
public:
    std::string_view Name() const override { return "input"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::PollInput); }
    // Before every other module of the phase: they read this frame's input.
    int Order() const override { return -1000; }
    void RunPhase(FramePhase) override {
        InputScript::QueueDue(Time::realtimeAsDouble);
        Input::ApplyQueued();
    }
    void Reset() override {
        InputScript::Stop();
        Input::Reset();
    }
};
}  // namespace

Module& InputModule() {
    static InputState module;
    return module;
}

}  // namespace engine
