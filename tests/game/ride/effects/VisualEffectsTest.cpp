// The ride's effects: rain or snow as the ride chose, the rain's response to speed and tunnels,
// the thunder and its timing, the scrape sparks on the side the bike scrapes, and the speed lines.
#include "game/ride/effects/VisualEffects.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/scenes/EffectsBuilder.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "tests/support/EngineFixture.h"

namespace game {
namespace {

using engine::AudioSource;
using engine::Engine;
using engine::Object;
using engine::ParticleSystem;
using engine::Vector3;

// One physics step. Steps() runs frames of exactly this length, so each of its frames holds one
// step, while Watch() uses frames five times as long to get through minutes of game time.
constexpr float kStep = 0.02f;

// A ride's effects around a bike that does not ride by itself: the test sets its speed, scraping
// and place, and whether the road has it in a tunnel.
struct EffectsRig {
    // The rig's plain pointers own nothing. They point into the objects Build() created and are of
    // use only until the engine state is reset, which is why looping tests build a new rig for
    // every case.
    Object* bikeObject = nullptr;
    BikeController* bike = nullptr;
    // Null when Build() was told to leave the mount out; the effects then have to provide one
    // themselves.
    engine::Transform* mount = nullptr;
    PathOrganizer* road = nullptr;
    SoundController* sound = nullptr;
    VisualEffects* effects = nullptr;
    AudioSource* rain = nullptr;
    // All three thunder sources, so that a test can count thunders without knowing which of them
    // was chosen to play.
    std::vector<AudioSource*> thunders;
    // The display's white flash.
    Object* flash = nullptr;

    // The bike keeps its speed in its own unit and the display shows it multiplied by speedFactor.
    // Dividing here lets the tests and their tables speak in displayed speeds, whatever the factor
    // is.
    void SetDisplaySpeed(float kmh) const { bike->curSpeed = kmh / RideSettings::speedFactor; }
    // Adds up the plays of all sources since they were created. The sum does not fall back when a
    // clip ends, so a rise between two frames means that a thunder began.
    int ThunderCount() const {
        int n = 0;
        for (const AudioSource* t : thunders) n += t->playCount();
        return n;
    }
};

// The clip's length and looping are what matter here: the rain gets a looping 6 s clip that keeps
// playing until stopped, each thunder a 3 s clip that ends by itself.
AudioSource* Source(Object& owner, float seconds, bool loop) {
    auto* s = owner.AddComponent<AudioSource>();
    s->clip = engine::AudioClip::Make("clip", seconds);
    s->loop = loop;
    return s;
}

// The ride and game settings are static and outlive a test, so they are put back to their defaults
// on both sides of each one. Tests then change just the settings they are about, and do so before
// Build().
class VisualEffectsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RideSettings::ResetToClassDefaults();
        GameSettings::ResetToClassDefaults();
    }
    void TearDown() override {
        RideSettings::ResetToClassDefaults();
        GameSettings::ResetToClassDefaults();
        EngineFixture::TearDown();
    }

