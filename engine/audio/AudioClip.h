#pragma once
// A sound: its name, its length, and its samples (mono, 32-bit float, at `sampleRate`). Clips
// made with Make carry no samples: playback synthesises them from the clip's name once, on
// first use (SynthesizedClips); a clip made with samples plays those.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    std::shared_ptr<const std::vector<float>> samples;
    int sampleRate = 0;

    static std::shared_ptr<AudioClip> Make(std::string name, float length) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->length = length;
        return c;
    }
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->sampleRate = sampleRate > 0 ? sampleRate : 44100;
        c->length = static_cast<float>(samples.size()) / static_cast<float>(c->sampleRate);
        c->samples = std::make_shared<const std::vector<float>>(std::move(samples));
        return c;
    }
};

}  // namespace engine
