/*
 * Tests how SoundController drives volume, mute state, playback and fades for its two groups,
 * effects and music, with the clock tick outside both. Each test builds a scene whose controller
 * has its sources set, then calls the controller or pauses the game, moves time forward with
 * HeadlessDriver and reads the sources. A source's volume is the group level times the base volume
 * it was registered with, and most expected numbers come from that product. Fades change the group
 * level by 2.5 per second, take their first step in the call that starts them and go on once per
 * frame. Frame times must therefore be settled before a fade begins.
 */
#include "game/state/SoundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/state/StartManager.h"
#include "game/state/Utility.h"

namespace game {
namespace {

using Source = SoundController::Source;
using engine::AudioSource;

constexpr float kFrame = 1.0f / 60.0f;
// Allows for the rounding that builds up over a fade of many small steps, yet is far smaller than
// one step at kFrame, about 0.0417.
constexpr float kTolerance = 1e-5f;
constexpr const char* kSceneName = "SoundRigScene";

// Every named effect source, in the order the controller registers them (the buy sources go
// between missionRewardSource and motorHornSource).
Source SoundController::* const kEffectsBeforeBuy[] = {
    &SoundController::carCrash1Source,     &SoundController::carCrash2Source,
    &SoundController::carCrash3Source,     &SoundController::carCrash4Source,
    &SoundController::carImpact1Source,    &SoundController::carImpact2Source,
    &SoundController::carImpact3Source,    &SoundController::trafficPass1Source,
    &SoundController::trafficPass2Source,  &SoundController::trafficPass3Source,
    &SoundController::carHorn1Source,      &SoundController::carHorn2Source,
    &SoundController::busHorn1Source,      &SoundController::busHorn2Source,
    &SoundController::truckHorn1Source,    &SoundController::truckHorn2Source,
    &SoundController::metalScrapeLoopSource, &SoundController::coinLoopSource,
    &SoundController::explosionSource,     &SoundController::hitSource,
    &SoundController::levelUpSource,       &SoundController::featureUnlockSource,
    &SoundController::missionRewardSource,
};
Source SoundController::* const kEffectsAfterBuy[] = {
    &SoundController::motorHornSource,  &SoundController::buttonClickSource, &SoundController::wheelieEndSource,
    &SoundController::rainSource,       &SoundController::thunder1Source,    &SoundController::thunder2Source,
    &SoundController::thunder3Source,   &SoundController::upgradeSource,     &SoundController::coinAddSource,
    &SoundController::coinSpawnSource,  &SoundController::applauseSource,    &SoundController::readySetGoSource,
    &SoundController::cameraTransitionSound,
};

// A scene holding a controller with every source set, built the way a scene file sets fields:
// before the controller wakes up.
struct Rig {
    SoundController* controller = nullptr;
    engine::Object* reverb = nullptr;
    std::vector<AudioSource*> buy;