    // Puts together what the effects react to: sound, bike, road and display. The effects come
    // last and are handed none of these, so everything they might look up has to stand in the
    // scene by then. Without a mount, rig.mount stays null.
    static EffectsRig Build(float displaySpeed = 100.0f, bool withMount = true) {
        EffectsRig rig;
        Object* soundObject = Object::Create("Sound");
        // The object stays inactive until the rain and the three thunder sources are all assigned,
        // so the controller does not come to life with half of its fields empty.
        soundObject->SetActive(false);
        rig.sound = soundObject->AddComponent<SoundController>();
        rig.rain = Source(*soundObject, 6.0f, true);
        rig.sound->rainSource = rig.rain;
        // Pointers to members let one loop create a source, remember it in the rig and store it in
        // the matching field of the controller.
        for (auto field : {&SoundController::thunder1Source, &SoundController::thunder2Source,
                           &SoundController::thunder3Source}) {
            rig.thunders.push_back(Source(*soundObject, 3.0f, false));
            rig.sound->*field = rig.thunders.back();
        }
        soundObject->SetActive(true);

        rig.bikeObject = Object::Create("Bike");
        rig.bikeObject->SetTag(RideTexts::kPlayerTag);
        rig.bike = rig.bikeObject->AddComponent<BikeController>();
        // Disabled so that the bike's own update does not overwrite the speed and the scraping
        // flags a test writes.
        rig.bike->SetEnabled(false);
        rig.bike->maxSpeed = 100.0f;
        if (withMount) {
            Object* mount = Object::Create(RideTexts::kScrapeMountName);
            mount->transform().SetParent(&rig.bikeObject->transform(), false);
            // Positive x is the bike's right side. The sparks test expects this 0.45 to change its
            // sign when the bike scrapes on the left.
            mount->transform().SetLocalPosition({0.45f, 0.2f, 0.1f});
            rig.mount = &mount->transform();
        }
        rig.SetDisplaySpeed(displaySpeed);

        Object* roadObject = Object::Create("Road");
        rig.road = roadObject->AddComponent<PathOrganizer>();
        // Disabled for the same reason as the bike: isMotorInTunnel keeps the value the test gives
        // it.
        rig.road->SetEnabled(false);

        Object* hud = Object::Create("Display");
        auto* display = hud->AddComponent<InGameUIManager>();
        rig.flash = Object::Create("WhiteFlash");
        rig.flash->transform().SetParent(&hud->transform(), false);
        display->whiteThunderImage = rig.flash->AddComponent<engine::CanvasGroup>();
        // The flash starts dark because Watch() counts a lightning when this object goes from
        // inactive to active.
        rig.flash->SetActive(false);

        rig.effects = EffectsBuilder::Build(*Object::Create("Effects"));
        return rig;
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(kStep);
    }
};

// The rows fit a simple rule: rain and snow follow their own flags, also at low quality in the
// case of snow, while the speed lines need a ride without rain and a quality above Low.
TEST_F(VisualEffectsTest, TheWeatherOfTheRideAndTheQualityChooseTheEffects) {
    struct Case {
        const char* name;
        bool raining;
        bool snowing;
        QualityLevel quality;
        bool rain;
        bool snow;
        bool speedLines;
    };
    const std::vector<Case> cases = {
        {"rain", true, false, QualityLevel::High, true, false, false},
        {"snow", false, true, QualityLevel::High, false, true, true},
        {"dry, medium", false, false, QualityLevel::Medium, false, false, true},
        {"dry, low: no speed lines", false, false, QualityLevel::Low, false, false, false},
        {"snow, low", false, true, QualityLevel::Low, false, true, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Clears the previous row's scene first. Otherwise two bikes, roads and displays would
        // stand side by side and the new effects might find the old ones.
        testsupport::ResetEngineState();
        RideSettings::isRaining = tc.raining;
        RideSettings::isSnowing = tc.snowing;
        GameSettings::qualityLevel = tc.quality;
        EffectsRig rig = Build();
        Steps(3);
        const VisualEffects& fx = *rig.effects;
        // Rain and snow are checked by whether their objects exist at all. The speed lines' object
        // exists in every row, so further down its active state is checked instead.
        EXPECT_EQ(static_cast<bool>(fx.rainObject), tc.rain);
        EXPECT_EQ(static_cast<bool>(fx.lensObject), tc.rain);
        EXPECT_EQ(static_cast<bool>(fx.rainParticles) && static_cast<bool>(fx.dropParticles) &&
                      static_cast<bool>(fx.lensParticles),
                  tc.rain);
        EXPECT_EQ(rig.rain->isPlaying(), tc.rain);
        EXPECT_EQ(static_cast<bool>(fx.snowObject), tc.snow);
        EXPECT_EQ(static_cast<bool>(fx.snowParticles), tc.snow);
        EXPECT_EQ(fx.speedEffect->activeSelf(), tc.speedLines);
        if (tc.rain) EXPECT_TRUE(fx.rainParticles->isPlaying());
        if (tc.snow) EXPECT_TRUE(fx.snowParticles->isPlaying());
    }
}

// The splash rate starts at 1500 and loses 10 for each displayed km/h: 30 gives 1500 - 300 = 1200,
// 100 gives 500, and 150 gives exactly 0. The splash lifetime shrinks from 0.3 s to 0.1 s and is
// no shorter at 150 than at 100.
TEST_F(VisualEffectsTest, RainFlowsAtTheBikeFasterAndThinsItsSplashesWithSpeed) {
    struct Case {
        float displaySpeed;
        float dropRate;
        float dropLifetime;
    };
    const std::vector<Case> cases = {
        {0.0f, 1500.0f, 0.3f},
        {30.0f, 1200.0f, 0.2f},
        {100.0f, 500.0f, 0.1f},
        {150.0f, 0.0f, 0.1f},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.displaySpeed);
        testsupport::ResetEngineState();
        RideSettings::isRaining = true;
        EffectsRig rig = Build(tc.displaySpeed);
        rig.bikeObject->transform().SetPosition({1.0f, 0.0f, 250.0f});
        Steps(2);
        const VisualEffects& fx = *rig.effects;
        EXPECT_NEAR(fx.dropParticles->rateOverTime, tc.dropRate, 1e-3f);
        EXPECT_NEAR(fx.dropParticles->startLifetime.min, tc.dropLifetime, 1e-5f);
        // The start speed is negative and grows in size with the bike's: at 100 km/h it is 100 *
        // -0.066 = -6.6, at a standstill 0.
        EXPECT_NEAR(fx.rainParticles->startSpeed.min, tc.displaySpeed * -0.066f, 1e-4f);
        // The rain hangs 6 above and 40 ahead of the bike, so a bike at z = 250 has it at z = 290,
        // straight ahead at the same x.
        const Vector3 rainAt = fx.rainObject->transform().position();
        EXPECT_NEAR(rainAt.x, 1.0f, 1e-4f);
        EXPECT_NEAR(rainAt.y, 6.0f, 1e-4f);
        EXPECT_NEAR(rainAt.z, 290.0f, 1e-3f);
    }
}

