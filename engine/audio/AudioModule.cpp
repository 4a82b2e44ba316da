/*
 * Ties sound into the frame loop: the end-of-frame phase advances the sources by unscaled time,
 * and a reset puts the master volume back to 1. The single module object is created on the first
 * call.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
class Audio final : public Module {
public:
    std::string_view Name() const override { return "audio"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::EndOfFrame); }
    void RunPhase(FramePhase) override { AudioSource::AdvanceAll(Time::unscaledDeltaTime); }
    void Reset() override { AudioListener::Reset(); }
};
}  // namespace

Module& AudioModule() {
    static Audio module;
    return module;
}

}  // namespace engine