    AudioSource* Get(Source SoundController::* field) const { return (controller->*field).Get(); }
    AudioSource* music() const { return controller->menuMusicSource.Get(); }
    AudioSource* tick() const { return controller->clockTickSource.Get(); }
};

// The clip lasts 30 seconds, longer than the time any test here steps through, so a source that
// stops does so because of the controller and not because its clip ran out.
AudioSource* MakeSource(engine::Object* owner, bool loop = false) {
    auto* s = owner->AddComponent<AudioSource>();
    s->clip = engine::AudioClip::Make("clip", 30.0f);
    s->loop = loop;
    return s;
}

Rig BuildRig(int buySources = 2) {
    Rig rig;
    // The builder captures the local rig by reference, so the scene may be loaded only while this
    // function runs, as happens just below.
    engine::SceneManager::RegisterScene(kSceneName, 0, [&rig, buySources](engine::Scene&) {
        engine::Object* obj = engine::Object::Create("Sound");
        engine::Object* sources = engine::Object::Create("Sources");
        rig.reverb = engine::Object::Create("Reverb");
        auto* c = obj->AddComponent<SoundController>();
        // Filled in while the scene is being built, so the caller gets the controller and its
        // sources without searching the scene.
        rig.controller = c;
        c->reverbZone = rig.reverb;
        for (auto field : kEffectsBeforeBuy) c->*field = MakeSource(sources);
        for (auto field : kEffectsAfterBuy) c->*field = MakeSource(sources);
        for (int i = 0; i < buySources; ++i) {
            rig.buy.push_back(MakeSource(sources));
            c->buySourceList.emplace_back(rig.buy.back());
        }
        c->menuMusicSource = MakeSource(sources, true);
        c->clockTickSource = MakeSource(sources, true);
    });
    engine::SceneManager::LoadScene(kSceneName);
    return rig;
}

// StartManager and Utility keep static state, such as the frame time that these tests overwrite.
// It is reset before and after each test, so neither an earlier suite nor a later one is affected.
class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::Reset();
        engine::Log::echoToStderr = false;
        StartManager::ResetToClassDefaults();
        Utility::ResetToClassDefaults();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::Reset();
        StartManager::ResetToClassDefaults();
        Utility::ResetToClassDefaults();
    }

    // Settles the frame clock at kFrame (the fades read the last frame's step).
    static void WarmUp() {
        // Sets the real-time step as well, because fades that run while the game is paused depend
        // on it.
        StartManager::frameRealDelta = kFrame;
        engine::HeadlessDriver::Step(kFrame);
    }
};

TEST_F(SoundControllerTest, RegistersNamedSourcesInOrderAndSwitchesTheReverbOff) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    // The controller switched this object off when it woke up; nothing in the test touched it.
    EXPECT_FALSE(rig.reverb->activeSelf());

    std::vector<AudioSource*> expected;
    for (auto field : kEffectsBeforeBuy) expected.push_back(rig.Get(field));
    for (AudioSource* b : rig.buy) expected.push_back(b);
    for (auto field : kEffectsAfterBuy) expected.push_back(rig.Get(field));
    // 23 sources before the buy sources, 2 buy sources and 13 after them.
    ASSERT_EQ(c.effectSources.size(), 38u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.effectSources[i].First().Get(), expected[i]);
    }
    // Second() is the base volume that the group level is multiplied by. The indexes follow the
    // two tables above, so a source added to the controller's order moves the later ones.
    EXPECT_FLOAT_EQ(c.effectSources[0].Second(), 0.7f);
    EXPECT_FLOAT_EQ(c.effectSources[1].Second(), 0.6f);
    EXPECT_FLOAT_EQ(c.effectSources[16].Second(), 0.4f);  // metal scrape
    EXPECT_FLOAT_EQ(c.effectSources[23].Second(), 0.8f);  // both buy sources share buyVolume
    EXPECT_FLOAT_EQ(c.effectSources[24].Second(), 0.8f);
    EXPECT_FLOAT_EQ(c.effectSources[26].Second(), 0.5f);  // button click

    ASSERT_EQ(c.musicSources.size(), 1u);
    EXPECT_EQ(c.musicSources[0].First().Get(), rig.music());
    // The clock tick must stay out of the effects list, or muting and stopping the effects would
    // reach it too.
    for (const auto& e : c.effectSources) EXPECT_NE(e.First().Get(), rig.tick());

    // Until the saved settings arrive both groups are muted, and the sources say so.
    for (const auto& e : c.effectSources) EXPECT_TRUE(e.First()->mute);
    EXPECT_TRUE(rig.music()->mute);
    EXPECT_FALSE(rig.tick()->mute);
}

