#include "engine/render/RenderModule.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

namespace {
class Render final : public Module {
public:
    std::string_view Name() const override { return "render"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::Render); }
    // First in the phase: producers of screen-space drawing (order below 0) refill the list
    // after this; the driver draws it once the frame is over.
    int Order() const override { return -1000; }
    void RunPhase(FramePhase) override { ScreenDrawList::Current().Clear(); }
    void Reset() override {
        QualitySettings::Reset();
        ScreenDrawList::Current().Clear();
    }
};
}  // namespace

Module& RenderModule() {
    static Render module;
    return module;
}

}  // namespace engine
