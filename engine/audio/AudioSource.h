#pragma once
// A sound source on a scene object. It keeps the state that the mixer reads: clip, volume,
// mute, loop, and what is playing. Play time advances with real time (sounds are not slowed by
// the game's time scale); a clip that is not looping stops at its end.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    // A copy (an instantiated object's) takes the settings: clip, loop, mute, volume. It is not
    // playing, and it is advanced like any other source.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    // Playback speed and pitch together (1 as recorded); play time advances by it too.
    float pitch = 1.0f;
    // 0: heard the same wherever it is (2D); 1: placed at its object and heard from the
    // listener (3D), fading with distance from minDistance on, silent past maxDistance.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    // How strongly relative motion shifts a 3D sound's pitch (0 none, 1 natural).
    float dopplerLevel = 1.0f;

    float volume() const { return volume_; }
    // Clamped to 0..1 (a value that is not a number counts as 0).
    void SetVolume(float v) { volume_ = v > 0.0f ? (v > 1.0f ? 1.0f : v) : 0.0f; }
    // What the mixer plays at: 0 when muted, else volume times the listener's volume (0..1).
    float effectiveVolume() const;

    // Starts the clip from its beginning (restarting it when it already plays).
    void Play();
    void Stop();
    // Plays a clip once on top of whatever the source plays; volumeScale scales it.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_; }
    // Seconds into the current clip.
    float time() const { return time_; }
    // Times Play has been called (diagnostics and tests).
    int playCount() const { return playCount_; }
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        float elapsed;
        std::uint64_t id;  // increases with every PlayOneShot (playback starts each id once)
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    // Advances every source by dt seconds of real time (the frame loop calls this).
    static void AdvanceAll(float dt);

protected:
    void OnDisable() override;

private:
    void Advance(float dt);
    float volume_ = 1.0f;
    bool playing_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
    std::uint64_t nextOneShotId_ = 1;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