TEST_F(SoundControllerTest, GetInstanceFindsTheSceneControllerOrCreatesABareOne) {
    Rig rig = BuildRig();
    EXPECT_EQ(SoundController::GetInstance(), rig.controller);

    // Removes the scene and its controller, so the next call has to create one instead of finding
    // one.
    engine::Engine::Reset();
    SoundController* bare = SoundController::GetInstance();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->gameObject()->name(), "SoundController");
    EXPECT_TRUE(bare->effectSources.empty());
    // A bare controller has nothing to play; none of this may fail.
    bare->SetEffectsVolume(0.3f);
    bare->FadeOutAll();
    bare->PlayBuySound();
    bare->PlayCrashSound();
    bare->PlayVehicleHorn(VehicleKind::Truck);
    bare->SetClockTickVolume(1.0f);
    bare->StopAll(true, true);
}

TEST_F(SoundControllerTest, VolumeSettersScaleEachSourceByItsBase) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    // A marker that neither setter would produce, so the check below can tell whether the clock
    // tick was touched.
    rig.tick()->SetVolume(0.9f);
    c.SetEffectsVolume(0.5f);

    struct Row {
        Source SoundController::* field;
        float expected;
    };
    // Each expected value is 0.5 times the base volume, for example 0.5 x 0.7 = 0.35 for the first
    // crash and 0.5 x 0.4 = 0.20 for the scrape loop.
    const Row rows[] = {
        {&SoundController::buttonClickSource, 0.25f},
        {&SoundController::upgradeSource, 0.25f},
        {&SoundController::carCrash1Source, 0.35f},
        {&SoundController::carCrash2Source, 0.30f},
        {&SoundController::metalScrapeLoopSource, 0.20f},
        {&SoundController::hitSource, 0.5f},
    };
    for (const Row& row : rows) {
        // The row number comes from the address of row, so the loop variable has to stay a
        // reference; a copy would give a meaningless difference.
        SCOPED_TRACE(testing::Message() << "row " << (&row - rows));
        EXPECT_NEAR(rig.Get(row.field)->volume(), row.expected, kTolerance);
    }
    for (AudioSource* b : rig.buy) EXPECT_NEAR(b->volume(), 0.4f, kTolerance);
    EXPECT_FLOAT_EQ(rig.music()->volume(), 0.7f);  // as registered: music volume x base 1
    EXPECT_FLOAT_EQ(rig.tick()->volume(), 0.9f);   // in neither group

    c.SetMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(c.musicVolume, 0.4f);
    EXPECT_NEAR(rig.music()->volume(), 0.4f, kTolerance);
    // Setting the music volume must leave the effects at 0.5 x 0.5.
    EXPECT_NEAR(rig.Get(&SoundController::buttonClickSource)->volume(), 0.25f, kTolerance);

    // A damaged stored value must not reach the mixer as garbage.
    c.SetEffectsVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(c.effectsVolume, 0.0f);
    c.SetMusicVolume(3.0f);
    EXPECT_EQ(c.musicVolume, 1.0f);
}

TEST_F(SoundControllerTest, MuteSettersReachOnlyTheirGroup) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    // Muted by hand, so that a group setter which wrongly reached the clock tick would unmute it
    // and be noticed.
    rig.tick()->mute = true;

    c.SetEffectsMuted(false);
    EXPECT_FALSE(c.effectsMuted);
    for (const auto& e : c.effectSources) EXPECT_FALSE(e.First()->mute);
    EXPECT_TRUE(rig.music()->mute);
    EXPECT_TRUE(rig.tick()->mute);

    c.SetMusicMuted(false);
    EXPECT_FALSE(c.musicMuted);
    EXPECT_FALSE(rig.music()->mute);

    c.SetEffectsMuted(true);
    for (const auto& e : c.effectSources) EXPECT_TRUE(e.First()->mute);
    EXPECT_FALSE(rig.music()->mute);
    EXPECT_TRUE(rig.tick()->mute);
}

