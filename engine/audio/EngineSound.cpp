/*
 * Synthesises an engine tone block by block. Each Render call reads the current inputs as targets
 * and glides to them from the values where the last block ended, while phase, noise and filter
 * states carry over so that blocks join without clicks. Blocks must therefore be rendered in
 * playing order.
 */
#include "engine/audio/EngineSound.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Copies only the settings. The render state starts fresh, so the copy's first block begins at its
// own rpm.
EngineSound::EngineSound(const EngineSound& other)
    : Component(), rpm(other.rpm), speed(other.speed), masterVolume(other.masterVolume), volume(other.volume),
      cylinders(other.cylinders), maxRpm(other.maxRpm), spatialBlend(other.spatialBlend) {}

float EngineSound::FiringFrequency() const {
    const float r = std::isfinite(rpm) ? std::clamp(rpm, 0.0f, 30000.0f) : 0.0f;
    // Each cylinder fires once in two turns: 3000 rpm is 50 turns a second, which with 4 cylinders
    // gives 100 Hz.
    return r / 60.0f * static_cast<float>(std::max(1, cylinders)) * 0.5f;
}

float EngineSound::Gain() const {
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    const float load = unit(rpm / std::max(1.0f, maxRpm));
    return unit(masterVolume) * unit(volume) * (0.7f + 0.3f * load);
}

void EngineSound::Render(float* out, int count, int sampleRate) {
    if (count <= 0 || sampleRate <= 0) return;
    const float targetRpm = std::isfinite(rpm) ? std::clamp(rpm, 0.0f, 30000.0f) : 0.0f;
    const float targetGain = Gain();
    // A negative value marks that nothing has been rendered yet; the first block starts at its
    // target instead of sweeping up from -1.
    if (renderedRpm_ < 0.0f) {
        renderedRpm_ = targetRpm;
        renderedGain_ = targetGain;
    }
    const float rate = static_cast<float>(sampleRate);
    const float windTarget = std::clamp(std::isfinite(speed) ? speed / 60.0f : 0.0f, 0.0f, 1.0f);
    const float pulses = static_cast<float>(std::max(1, cylinders)) * 0.5f;
    for (int i = 0; i < count; ++i) {
        // Reaches exactly 1 on the last sample, where the next block takes over.
        const float k = static_cast<float>(i + 1) / static_cast<float>(count);
        const float r = renderedRpm_ + (targetRpm - renderedRpm_) * k;
        const float g = renderedGain_ + (targetGain - renderedGain_) * k;
        const double hz = r / 60.0 * pulses;
        phase_ += hz / rate;
        // Keeping only the fraction of a turn stops the phase from growing and losing precision in
        // long playback.
        phase_ -= std::floor(phase_);
        const auto p = static_cast<float>(phase_ * 6.283185307179586);
        // A few harmonics of the firing pulse; higher ones come in as the engine revs.
        const float load = std::clamp(r / std::max(1.0f, maxRpm), 0.0f, 1.0f);
        float tone = std::sin(p) + 0.5f * std::sin(2 * p + 0.3f) + (0.18f + 0.25f * load) * std::sin(3 * p + 0.9f) +
                     (0.08f + 0.2f * load) * std::sin(4 * p + 1.7f);
        tone *= 0.45f;
        // A little roughness, filtered so it rumbles rather than hisses.
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        const float white = static_cast<float>(noise_ & 0xFFFF) / 32767.5f - 1.0f;
        filter_ += 0.05f * (white - filter_);
        wind_ += 0.02f * (white - wind_);
        const float sample = tone * (1.0f + 0.15f * filter_) + wind_ * windTarget * 0.6f;
        out[i] = std::clamp(sample * g, -1.0f, 1.0f);
    }
    renderedRpm_ = targetRpm;
    renderedGain_ = targetGain;
}

}  // namespace engine
