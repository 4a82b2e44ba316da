#include "engine/sdk/SdkModule.h"

#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/Services.h"

namespace engine {

namespace {
class Sdk final : public Module {
public:
    std::string_view Name() const override { return "services"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::PollInput); }
    // After the input module: answers see this frame's input.
    int Order() const override { return 100; }
    void RunPhase(FramePhase) override { sdk::ServiceQueue::DeliverDue(); }
    void Reset() override { sdk::Services::Reset(); }
};
}  // namespace

Module& SdkModule() {
    static Sdk module;
    return module;
}

}  // namespace engine