// The clock tick is in neither group but still follows the effects settings when its volume is
// set: factor times effects volume, here 0.5 x 0.7 = 0.35, or 0 while the effects are muted.
TEST_F(SoundControllerTest, ClockTickVolumeFollowsTheEffectsSettings) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    struct Row {
        bool muted;
        float volume;
        float factor;
        float expected;
    };
    const Row rows[] = {
        {false, 0.7f, 0.5f, 0.35f},
        {false, 0.7f, 1.0f, 0.7f},
        {true, 0.7f, 0.5f, 0.0f},
        {true, 1.0f, 1.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "muted " << row.muted << " factor " << row.factor);
        // The fields are set directly and not through the setters, so the result depends on
        // SetClockTickVolume alone.
        c.effectsMuted = row.muted;
        c.effectsVolume = row.volume;
        // Starts from 0.9, which no row expects, so a call that wrote nothing would fail, also in
        // the muted rows.
        rig.tick()->SetVolume(0.9f);
        c.SetClockTickVolume(row.factor);
        EXPECT_NEAR(rig.tick()->volume(), row.expected, kTolerance);
    }
}

TEST_F(SoundControllerTest, StopAllStopsTheChosenGroupsButNeverTheClockTick) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    struct Row {
        bool effects;
        bool music;
    };
    for (const Row row : {Row{true, false}, Row{false, true}, Row{true, true}, Row{false, false}}) {
        SCOPED_TRACE(testing::Message() << "effects " << row.effects << " music " << row.music);
        // All four sounds are started again in each pass, because the previous row may have
        // stopped them. The groups are still muted here, which does not matter: a muted source
        // counts as playing.
        c.PlayMenuMusic();
        c.PlayRain();
        c.PlayButtonClick();
        c.PlayClockTick();
        c.StopAll(row.effects, row.music);
        EXPECT_EQ(rig.Get(&SoundController::rainSource)->isPlaying(), !row.effects);
        EXPECT_EQ(rig.Get(&SoundController::buttonClickSource)->isPlaying(), !row.effects);
        EXPECT_EQ(rig.music()->isPlaying(), !row.music);
        EXPECT_TRUE(rig.tick()->isPlaying());
    }
}