// The effects look at the tunnel flag every frame, so a single step after each change is enough
// for the sound and all three particle systems to follow.
TEST_F(VisualEffectsTest, ATunnelStopsTheRainAndItsSoundAndTheyComeBackOutside) {
    RideSettings::isRaining = true;
    EffectsRig rig = Build(60.0f);
    Steps(2);
    const VisualEffects& fx = *rig.effects;
    ASSERT_TRUE(rig.rain->isPlaying());

    rig.road->isMotorInTunnel = true;
    Steps(1);
    EXPECT_FALSE(rig.rain->isPlaying());
    EXPECT_EQ(fx.lensParticles->rateOverTime, 0.0f);
    EXPECT_EQ(fx.rainParticles->rateOverTime, 0.0f);
    EXPECT_EQ(fx.dropParticles->rateOverTime, 0.0f);
    // The splashes get the short lifetime in the tunnel as well as a zero rate, so those already
    // there vanish quickly.
    EXPECT_FLOAT_EQ(fx.dropParticles->startLifetime.min, 0.1f);

    rig.road->isMotorInTunnel = false;
    Steps(1);
    EXPECT_TRUE(rig.rain->isPlaying());
    EXPECT_EQ(fx.lensParticles->rateOverTime, VisualEffects::kLensRate);
    EXPECT_EQ(fx.rainParticles->rateOverTime, VisualEffects::kRainRate);
    // The lens and rain rates return to fixed constants, but the splash rate is worked out again
    // from the speed: 1500 - 10 * 60 = 900.
    EXPECT_FLOAT_EQ(fx.dropParticles->rateOverTime, 900.0f);
}

TEST_F(VisualEffectsTest, SnowStopsFallingInATunnel) {
    RideSettings::isSnowing = true;
    EffectsRig rig = Build();
    Steps(2);
    rig.road->isMotorInTunnel = true;
    Steps(1);
    EXPECT_EQ(rig.effects->snowParticles->rateOverTime, 0.0f);
    rig.road->isMotorInTunnel = false;
    // The bike is moved while it leaves the tunnel, so the same step also shows that the snow
    // follows it, 50 ahead: 80 + 50 = 130.
    rig.bikeObject->transform().SetPosition({-2.0f, 0.0f, 80.0f});
    Steps(1);
    EXPECT_EQ(rig.effects->snowParticles->rateOverTime, VisualEffects::kSnowRate);
    const Vector3 snowAt = rig.effects->snowObject->transform().position();
    EXPECT_NEAR(snowAt.x, -2.0f, 1e-4f);
    EXPECT_NEAR(snowAt.z, 130.0f, 1e-3f);
}

