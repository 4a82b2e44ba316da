/*
 * Moves audio sources through time in hand-picked steps and checks where playback stands
 * afterwards. Most tests take a source from MakeSource, call Play and then
 * AudioSource::AdvanceAll, which is static and moves several playing sources at once. One test
 * goes through Engine::Frame instead, to show which clock drives the sound. The volume test also
 * writes the static AudioListener::volume, which belongs to no single source.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::Object;

class AudioSourceTest : public testsupport::EngineFixture {
protected:
    // Hands back a source that has not started; the caller sets any further options and calls
    // Play.
    AudioSource* MakeSource(float clipLength, bool loop = false) {
        auto* s = Object::Create("Speaker")->AddComponent<AudioSource>();
        s->clip = AudioClip::Make("horn", clipLength);
        s->loop = loop;
        return s;
    }
    // Advances in steps of dt; returns how many steps the source kept playing.
    static int StepsPlaying(AudioSource* s, float dt, int maxSteps) {
        int n = 0;
        while (n < maxSteps && s->isPlaying()) {
            AudioSource::AdvanceAll(dt);
            // A step counts only if the source outlives it, so the step that ends the clip is left
            // out: one second in tenths ends on the tenth step and gives 9. The maxSteps bound is
            // what ends the loop for a looping source.
            if (s->isPlaying()) ++n;
        }
        return n;
    }
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthUnlessLooping) {
    struct Case {
        const char* name;
        float length;
        bool loop;
        float dt;
        int expectedSteps;  // advances after which it still played; -1: never ends
    };
    const std::vector<Case> cases = {
        {"one second in tenths", 1.0f, false, 0.1f, 9},
        {"half a second in sixtieths", 0.5f, false, 1.0f / 60.0f, 29},
        {"one long step past the end", 1.0f, false, 5.0f, 0},
        {"an empty clip", 0.0f, false, 0.1f, 0},
        {"looping", 1.0f, true, 0.1f, -1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        AudioSource* s = MakeSource(tc.length, tc.loop);
        s->Play();
        // Holds for the empty clip too: Play starts it, and the first advance ends it, giving 0
        // steps.
        ASSERT_TRUE(s->isPlaying());
        const int steps = StepsPlaying(s, tc.dt, 1000);
        if (tc.expectedSteps >= 0) {
            EXPECT_EQ(steps, tc.expectedSteps);
        }
        // A loop has no step count to compare. It runs to the cap of 1000 steps, 100 seconds of a
        // one-second clip, and its position must still lie within the clip.
        if (tc.loop) {
            EXPECT_TRUE(s->isPlaying());
            EXPECT_GE(s->time(), 0.0f);
            EXPECT_LT(s->time(), tc.length);
        }
        Object::Destroy(s);
    }
}

TEST_F(AudioSourceTest, LoopingSurvivesAHugeStep) {
    // After the device slept for months: the step dwarfs a short loop's length.
    for (const float dt : {1e7f, 3600.0f, 0.05f}) {
        SCOPED_TRACE(dt);
        AudioSource* s = MakeSource(0.05f, true);
        s->Play();
        AudioSource::AdvanceAll(dt);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_GE(s->time(), 0.0f);
        EXPECT_LT(s->time(), 0.05f);
        Object::Destroy(s);
    }
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource* s = MakeSource(2.0f);
    s->Play();
    AudioSource::AdvanceAll(1.5f);
    EXPECT_NEAR(s->time(), 1.5f, 1e-6f);
    s->Play();
    // Exact, because a restart sets the position afresh and does not subtract from it.
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(s->playCount(), 2);
    // Without the restart this would bring the position to 3.0 in a clip of 2.0.
    AudioSource::AdvanceAll(1.5f);
    EXPECT_TRUE(s->isPlaying());  // it would have ended without the restart
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayNeedsAClipAndAnActiveEnabledSource) {
    // With no clip assigned, Play leaves the source stopped and does not fail.
    AudioSource* noClip = Object::Create()->AddComponent<AudioSource>();
    noClip->Play();
    EXPECT_FALSE(noClip->isPlaying());

    AudioSource* s = MakeSource(3.0f);
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->SetEnabled(true);
    s->Play();
    // Gives the source both a main clip and a one-shot, so that deactivating the object has each
    // kind to end. No time passes here, so neither can have run out by itself.
    s->PlayOneShot(AudioClip::Make("blip", 1.0f));
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->oneShots().empty());
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndEndByThemselves) {
    AudioSource* s = MakeSource(10.0f, true);
    s->Play();
    s->PlayOneShot(AudioClip::Make("blip", 0.3f), 0.5f);
    s->PlayOneShot(AudioClip::Make("crash", 1.0f));
    // A null clip adds no entry, hence the size of 2 below.
    s->PlayOneShot(nullptr);
    ASSERT_EQ(s->oneShots().size(), 2u);
    EXPECT_FLOAT_EQ(s->oneShots()[0].volumeScale, 0.5f);
    // Outlasts the 0.3 second blip but not the crash, which moves down to index 0.
    AudioSource::AdvanceAll(0.5f);
    ASSERT_EQ(s->oneShots().size(), 1u);
    EXPECT_EQ(s->oneShots()[0].clip->name, "crash");
    // Brings the crash to exactly its length of 1.0, which already ends it, while the looping main
    // clip plays on.
    AudioSource::AdvanceAll(0.5f);
    EXPECT_TRUE(s->oneShots().empty());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0f, 1e-5f);
}

TEST_F(AudioSourceTest, VolumeMuteAndListener) {
    AudioSource* s = MakeSource(1.0f);
    struct Case {
        float set, expected;
    };
    // Volume is clamped to 0..1, and NaN, which compares false with every number, must come out as
    // 0.
    for (const auto& tc : std::vector<Case>{{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f},
                                            {std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        s->SetVolume(tc.set);
        EXPECT_EQ(s->volume(), tc.expected) << tc.set;
    }
    s->SetVolume(0.8f);
    AudioListener::volume = 0.5f;
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.4f);
    s->mute = true;
    EXPECT_EQ(s->effectiveVolume(), 0.0f);
    s->mute = false;
    AudioListener::volume = 7.0f;  // the listener cannot amplify
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.8f);
    // Engine::Reset puts the listener's volume back to 1, so the 7.0 set above does not outlive
    // it.
    engine::Engine::Reset();
    EXPECT_EQ(AudioListener::volume, 1.0f);
}

TEST_F(AudioSourceTest, FramesAdvanceSoundByRealTimeWhateverTheTimeScale) {
    AudioSource* s = MakeSource(1.0f);
    s->Play();
    // Zero stops scaled time, yet five frames of 0.1 must still move the sound by 0.5, and five
    // more must end it.
    engine::Time::timeScale = 0.0f;
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(0.1f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-5f);
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, AnInstantiatedCopyKeepsTheSettingsAndPlaysOnItsOwn) {
    AudioSource* original = MakeSource(1.0f, true);
    original->mute = true;
    original->SetVolume(0.4f);
    original->Play();
    AudioSource::AdvanceAll(0.3f);
    Object* copyObject = Object::Instantiate(original->gameObject());
    ASSERT_NE(copyObject, nullptr);
    auto* copy = copyObject->GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip, original->clip);
    EXPECT_TRUE(copy->loop);
    EXPECT_TRUE(copy->mute);
    EXPECT_FLOAT_EQ(copy->volume(), 0.4f);
    // The settings are copied but the playing state is not, even though the original is in
    // mid-clip.
    EXPECT_FALSE(copy->isPlaying());
    copy->Play();
    // Both sources move by the same step from different positions: the copy from 0 to 0.25, the
    // original from 0.3 to 0.55.
    AudioSource::AdvanceAll(0.25f);
    EXPECT_FLOAT_EQ(copy->time(), 0.25f);
    EXPECT_FLOAT_EQ(original->time(), 0.55f);
}

}  // namespace