// Checks that buy sounds go round the list in order and start again at the front. With three
// sources the calls play 0, 1, 2 and then 0 again.
TEST_F(SoundControllerTest, BuySoundsTakeTurnsWhateverTheirNumber) {
    struct Row {
        int sources;
        std::vector<int> played;  // index of the source each call plays
    };
    const Row rows[] = {
        {0, {-1, -1, -1, -1}},
        {1, {0, 0, 0, 0}},
        {2, {0, 1, 0, 1}},
        {3, {0, 1, 2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.sources << " buy sources");
        // SetUp runs once per test and not once per row, so each row clears the engine itself
        // before building its scene again.
        engine::Engine::Reset();
        Rig rig = BuildRig(row.sources);
        SoundController& c = *rig.controller;
        // Every buy source follows the group, the third one too.
        EXPECT_EQ(c.effectSources.size(), static_cast<std::size_t>(36 + row.sources));
        c.SetEffectsMuted(false);
        for (AudioSource* b : rig.buy) EXPECT_FALSE(b->mute);

        std::vector<int> counts(rig.buy.size(), 0);
        for (std::size_t call = 0; call < row.played.size(); ++call) {
            c.PlayBuySound();
            const int expect = row.played[call];
            // Every source is compared after every call, so a play on the wrong source is caught
            // as well as one that did not happen.
            for (std::size_t i = 0; i < rig.buy.size(); ++i) {
                if (static_cast<int>(i) == expect) ++counts[i];
                EXPECT_EQ(rig.buy[i]->playCount(), counts[i]) << "call " << call << " source " << i;
            }
        }
    }
}

TEST_F(SoundControllerTest, BuyIndexLeftPastTheEndStaysInRange) {
    Rig rig = BuildRig(2);
    SoundController& c = *rig.controller;
    // With two sources, 5 wraps to index 1, and the index after it wraps to 0.
    c.nextBuySourceIndex = 5;
    c.PlayBuySound();
    EXPECT_EQ(rig.buy[1]->playCount(), 1);
    EXPECT_EQ(c.nextBuySourceIndex, 0);
    // A negative index wraps as well: -3 becomes 1. In C++ -3 % 2 is -1, so a bare remainder would
    // still point in front of the list.
    c.nextBuySourceIndex = -3;
    c.PlayBuySound();
    EXPECT_EQ(rig.buy[1]->playCount(), 2);
}

// Each player with several variants is called 200 times. Its own sources must account for all 200
// plays, and each of them must play at least once.
TEST_F(SoundControllerTest, VariantPlayersPickOnlyTheirOwnSourcesAndUseAllOfThem) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    struct Row {
        const char* name;
        std::vector<Source SoundController::*> fields;
        std::function<void()> play;
    };
    const std::vector<Row> rows = {
        {"crash",
         {&SoundController::carCrash1Source, &SoundController::carCrash2Source, &SoundController::carCrash3Source,
          &SoundController::carCrash4Source},
         [&] { c.PlayCrashSound(); }},
        {"impact",
         {&SoundController::carImpact1Source, &SoundController::carImpact2Source, &SoundController::carImpact3Source},
         [&] { c.PlayImpactSound(); }},
        {"pass",
         {&SoundController::trafficPass1Source, &SoundController::trafficPass2Source,
          &SoundController::trafficPass3Source},
         [&] { c.PlayTrafficPassSound(); }},
        {"thunder",
         {&SoundController::thunder1Source, &SoundController::thunder2Source, &SoundController::thunder3Source},
         [&] { c.PlayThunder(); }},
        {"car horn", {&SoundController::carHorn1Source, &SoundController::carHorn2Source},
         [&] { c.PlayVehicleHorn(VehicleKind::Car); }},
        {"bus horn", {&SoundController::busHorn1Source, &SoundController::busHorn2Source},
         [&] { c.PlayVehicleHorn(VehicleKind::Bus); }},
        {"truck horn", {&SoundController::truckHorn1Source, &SoundController::truckHorn2Source},
         [&] { c.PlayVehicleHorn(VehicleKind::Truck); }},
    };
    // Sums the plays of the whole effects group, so a sound from outside the row's own list raises
    // the total above the number of calls.
    auto totalPlays = [&] {
        int n = 0;
        for (const auto& e : c.effectSources) n += e.First()->playCount();
        return n;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = totalPlays();
        // Large enough for the at-least-once check to be stable. With an even random choice among
        // four sources, the chance that one is never picked is about 4 x (3/4)^200, which is
        // practically zero.
        constexpr int kCalls = 200;
        for (int i = 0; i < kCalls; ++i) row.play();
        int own = 0;
        for (auto field : row.fields) {
            EXPECT_GT(rig.Get(field)->playCount(), 0) << "a variant never plays";
            own += rig.Get(field)->playCount();
        }
        // Counts are not reset between rows. This works because no source appears in two rows.
        EXPECT_EQ(own, kCalls);
        EXPECT_EQ(totalPlays() - before, kCalls) << "another sound played";
    }

    const int before = totalPlays();
    // A value outside the three known kinds plays nothing, rather than falling back to some horn.
    c.PlayVehicleHorn(static_cast<VehicleKind>(7));
    EXPECT_EQ(totalPlays(), before);
}

