#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"

namespace engine {

namespace {
// Never freed: sources owned by the runtime may be destroyed during static destruction at exit.
std::vector<AudioSource*>& AllSources() {
    static auto* sources = new std::vector<AudioSource*>();
    return *sources;
}
}  // namespace

AudioSource::AudioSource() { AllSources().push_back(this); }

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), mute(other.mute), volume_(other.volume_) {
    AllSources().push_back(this);
}

AudioSource::~AudioSource() { std::erase(AllSources(), this); }

float AudioSource::effectiveVolume() const {
    if (mute) return 0.0f;
    const float listener = AudioListener::volume;
    const float master = listener > 0.0f ? (listener > 1.0f ? 1.0f : listener) : 0.0f;
    return volume_ * master;
}

void AudioSource::Play() {
    ++playCount_;
    time_ = 0.0f;
    playing_ = clip != nullptr && isActiveAndEnabled();
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    oneShots_.push_back({std::move(oneShot), volumeScale, 0.0f, nextOneShotId_++});
}

void AudioSource::OnDisable() {
    playing_ = false;
    oneShots_.clear();
}

void AudioSource::Advance(float dt) {
    if (playing_ && clip) {
        const float speed = pitch > 0.0f ? pitch : 0.0f;  // NaN plays nothing
        time_ += dt * speed;
        if (time_ >= clip->length) {
            if (loop && clip->length > 0.0f) {
                // fmod, not repeated subtraction: after a long pause the step can be so large
                // that subtracting a short clip's length no longer changes the float.
                time_ = std::fmod(time_, clip->length);
                if (!(time_ >= 0.0f && time_ < clip->length)) time_ = 0.0f;
            } else {
                playing_ = false;
                time_ = 0.0f;
            }
        }
    }
    for (auto& s : oneShots_) s.elapsed += dt;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.elapsed >= s.clip->length; });
}

void AudioSource::AdvanceAll(float dt) {
    for (AudioSource* s : AllSources()) s->Advance(dt);
}

}  // namespace engine
