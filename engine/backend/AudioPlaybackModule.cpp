/*
 * Runs AudioPlayback from the engine's frame loop through one static module, syncing at the end of
 * the frame and dropping voices on reset.
 */
#include "engine/backend/AudioPlaybackModule.h"

#include "engine/backend/AudioPlayback.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
class Playback final : public Module {
public:
    std::string_view Name() const override { return "audio playback"; }
    std::uint32_t Phases() const override { return PhaseBit(FramePhase::EndOfFrame); }
    // After the audio module (order 0): the sources have advanced.
    int Order() const override { return 100; }
    // Real time, so doppler speeds match the movement seen in slow motion.
    void RunPhase(FramePhase) override { AudioPlayback::Sync(Time::unscaledDeltaTime); }
    void Reset() override { AudioPlayback::DropVoices(); }
};
}  // namespace

Module& AudioPlaybackModule() {
    static Playback module;
    return module;
}

}  // namespace engine