TEST_F(SoundControllerTest, ScrapeLoopStartsOnceAndCountdownOverlaps) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    AudioSource* scrape = rig.Get(&SoundController::metalScrapeLoopSource);
    c.StartScrapeLoop();
    // Half a second moves the playback position off zero, so a restart by the second call would be
    // visible in time() as well as in the play count.
    engine::HeadlessDriver::Step(0.5f);
    c.StartScrapeLoop();
    EXPECT_EQ(scrape->playCount(), 1);
    EXPECT_GT(scrape->time(), 0.0f) << "the running loop was restarted";
    c.StopScrapeLoop();
    EXPECT_FALSE(scrape->isPlaying());

    AudioSource* countdown = rig.Get(&SoundController::readySetGoSource);
    // The plain Play gives the source something to lose. Both countdown clips must then sound on
    // top of it as one-shots, leaving it running and its play count at 1.
    countdown->Play();
    c.PlayCountdownClip(engine::AudioClip::Make("go", 1.0f));
    c.PlayCountdownClip(engine::AudioClip::Make("go", 1.0f));
    EXPECT_TRUE(countdown->isPlaying());
    EXPECT_EQ(countdown->oneShots().size(), 2u);
    EXPECT_EQ(countdown->playCount(), 1);
}

TEST_F(SoundControllerTest, FadeOutFrom07StepsEveryFrameAndEndsAtZero) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    WarmUp();
    c.SetEffectsVolume(0.7f);
    AudioSource* crash = rig.Get(&SoundController::carCrash1Source);  // base 0.7
    // One step is 2.5 / 60, about 0.0417, and 0.7 divided by that is 16.8, hence 17 steps.
    const float step = kFrame * 2.5f;

    c.FadeOutEffects();
    // The first step runs at once; then one per frame: 17 steps in all.
    for (int s = 1; s <= 17; ++s) {
        SCOPED_TRACE(testing::Message() << "step " << s);
        // Step 16 still leaves about 0.033, so the fade goes on; step 17 would give -0.008 and is
        // held at 0. The crash source follows at 0.7 of the level, about 0.461 after the first
        // step.
        const float expected = std::max(0.0f, 0.7f - s * step);
        EXPECT_NEAR(c.effectsFadeLevel, expected, kTolerance);
        EXPECT_NEAR(crash->volume(), expected * 0.7f, kTolerance);
        // The fade is still counted in the pass where the level reaches 0. It finishes in the
        // frame stepped at the end of that pass, so the count is 0 only after the loop.
        EXPECT_EQ(c.RunningRoutineCount(), 1);
        engine::HeadlessDriver::Step(kFrame);
    }
    EXPECT_EQ(c.effectsFadeLevel, 0.0f);
    EXPECT_EQ(c.RunningRoutineCount(), 0);
    // Fades leave mute flags and playing state alone.
    EXPECT_TRUE(c.effectsMuted);
    EXPECT_NEAR(rig.music()->volume(), 0.7f, kTolerance);
}

TEST_F(SoundControllerTest, FadeOutStopsAsSoonAsTheLevelIsLowAndKeepsIt) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    // Runs before the fade starts, because the first step uses the length of the frame just past.
    engine::HeadlessDriver::Step(0.016f);  // d x 2.5 = 0.04
    c.SetEffectsVolume(0.05f);
    c.FadeOutEffects();
    // 0.05 - 0.04 leaves 0.01, which is low enough for the fade to stop. The level stays there and
    // is not forced to 0, and the sources keep the matching small volumes.
    EXPECT_NEAR(c.effectsFadeLevel, 0.01f, kTolerance);
    engine::HeadlessDriver::RunFrames(5, 0.016f);
    EXPECT_EQ(c.RunningRoutineCount(), 0);
    EXPECT_NEAR(c.effectsFadeLevel, 0.01f, kTolerance);
    EXPECT_NEAR(rig.Get(&SoundController::hitSource)->volume(), 0.01f, kTolerance);
    EXPECT_NEAR(rig.Get(&SoundController::buttonClickSource)->volume(), 0.005f, kTolerance);
}