// Plays a ride in frames of five physics steps and notes the game time of every thunder heard
// and of every lightning flash that lit up the display.
constexpr float kLongFrame = 5 * kStep;
// Both lists are in order of time. As long as they are equally long, the same index in each gives
// a thunder and the flash that announced it.
struct Storm {
    std::vector<float> thunders;
    std::vector<float> flashes;
};
// The times are read after a frame has run, so each may be up to one kLongFrame later than the
// event itself. Counting starts from zero plays, so a thunder played before the call would be
// noted in the first frame; pass a rig that has not thundered yet.
Storm Watch(const EffectsRig& rig, float seconds) {
    Storm storm;
    int known = 0;
    bool lit = false;
    for (float t = 0.0f; t < seconds; t += kLongFrame) {
        Engine::Frame(kLongFrame);
        if (rig.ThunderCount() > known) {
            known = rig.ThunderCount();
            storm.thunders.push_back(engine::Time::time);
        }
        // Notes only the change from dark to lit. A flash that stays up over several frames counts
        // once, which needs lit to be updated after this check and not before it.
        if (rig.flash->activeSelf() && !lit) storm.flashes.push_back(engine::Time::time);
        lit = rig.flash->activeSelf();
    }
    return storm;
}

TEST_F(VisualEffectsTest, ThunderRollsAtRandomIntervalsInTheRain) {
    RideSettings::isRaining = true;
    EffectsRig rig = Build(60.0f);
    const Storm storm = Watch(rig, 150.0f);
    const std::vector<float>& heard = storm.thunders;
    // Even the slowest storm gets this far: flashes at 19, 48, 77 and 106 s put the fourth thunder
    // at 108.2 s at the latest, well within the 150 s watched.
    ASSERT_GE(heard.size(), 4u);
    // Every thunder follows a flash of the display.
    ASSERT_EQ(storm.flashes.size(), heard.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        // Flash and thunder are both noted at the end of a frame, so the measured gap can be one
        // frame shorter or longer than the real one.
        EXPECT_GE(heard[i] - storm.flashes[i], 0.8f - kLongFrame);
        EXPECT_LE(heard[i] - storm.flashes[i], 2.2f + kLongFrame);
    }
    // The first after 4 to 19 s, then 10 to 29 s apart; each heard 0.8 to 2.2 s after its flash.
    EXPECT_GE(heard[0], 4.0f + 0.8f);
    EXPECT_LE(heard[0], 19.0f + 2.2f + kLongFrame);
    for (std::size_t i = 1; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        // The 10 to 29 s lie between flashes, and the two delays can differ by 2.2 - 0.8 = 1.4 s.
        // Flashes at 4 and 14 s heard after 2.2 and 0.8 s give thunders at 6.2 and 14.8 s, only
        // 8.6 s apart.
        EXPECT_GE(heard[i] - heard[i - 1], 10.0f - 1.4f);
        EXPECT_LE(heard[i] - heard[i - 1], 29.0f + 1.4f + kLongFrame);
    }
}

