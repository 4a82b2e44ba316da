// Sound as OpenAL Soft mixes it, on its loopback device: no sound card needed.
#include "engine/backend/AudioPlayback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioPlayback;
using engine::AudioSource;
using engine::Object;

constexpr int kRate = 44100;
constexpr float kFrame = 1.0f / 50.0f;  // 882 samples

// Runs the engine and the mixer in step: each engine frame is followed by rendering the same span
// of sound, so tests can measure what was mixed.
class AudioPlaybackTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the device opens, and TearDown goes the other way
        // round: the base is torn down while the device is still open.
        EngineFixture::SetUp();
        ASSERT_TRUE(AudioPlayback::OpenLoopback(kRate)) << "OpenAL Soft's loopback device is missing";
        Object::Create("Ears")->AddComponent<engine::AudioListener>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AudioPlayback::Close();
    }

    // Runs frames and returns the left channel of what was mixed meanwhile.
    std::vector<float> Play(int frames) {
        std::vector<float> left;
        // Left and right samples alternate, so 882 sample frames need 1764 floats.
        std::vector<float> stereo(static_cast<std::size_t>(kRate * kFrame) * 2);
        for (int i = 0; i < frames; ++i) {
            // The frame comes before the render, so a change made by a test is heard in the slice
            // that follows it.
            engine::Engine::Frame(kFrame);
            AudioPlayback::RenderLoopback(stereo.data(), static_cast<int>(stereo.size() / 2));
            for (std::size_t s = 0; s < stereo.size(); s += 2) left.push_back(stereo[s]);
        }
        return left;
    }
    // Callers pass a from index to skip the start of a recording, where the sound may still be
    // settling. An empty range gives 0.
    static float Peak(const std::vector<float>& v, std::size_t from = 0) {
        float peak = 0.0f;
        for (std::size_t i = from; i < v.size(); ++i) peak = std::max(peak, std::fabs(v[i]));
        return peak;
    }
    // Upward zero crossings per second: the pitch of a tone.
    static float Pitch(const std::vector<float>& v, std::size_t from) {
        // Silence has no crossings and gives 0. The recording must be longer than from, since the
        // remaining length is the divisor.
        int crossings = 0;
        for (std::size_t i = from + 1; i < v.size(); ++i)
            if (v[i - 1] < 0.0f && v[i] >= 0.0f) ++crossings;
        return static_cast<float>(crossings) * kRate / static_cast<float>(v.size() - from);
    }
    static std::shared_ptr<AudioClip> Tone(float hz, float amplitude) {
        std::vector<float> s(kRate);
        // At 441 Hz a period is exactly 100 samples, so one second holds whole cycles and the loop
        // joins smoothly.
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(6.2831853f * hz * static_cast<float>(i) / kRate);
        return AudioClip::FromSamples("tone", std::move(s), kRate);
    }
    AudioSource* Source(float volume, bool mute) {
        auto* s = Object::Create("Speaker")->AddComponent<AudioSource>();
        s->clip = Tone(441.0f, 0.5f);
        s->loop = true;
        s->SetVolume(volume);
        s->mute = mute;
        // The source is already playing when it is returned, and it loops, so it lasts as long as
        // a test needs.
        s->Play();
        return s;
    }
};

TEST_F(AudioPlaybackTest, APlayingSourceSoundsAtItsVolumeAndAMutedOneIsSilent) {
    AudioSource* reference = Source(1.0f, false);
    // Ten frames are 8820 samples, and the first 4410 are skipped. This peak is the yardstick for
    // the cases below, so the reference is destroyed before they add their own source.
    const float full = Peak(Play(10), kRate / 10);
    ASSERT_GT(full, 0.1f);
    Object::Destroy(reference->gameObject());

    struct Case {
        float volume;
        bool mute;
        float listener;
        float expected;  // of the full-volume peak
    };
    // The expected share is source volume times listener volume, as in 0.5 * 0.5 = 0.25; mute
    // makes it 0.
    const Case cases[] = {{0.5f, false, 1.0f, 0.5f}, {0.25f, false, 1.0f, 0.25f}, {0.5f, false, 0.5f, 0.25f},
                          {1.0f, true, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << (c.mute ? " muted" : "") << " listener " << c.listener);
        engine::AudioListener::volume = c.listener;
        AudioSource* s = Source(c.volume, c.mute);
        const auto mixed = Play(10);
        EXPECT_NEAR(Peak(mixed, kRate / 10) / full, c.expected, 0.02f);
        // Over 4410 samples one crossing more or less shifts the result by 10 Hz, which the
        // tolerance of 15 allows. A muted source reads 0 Hz, so its tolerance is widened to 1500.
        EXPECT_NEAR(Pitch(mixed, kRate / 10), 441.0f, 15.0f * (c.mute ? 100.0f : 1.0f));
        Object::Destroy(s->gameObject());
        Play(3);  // the destroyed source falls silent
    }
    EXPECT_LT(Peak(Play(2)), 1e-4f);
}

TEST_F(AudioPlaybackTest, TheEngineTonesPitchRisesWithRpm) {
    auto* engineSound = Object::Create("Bike")->AddComponent<engine::EngineSound>();
    float last = 0.0f;
    for (const float rpm : {1500.0f, 4000.0f, 9000.0f}) {
        SCOPED_TRACE(rpm);
        engineSound->rpm = rpm;
        // Half a second per speed; the first 0.2 seconds are skipped so that the change from the
        // previous speed is not measured.
        const auto mixed = Play(25);
        const float pitch = Pitch(mixed, kRate / 5);
        EXPECT_GT(Peak(mixed, kRate / 5), 0.05f);
        // On the first round last is 0, so any pitch above zero passes; after that each must be
        // over 1.5 times the one before.
        EXPECT_GT(pitch, last * 1.5f);
        last = pitch;
    }
    engineSound->masterVolume = 0.0f;
    EXPECT_LT(Peak(Play(10), kRate / 10), 1e-3f);
}

TEST_F(AudioPlaybackTest, AReverbZoneLeavesATailThatSwitchingItOffTakesAway) {
    if (!AudioPlayback::reverbAvailable()) GTEST_SKIP() << "no reverb effect on this OpenAL";
    auto* zone = Object::Create("Tunnel")->AddComponent<engine::ReverbZone>();
    auto* s = Object::Create("Speaker")->AddComponent<AudioSource>();
    // A short burst, then silence: with reverb the silence rings on.
    auto tail = [&] {
        // 0.05 seconds is 2205 samples. Measuring starts at 0.2 seconds, well after the burst has
        // ended, so only ringing can be heard there.
        std::vector<float> burst(static_cast<std::size_t>(kRate * 0.05f));
        for (std::size_t i = 0; i < burst.size(); ++i) burst[i] = 0.8f * std::sin(static_cast<float>(i) * 0.085f);
        s->clip = AudioClip::FromSamples("burst", std::move(burst), kRate);
        s->Play();
        const auto mixed = Play(20);
        return Peak(mixed, static_cast<std::size_t>(kRate * 0.2f));
    };
    const float withReverb = tail();
    zone->SetEnabled(false);
    // Lets 0.2 seconds pass with the zone off, so that the first tail does not run into the second
    // measurement.
    Play(10);
    const float without = tail();
    EXPECT_GT(withReverb, 0.01f);
    EXPECT_LT(without, 1e-4f);
}

}  // namespace
