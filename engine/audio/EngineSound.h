#pragma once
// The engine-sound synthesiser on a vehicle: a continuous engine tone whose pitch follows
// `rpm`, whose timbre hardens with rpm, over a rush of wind that grows with `speed`, scaled by
// `masterVolume` (the game's effect volume) and `volume`. It plays while enabled on an active
// object; the desktop's sound playback streams it, headless runs only keep the values.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class EngineSound : public Component {
public:
    EngineSound() = default;
    EngineSound(const EngineSound& other);
    EngineSound& operator=(const EngineSound&) = delete;

    // --- inputs, set every frame by the vehicle ---
    float rpm = 1000.0f;
    float speed = 0.0f;  // world units per second
    float masterVolume = 1.0f;

    // --- the engine's voice ---
    float volume = 0.8f;
    int cylinders = 4;          // firing pulses per two turns of the crank
    float maxRpm = 12000.0f;    // where the timbre is hardest
    float spatialBlend = 0.0f;  // as AudioSource: 0 heard everywhere, 1 placed at the object

    // Firing frequency of the current rpm in Hz: the tone's fundamental.
    float FiringFrequency() const;
    // Gain of the tone now: masterVolume × volume, a little louder at high rpm (0..1).
    float Gain() const;

    // Renders the next `count` samples (mono, -1..1, gain included) at `sampleRate`, gliding
    // from the last rendered rpm to the current one and carrying phase across calls.
    void Render(float* out, int count, int sampleRate);

private:
    double phase_ = 0.0;
    float renderedRpm_ = -1.0f;
    float renderedGain_ = 0.0f;
    float filter_ = 0.0f, wind_ = 0.0f;
    std::uint32_t noise_ = 0x9E3779B9u;
};

}  // namespace engine