TEST_F(SoundControllerTest, FadeInClimbsToTheGroupVolumeAndAZeroVolumeWritesNothing) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    WarmUp();
    c.SetEffectsVolume(0.7f);
    c.SetMusicVolume(0.0f);
    // A music fade to volume 0 has nowhere to climb, so it must end without writing; any write
    // would replace this 0.9.
    rig.music()->SetVolume(0.9f);  // marks whether the music fade wrote anything

    c.FadeInAll();
    EXPECT_EQ(c.musicFadeLevel, 0.0f);
    EXPECT_FLOAT_EQ(rig.music()->volume(), 0.9f);
    EXPECT_NEAR(c.effectsFadeLevel, kFrame * 2.5f, kTolerance);
    EXPECT_EQ(c.RunningRoutineCount(), 1);  // only the effects fade runs

    // 17 steps are enough to pass 0.7, so 20 frames leave some spare. The level must stop at
    // exactly 0.7 and not overshoot.
    engine::HeadlessDriver::RunFrames(20, kFrame);
    EXPECT_FLOAT_EQ(c.effectsFadeLevel, 0.7f);
    EXPECT_NEAR(rig.Get(&SoundController::buttonClickSource)->volume(), 0.35f, kTolerance);
    EXPECT_FLOAT_EQ(rig.music()->volume(), 0.9f);
    EXPECT_EQ(c.RunningRoutineCount(), 0);
}

TEST_F(SoundControllerTest, PauseFadesInRealTimeCappedPerFrame) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    WarmUp();
    c.SetMusicVolume(0.7f);
    c.SetEffectsVolume(0.7f);
    // Frames of a quarter second while paused: each fade step takes at most 0.1 s.
    StartManager::frameRealDelta = 0.25f;
    Utility::PauseGame(true);
    // The quarter second is cut to 0.1 s, and 0.1 x 2.5 = 0.25 per step, so the level goes 0.7,
    // 0.45, 0.2, 0. Without the cap the first step would take 0.625 and the sound would drop
    // almost at once.
    EXPECT_NEAR(c.musicFadeLevel, 0.7f - 0.25f, kTolerance);
    EXPECT_NEAR(c.effectsFadeLevel, 0.7f - 0.25f, kTolerance);
    engine::HeadlessDriver::Step(0.25f);
    EXPECT_NEAR(c.musicFadeLevel, 0.2f, kTolerance);
    engine::HeadlessDriver::RunFrames(2, 0.25f);
    EXPECT_EQ(c.musicFadeLevel, 0.0f);
    EXPECT_EQ(c.effectsFadeLevel, 0.0f);
    EXPECT_EQ(c.RunningRoutineCount(), 0);
}