TEST_F(VisualEffectsTest, NoThunderIsHeardInATunnelAfterTheFinishOrWithoutRain) {
    struct Case {
        const char* name;
        bool raining;
        bool tunnel;
        bool finished;
    };
    const std::vector<Case> cases = {
        {"inside a tunnel", true, true, false},
        {"after the finish", true, false, true},
        {"snow", false, false, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        RideSettings::isRaining = tc.raining;
        RideSettings::isSnowing = !tc.raining;
        EffectsRig rig = Build(60.0f);
        Steps(1);
        // A flash is due now: its thunder would follow within 2.2 s.
        rig.effects->thunderTimer = rig.effects->thunderDelay;
        Steps(1);
        rig.road->isMotorInTunnel = tc.tunnel;
        if (tc.finished) RideSettings::raceState = RaceState::Finished;
        // 40 s also covers the next flash, due within 29 s, and its thunder 2.2 s later.
        EXPECT_TRUE(Watch(rig, 40.0f).thunders.empty());
    }
}

// The steps share one rig and build on each other. Riding clear stops the sparks but leaves the
// mount where the last scrape put it, so "clear again" still expects the left side. The yaw
// mirrors around 180: 160 on the right, 200 on the left.
TEST_F(VisualEffectsTest, SparksFlyFromTheSideTheBikeScrapes) {
    EffectsRig rig = Build();
    Steps(1);
    const VisualEffects& fx = *rig.effects;
    ASSERT_EQ(fx.scrapeEffect->transform().parent(), rig.mount);
    const ParticleSystem& sparks = *fx.scrapeParticles;
    struct Step {
        const char* name;
        bool left;
        bool right;
        bool playing;
        float mountX;
        float yaw;
    };
    const std::vector<Step> steps = {
        {"riding clear", false, false, false, 0.45f, 160.0f},
        {"scraping right", false, true, true, 0.45f, 160.0f},
        {"scraping left", true, false, true, -0.45f, 200.0f},
        {"still left", true, false, true, -0.45f, 200.0f},
        {"clear again", false, false, false, -0.45f, 200.0f},
        {"scraping right again", false, true, true, 0.45f, 160.0f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        rig.bike->isScrapingLeft = s.left;
        rig.bike->isScrapingRight = s.right;
        Steps(1);
        EXPECT_EQ(sparks.isPlaying(), s.playing);
        EXPECT_NEAR(rig.mount->localPosition().x, s.mountX, 1e-5f);
        const Vector3 angles = fx.scrapeEffect->transform().localEulerAngles();
        EXPECT_NEAR(angles.y, s.yaw, 1e-2f);
        EXPECT_NEAR(angles.z, 180.0f, 1e-2f);
        // The flag has to agree with the side the mount is on, also while no sparks fly.
        EXPECT_EQ(fx.sparksOnRight, s.mountX > 0.0f);
    }
}

TEST_F(VisualEffectsTest, ABikeWithoutAScrapeMountGetsOneAtItsSide) {
    EffectsRig rig = Build(100.0f, false);
    Steps(1);
    const engine::Transform* mount = rig.effects->scrapeMount.Get();
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->parent(), &rig.bikeObject->transform());
    EXPECT_EQ(rig.effects->scrapeEffect->transform().parent(), mount);
    rig.bike->isScrapingLeft = true;
    Steps(1);
    EXPECT_TRUE(rig.effects->scrapeParticles->isPlaying());
    // Only the side is checked, since how far out the mount sits is up to the effects that created
    // it.
    EXPECT_LT(mount->localPosition().x, 0.0f);
}

// There is no rig here, so no bike, road, sound or display. The particle count is checked besides
// isPlaying() because a system that had burst once and stopped would still have particles in the
// air.
TEST_F(VisualEffectsTest, SparksWaitForAScrapeEvenWithoutABikeToWatch) {
    VisualEffects* effects = EffectsBuilder::Build(*Object::Create("Effects"));
    Steps(30);
    ASSERT_TRUE(effects->scrapeParticles);
    EXPECT_FALSE(effects->scrapeParticles->isPlaying());
    EXPECT_EQ(effects->scrapeParticles->particleCount(), 0);
}

// The rate is the displayed speed divided by five with the fraction dropped: 57 / 5 = 11.4 gives
// 11, and 4 / 5 = 0.8 gives 0. After the finish the rate is 0 at any speed, yet the lines still
// keep their place 2 above and 50 ahead of the bike.
TEST_F(VisualEffectsTest, SpeedLinesRunAheadOfTheBikeAtAFifthOfTheSpeedUntilTheFinish) {
    struct Case {
        float displaySpeed;
        bool finished;
        float rate;
    };
    const std::vector<Case> cases = {{100.0f, false, 20.0f}, {57.0f, false, 11.0f}, {4.0f, false, 0.0f}, {100.0f, true, 0.0f}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.displaySpeed);
        testsupport::ResetEngineState();
        RideSettings::raceState = tc.finished ? RaceState::Finished : RaceState::Running;
        EffectsRig rig = Build(tc.displaySpeed);
        rig.bikeObject->transform().SetPosition({3.0f, 0.0f, 100.0f});
        Steps(2);
        EXPECT_EQ(rig.effects->speedParticles->rateOverTime, tc.rate);
        const Vector3 at = rig.effects->speedEffect->transform().position();
        EXPECT_NEAR(at.x, 3.0f, 1e-4f);
        EXPECT_NEAR(at.y, 2.0f, 1e-4f);
        EXPECT_NEAR(at.z, 150.0f, 1e-3f);
    }
}

TEST_F(VisualEffectsTest, WithLowQualityNoSpeedLinesEverShow) {
    GameSettings::qualityLevel = QualityLevel::Low;
    EffectsRig rig = Build(120.0f);
    Steps(50);
    // A crash and respawn is a moment when effects may be switched back on, so the lines have to
    // stay hidden for another 150 steps, 3 s, after it.
    rig.bike->isCrashed = true;
    rig.bike->Respawn(false);
    Steps(150);
    EXPECT_FALSE(rig.effects->speedEffect->activeSelf());
}

}  // namespace
}  // namespace game
