#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<AudioSource*>& AllSources() {
    static std::vector<AudioSource*> sources;
    return sources;
}
}  // namespace

AudioSource::AudioSource() { AllSources().push_back(this); }

AudioSource::~AudioSource() { std::erase(AllSources(), this); }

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
    oneShots_.push_back({std::move(oneShot), volumeScale, 0.0f});
}

void AudioSource::OnDisable() {
    playing_ = false;
    oneShots_.clear();
}

void AudioSource::Advance(float dt) {
    if (playing_ && clip) {
        time_ += dt;
        if (time_ >= clip->length) {
            if (loop && clip->length > 0.0f) {
                while (time_ >= clip->length) time_ -= clip->length;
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
