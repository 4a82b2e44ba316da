#include "engine/net/NetModule.h"

#include "engine/net/HttpClient.h"

namespace engine {

namespace {
class Net final : public Module {
public:
    std::string_view Name() const override { return "net"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::PollInput); }
    // After input: a response's callback reads this frame's input like everything after it.
    int Order() const override { return 100; }
    void RunPhase(FramePhase) override { HttpClient::Poll(); }
    void Reset() override { HttpClient::Reset(); }
};
}  // namespace

Module& NetModule() {
    static Net module;
    return module;
}

}  // namespace engine
