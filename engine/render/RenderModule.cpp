#include "engine/render/RenderModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/WorldSpriteBatch.h"

namespace engine {

namespace {
class Render final : public Module {
public:
    std::string_view Name() const override { return "render"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::Render); }
    // First in the phase: producers of screen-space drawing and world sprites (order below 0)
    // refill the lists after this; the driver draws them once the frame is over.
    int Order() const override { return -1000; }
    void RunPhase(FramePhase) override {
        ScreenDrawList::Current().Clear();
        WorldSpriteBatch::Current().Clear();
        // Flares fade as they are seen: only in frames that are seen.
        if (Engine::FrameDrawn()) LensFlare::UpdateAll(Time::unscaledDeltaTime);
    }
    void Reset() override {
        QualitySettings::Reset();
        RenderSettings::Reset();
        ScreenDrawList::Current().Clear();
        WorldSpriteBatch::Current().Clear();
        TextRasterizer::Reset();
        FontLibrary::ResetLookup();
        MeshRenderer::drawnLastFrame = 0;
    }
};
}  // namespace

Module& RenderModule() {
    static Render module;
    return module;
}

}  // namespace engine