TEST_F(SoundControllerTest, ANewFadeReplacesTheOneStillRunning) {
    // Each sequence starts a fade while the group's previous fade is still under way (well
    // within its 0.28 s); the group must end at the last fade's target, with no fade left over.
    struct Row {
        const char* name;
        std::function<void(SoundController&)> run;
        float effectsLevel;  // at the end; the music ends at 0.7 in every row
        bool effectsSilent;
    };
    const std::vector<Row> rows = {
        {"pause, quick resume",
         [](SoundController&) {
             Utility::PauseGame(true);
             // Three frames are 0.05 s, so the fade out is still running when the resume starts
             // the opposite one. If both kept going, they would pull the level up and down in
             // turn.
             engine::HeadlessDriver::RunFrames(3, kFrame);
             Utility::ResumeGame();
         },
         0.7f, false},
        {"fade out, quick fade in",
         [](SoundController& c) {
             c.FadeOutAll();
             engine::HeadlessDriver::RunFrames(3, kFrame);
             c.FadeInAll();
         },
         0.7f, false},
        {"resume cut short by a new pause",
         [](SoundController&) {
             // Called with false, the pause fades the effects and leaves the music alone, which is
             // why the music can end at 0.7 in this row too.
             Utility::PauseGame(false);
             engine::HeadlessDriver::RunFrames(2, kFrame);
             Utility::ResumeGame();
             engine::HeadlessDriver::RunFrames(2, kFrame);
             Utility::PauseGame(false);
         },
         0.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Engine::Reset();
        Utility::ResetToClassDefaults();
        Rig rig = BuildRig();
        SoundController& c = *rig.controller;
        WarmUp();
        c.SetMusicVolume(0.7f);
        c.SetEffectsVolume(0.7f);
        row.run(c);
        // More than twice the 17 frames of a full fade, so any fade still counted afterwards would
        // be one that was left behind.
        engine::HeadlessDriver::RunFrames(40, kFrame);

        EXPECT_EQ(c.RunningRoutineCount(), 0);
        EXPECT_NEAR(rig.music()->volume(), 0.7f, kTolerance);
        AudioSource* click = rig.Get(&SoundController::buttonClickSource);  // base 0.5
        if (row.effectsSilent) {
            // A fade out may stop slightly above 0, so the check is a bound. The click has base
            // 0.5, which turns a level of 0.02 into a volume of 0.01.
            EXPECT_LE(c.effectsFadeLevel, 0.02f);
            EXPECT_LE(click->volume(), 0.01f);
        } else {
            EXPECT_FLOAT_EQ(c.effectsFadeLevel, row.effectsLevel);
            EXPECT_NEAR(click->volume(), row.effectsLevel * 0.5f, kTolerance);
        }
    }
}

TEST_F(SoundControllerTest, LateSourcesTakeTheGroupsCurrentState) {
    Rig rig = BuildRig();
    SoundController& c = *rig.controller;
    WarmUp();
    c.SetEffectsMuted(false);
    c.SetEffectsVolume(0.5f);
    c.SetMusicMuted(true);
    c.SetMusicVolume(0.6f);

    engine::Object* rider = engine::Object::Create("Rider");
    AudioSource* head = MakeSource(rider);
    // The source arrives with the opposite mute state, so the check below shows that registering
    // it applies the group's state.
    head->mute = true;
    c.RegisterEffectSource(head, 0.8f);
    EXPECT_FALSE(head->mute);
    // 0.5 x 0.8 for the effect; the music source further down gets 0.6 x 0.5 = 0.3.
    EXPECT_NEAR(head->volume(), 0.4f, kTolerance);

    AudioSource* extraMusic = MakeSource(rider);
    c.RegisterMusicSource(extraMusic, 0.5f);
    EXPECT_TRUE(extraMusic->mute);
    EXPECT_NEAR(extraMusic->volume(), 0.3f, kTolerance);

    // Joining behind a pause: it plays at the faded level, and fades back in with the group.
    Utility::PauseGame(false);
    engine::HeadlessDriver::RunFrames(20, kFrame);
    AudioSource* horn = MakeSource(rider);
    // With base 1 the volume equals the group level itself. Taking the set volume 0.5 instead
    // would make a newly joined source loud in the middle of a pause.
    c.RegisterEffectSource(horn, 1.0f);
    EXPECT_NEAR(horn->volume(), c.effectsFadeLevel, kTolerance);
    EXPECT_LE(horn->volume(), 0.02f);
    Utility::ResumeGame();
    engine::HeadlessDriver::RunFrames(20, kFrame);
    EXPECT_NEAR(horn->volume(), 0.5f, kTolerance);
    EXPECT_NEAR(head->volume(), 0.4f, kTolerance);

    // Once its object is gone the group forgets it, and nothing fails on the way.
    engine::Object::Destroy(rider);
    // Lets the destruction take effect before the groups are used again.
    engine::HeadlessDriver::Step(kFrame);
    c.SetEffectsVolume(0.3f);
    c.SetEffectsMuted(true);
    c.FadeOutAll();
    engine::HeadlessDriver::RunFrames(20, kFrame);
    c.StopAll(true, true);
    // Back to the scene's own sources: the two late effects and the extra music source are no
    // longer in the lists.
    EXPECT_EQ(c.effectSources.size(), 38u);
    EXPECT_EQ(c.musicSources.size(), 1u);
}

}  // namespace
}  // namespace game
