/*
 * Renders a sound by adding simple layers into one buffer of samples: enveloped tones, bursts of
 * filtered noise and continuous gusting noise. Render sizes the buffer, runs the layers of the
 * chosen recipe, then treats the end: looping recipes are rendered longer and folded back onto
 * their start, the others get a short fade. A soft limiter comes last because the layers may sum
 * past 1. One noise generator, started from the seed, feeds the whole render, so adding, removing
 * or reordering draws changes the samples that follow.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kRate = static_cast<float>(ClipSynth::kSampleRate);

// Xorshift random numbers. A state of 0 would stay 0 for good; the added 1 makes seed 0 start from
// state 1 instead.
struct Noise {
    std::uint32_t state;
    explicit Noise(unsigned seed) : state(seed * 2654435761u + 1u) {}
    float Next() {  // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 24 bits run from 0 to 16777215, and dividing by half of that gives 0 to 2 before
        // the shift down to -1..1.
        return static_cast<float>(state & 0xFFFFFF) / 8388607.5f - 1.0f;
    }
};

// One-pole low-pass filter.
struct LowPass {
    float k, y = 0.0f;
    // The share of the gap to the input that is closed per sample: a 900 Hz cutoff gives about
    // 0.12, and a higher cutoff follows the input faster.
    explicit LowPass(float cutoffHz) : k(1.0f - std::exp(-kTau * cutoffHz / kRate)) {}
    float operator()(float x) { return y += k * (x - y); }
};

// Linear rise to 1 over the attack, then exponential decay. With attack 0.005 and decay 0.08 the
// level is 1 at 0.005 s and about 0.37 at 0.085 s.
float Env(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The first three odd harmonics of a square wave, which give a tone an edge that a plain sine
// lacks.
float Square(float phase) { return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5; }

// A tone of `hz` starting at `start`, shaped by attack and decay (seconds).
void AddTone(std::vector<float>& out, float start, float hz, float amplitude, float attack, float decay, bool square,
             float length = 1e9f) {
    // A start beyond the end of the clip leaves the loop with nothing to do, so recipes may place
    // notes without checking the clip's length.
    const auto first = static_cast<std::size_t>(std::max(0.0f, start) * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - start;
        // By either limit the tone is inaudible: 9.5 decay times leave under 0.0001 of the level,
        // and so do the 0.3 s after the length, which are ten times the 0.03 s release.
        if (t > std::min(length + 0.3f, attack + decay * 9.5f)) break;
        float e = Env(t, attack, decay);
        // Past its length a tone dies away quickly instead of being cut, which would click.
        if (t > length) e *= std::exp(-(t - length) / 0.03f);
        const float phase = kTau * hz * t;
        out[i] += amplitude * e * (square ? Square(phase) * 0.6f : std::sin(phase));
    }
}

// The filter starts afresh for each burst but the generator is shared, so two bursts with equal
// settings still differ.
void AddNoiseBurst(std::vector<float>& out, Noise& n, float start, float amplitude, float decay, float cutoff) {
    LowPass lp(cutoff);
    const auto first = static_cast<std::size_t>(std::max(0.0f, start) * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - start;
        if (t > decay * 8) break;
        out[i] += amplitude * Env(t, 0.002f, decay) * lp(n.Next());
    }
}

// The decay of 100 s keeps the level practically flat, so the length ends the note; it lets go
// 0.06 s early to leave room for the release.
void Horn(std::vector<float>& out, float low, float high) {
    const float len = static_cast<float>(out.size()) / kRate;
    AddTone(out, 0.0f, low, 0.35f, 0.02f, 100.0f, true, len - 0.06f);
    AddTone(out, 0.0f, high, 0.3f, 0.02f, 100.0f, true, len - 0.06f);
}

// Notes start one step apart and ring over each other, each with a fainter octave above that dies
// twice as fast.
void Arpeggio(std::vector<float>& out, const float* notes, int count, float step, float hold) {
    for (int i = 0; i < count; ++i) {
        AddTone(out, static_cast<float>(i) * step, notes[i], 0.22f, 0.005f, hold, false);
        AddTone(out, static_cast<float>(i) * step, notes[i] * 2.0f, 0.06f, 0.005f, hold * 0.5f, false);
    }
}

void LoopNoise(std::vector<float>& out, Noise& n, float cutoff, float amplitude, float gustHz, float gustDepth) {
    LowPass lp(cutoff), lp2(cutoff * 0.5f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The gain swings between 1 - gustDepth and 1, so a depth of 0.7 gives 0.3 to 1. The inner
        // slow sine shifts the phase to make the gusts uneven.
        const float gust = 1.0f - gustDepth + gustDepth * (0.5f + 0.5f * std::sin(kTau * gustHz * t + std::sin(t * 0.7f) * 2));
        out[i] += amplitude * gust * lp2(lp(n.Next()));
    }
}

// The clip was rendered `count` samples plus a tail; the tail is blended into the start, so
// the last sample flows into the first and the clip loops without a click.
void FoldLoop(std::vector<float>& out, std::size_t count) {
    const std::size_t tail = out.size() - count;
    for (std::size_t i = 0; i < tail; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(tail);
        // At i = 0 the start is entirely out[count], the sample rendered right after the last one
        // kept, so the seam is continuous. The weight then moves to the clip's own start.
        out[i] = out[i] * k + out[count + i] * (1.0f - k);
    }
    out.resize(count);
}

// Render gives these recipes the extra tail and the fold in place of the closing fade, so a new
// looping recipe has to be listed here.
bool Loops(ClipRecipe r) {
    return r == ClipRecipe::Scrape || r == ClipRecipe::Rain || r == ClipRecipe::Wind || r == ClipRecipe::Music;
}

void Music(std::vector<float>& out) {
    // 96 beats a minute; four chords of one bar each, repeated: I - vi - IV - V in C.
    const float beat = 60.0f / 96.0f;
    // A beat is 0.625 s and a bar 2.5 s, so the progression takes 10 s. A clip whose length is a
    // multiple of that returns to the first chord at the loop point.
    const float chords[4][3] = {{261.63f, 329.63f, 392.0f}, {220.0f, 261.63f, 329.63f}, {174.61f, 220.0f, 261.63f},
                                {196.0f, 246.94f, 293.66f}};
    const float len = static_cast<float>(out.size()) / kRate;
    // The extra bar covers a last, partial one; notes beyond the buffer are dropped by AddTone.
    const int bars = static_cast<int>(len / (beat * 4)) + 1;
    for (int bar = 0; bar < bars; ++bar) {
        const float* c = chords[bar % 4];
        const float start = static_cast<float>(bar) * beat * 4;
        for (int k = 0; k < 3; ++k) AddTone(out, start, c[k], 0.07f, 0.4f, 2.5f, false, beat * 4);
        // The bass plays the chord's root an octave down on the first and third beats, under eight
        // half-beat notes that cycle through the chord an octave up.
        AddTone(out, start, c[0] * 0.5f, 0.16f, 0.01f, 0.5f, false, beat * 1.5f);
        AddTone(out, start + beat * 2, c[0] * 0.5f, 0.12f, 0.01f, 0.4f, false, beat);
        for (int step = 0; step < 8; ++step)
            AddTone(out, start + static_cast<float>(step) * beat * 0.5f, c[step % 3] * 2.0f, 0.05f, 0.005f, 0.18f, false);
    }
}

}  // namespace

std::vector<float> ClipSynth::Render(ClipRecipe recipe, float seconds, unsigned seed) {
    // The limits keep the buffer between 441 samples and ten minutes.
    const auto count = static_cast<std::size_t>(std::clamp(seconds, 0.01f, 600.0f) * kRate);
    const bool loops = Loops(recipe);
    // The tail is a quarter of the clip, at most 0.25 s: a 10 s loop renders 441000 + 11025
    // samples. It never exceeds the clip, as FoldLoop needs.
    std::vector<float> out(count + (loops ? std::min(count / 4, static_cast<std::size_t>(kRate * 0.25f)) : 0), 0.0f);
    Noise noise(seed);
    // Drawn for every recipe, even those that ignore it, so it is part of the noise sequence of
    // them all.
    const float vary = 1.0f + 0.06f * noise.Next();  // a few percent of pitch between variants
    const float len = static_cast<float>(out.size()) / kRate;
    switch (recipe) {
        case ClipRecipe::Blip: AddTone(out, 0, 660 * vary, 0.3f, 0.005f, 0.08f, false); break;
        case ClipRecipe::Click:
            AddNoiseBurst(out, noise, 0, 0.25f, 0.004f, 6000);
            AddTone(out, 0, 1800, 0.25f, 0.001f, 0.02f, false);
            break;
        case ClipRecipe::Tick:
            for (float t = 0; t < len; t += 0.5f) {
                AddNoiseBurst(out, noise, t, 0.3f, 0.003f, 7000);
                AddTone(out, t, 2400, 0.15f, 0.0005f, 0.01f, false);
            }
            break;
        case ClipRecipe::Beep: AddTone(out, 0, 880, 0.3f, 0.005f, 100, false, std::min(len, 0.2f)); break;
        case ClipRecipe::Countdown:
            for (int i = 0; i < 3; ++i) AddTone(out, static_cast<float>(i), 523.25f, 0.3f, 0.005f, 100, true, 0.22f);
            // The high note fills the rest of the clip, but lasts at least 0.05 s when little time
            // remains after the third second.
            AddTone(out, 3.0f, 1046.5f, 0.3f, 0.005f, 100, true, std::max(0.05f, len - 3.1f));
            break;
        case ClipRecipe::Coins:
            for (float t = 0; t < len; t += 0.3f) {
                AddTone(out, t, 987.77f, 0.2f, 0.002f, 0.05f, true, 0.07f);
                AddTone(out, t + 0.07f, 1318.5f, 0.2f, 0.002f, 0.2f, true);
            }
            break;
        case ClipRecipe::Chime: {
            const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
            Arpeggio(out, notes, 4, 0.07f, 0.35f);
            break;
        }
        case ClipRecipe::Fanfare: {
            const float notes[] = {392.0f, 523.25f, 659.25f, 783.99f, 1046.5f};
            Arpeggio(out, notes, 5, 0.11f, 0.9f);
            // The held chord enters at 0.6 s, after the fifth note has started at 0.44 s.
            for (float hz : {523.25f, 659.25f, 783.99f}) AddTone(out, 0.6f, hz, 0.1f, 0.05f, 0.8f, false);
            break;
        }
        case ClipRecipe::Horn: Horn(out, 415 * vary, 523 * vary); break;
        case ClipRecipe::HornMid: Horn(out, 294 * vary, 370 * vary); break;
        case ClipRecipe::HornLow: Horn(out, 165 * vary, 208 * vary); break;
        case ClipRecipe::HornHigh: Horn(out, 587 * vary, 740 * vary); break;
        case ClipRecipe::Crash:
            AddTone(out, 0, 55 * vary, 0.6f, 0.003f, 0.12f, false);
            AddNoiseBurst(out, noise, 0, 0.7f, 0.25f, 3500);
            AddNoiseBurst(out, noise, 0.12f, 0.4f, 0.3f, 1500);
            for (float hz : {1310.0f, 2730.0f, 4120.0f, 611.0f})
                AddTone(out, 0.01f, hz * vary, 0.06f, 0.002f, 0.5f, false);
            break;
        case ClipRecipe::Impact:
            AddTone(out, 0, 80 * vary, 0.5f, 0.002f, 0.06f, false);
            AddNoiseBurst(out, noise, 0, 0.45f, 0.08f, 2500);
            AddTone(out, 0, 1870 * vary, 0.05f, 0.001f, 0.25f, false);
            break;
        case ClipRecipe::Hit:
            AddTone(out, 0, 70 * vary, 0.6f, 0.002f, 0.08f, false);
            AddNoiseBurst(out, noise, 0, 0.3f, 0.04f, 900);
            break;
        case ClipRecipe::Explosion:
            AddNoiseBurst(out, noise, 0, 0.9f, 0.5f, 900);
            AddNoiseBurst(out, noise, 0, 0.4f, 0.08f, 6000);
            AddTone(out, 0, 40, 0.5f, 0.01f, 0.6f, false);
            break;
        case ClipRecipe::Scrape:
            LoopNoise(out, noise, 2500, 0.5f, 7.0f, 0.5f);
            // Such a long decay keeps the ringing steady over the longest clip, so no drop in
            // level is heard at the loop point.
            for (float hz : {1720.0f, 2950.0f}) AddTone(out, 0, hz, 0.04f, 0.01f, 1e6f, false);
            break;
        case ClipRecipe::Whoosh: {
            LowPass lp(900);
            for (std::size_t i = 0; i < count; ++i) {
                const float t = static_cast<float>(i) / kRate / len;  // 0..1
                // A bell curve that peaks at 45% of the clip and is down to about 0.015 at the
                // start and 0.002 at the end.
                const float swell = std::exp(-std::pow((t - 0.45f) / 0.22f, 2.0f));
                out[i] = 0.7f * swell * lp(noise.Next());
            }
            break;
        }
        case ClipRecipe::Rain:
            LoopNoise(out, noise, 5000, 0.25f, 0.2f, 0.15f);
            // About 40 drops per second at random times. The length includes the tail, so the part
            // folded into the start has drops as well.
            for (int drops = static_cast<int>(len * 40); drops > 0; --drops)
                AddNoiseBurst(out, noise, (noise.Next() * 0.5f + 0.5f) * len, 0.08f, 0.004f, 8000);
            break;
        case ClipRecipe::Thunder:
            AddNoiseBurst(out, noise, 0, 0.6f, 0.05f, 5000);
            AddNoiseBurst(out, noise, 0.05f, 0.9f, len * 0.3f, 220);
            AddNoiseBurst(out, noise, len * 0.25f, 0.5f, len * 0.2f, 150);
            break;
        case ClipRecipe::Wind:
            LoopNoise(out, noise, 500, 0.7f, 0.15f, 0.7f);
            break;
        case ClipRecipe::Applause:
            for (int claps = static_cast<int>(len * 90); claps > 0; --claps) {
                const float at = (noise.Next() * 0.5f + 0.5f) * len;
                // The crowd builds up over the first 0.4 s and thins out linearly through the
                // second half.
                const float swell = std::min(1.0f, at / 0.4f) * std::min(1.0f, (len - at) / (len * 0.5f));
                AddNoiseBurst(out, noise, at, 0.12f * swell, 0.01f, 3000);
            }
            break;
        case ClipRecipe::Music:
            Music(out);
            break;
    }
    if (loops) {
        FoldLoop(out, count);
    } else {
        // A short fade at the end against a click.
        const std::size_t edge = std::min<std::size_t>(count / 2, 64);
        // The last sample is multiplied by 0, and the gain climbs back to nearly 1 over 64
        // samples, about 1.5 ms.
        for (std::size_t i = 0; i < edge; ++i) out[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(edge);
    }
    // Squeezes peaks smoothly into -1..1 where a hard clip would distort; quiet samples hardly
    // change.
    for (float& s : out) s = std::tanh(s);
    return out;
}

}  // namespace engine
