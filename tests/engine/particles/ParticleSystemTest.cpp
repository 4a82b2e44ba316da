// Particle systems: how many particles live when, where they go, how they look over their life,
// and what the renderer is handed.
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleDrawList.h"
#include "engine/render/WorldSpriteBatch.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::HeadlessDriver;
using engine::Object;
using engine::ParticleDrawList;
using engine::ParticleSpace;
using engine::ParticleSystem;
using engine::Vector3;

// Twenty of these frames make one second, which is how the frame counts below turn into seconds.
constexpr float kFrame = 0.05f;

class ParticleSystemTest : public testsupport::EngineFixture {
protected:
    // Builds a system on an active object of its own. The lifetime of 100 s outlasts every run
    // here, so no particle dies unless a test shortens it, and the Point shape starts particles at
    // the system's position. setUp runs last and may override both.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& setUp) {
        Object* o = Object::Create("Effect");
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->startLifetime = 100.0f;
        ps->shape = engine::ParticleShape::Point;
        setUp(*ps);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmissionRateBurstsDurationAndCapSetTheCount) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> setUp;
        std::vector<int> countAtSecond;  // after 1, 2, 3 seconds
    };
    const std::vector<Case> cases = {
        {"ten a second", [](ParticleSystem& p) { p.rateOverTime = 10; }, {10, 20, 30}},
        {"emission switched off", [](ParticleSystem& p) { p.emissionEnabled = false; }, {0, 0, 0}},
        {"a burst each cycle of a one-second loop",
         [](ParticleSystem& p) {
             // With the steady rate at zero, the counts come from the bursts alone.
             p.rateOverTime = 0;
             p.duration = 1;
             // Seven particles half a second into each one-second cycle, so the total grows by 7 a
             // second.
             p.bursts = {{0.5f, 7}};
         },
         {7, 14, 21}},
        {"a burst of three cycles",
         [](ParticleSystem& p) {
             p.rateOverTime = 0;
             // Four particles at 0.2 s, repeated for three cycles 0.25 s apart: 0.2, 0.45 and 0.7
             // s. All 12 are out within the first second, and the count then stays at 12.
             p.bursts = {{0.2f, 4, 3, 0.25f}};
         },
         {12, 12, 12}},
        {"capped",
         [](ParticleSystem& p) {
             p.rateOverTime = 10;
             // The third second would bring the count to 30; emission stops adding at 25.
             p.maxParticles = 25;
         },
         {10, 20, 25}},
        {"short lives",
         [](ParticleSystem& p) {
             p.rateOverTime = 10;
             // Births and deaths balance at rate times lifetime, 10 * 0.5 = 5, so the count no
             // longer grows.
             p.startLifetime = 0.5f;
         },
         {5, 5, 5}},
        {"a one-shot of 1.5 s",
         [](ParticleSystem& p) {
             p.rateOverTime = 10;
             p.looping = false;
             // Emission ends halfway through the second second, after 10 * 1.5 = 15 particles,
             // which live on.
             p.duration = 1.5f;
         },
         {10, 15, 15}},
        {"not playing on awake", [](ParticleSystem& p) { p.playOnAwake = false; }, {0, 0, 0}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // All cases share one test, so each needs a fresh engine, without the systems of the cases
        // before it.
        testsupport::ResetEngineState();
        Object* o = Object::Create("Effect");
        // The object stays inactive while it is configured. Activating it afterwards lets the
        // system wake with the case's settings in place, which matters most for playOnAwake.
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->startLifetime = 100.0f;
        tc.setUp(*ps);
        o->SetActive(true);
        for (int second = 0; second < 3; ++second) {
            HeadlessDriver::RunFrames(20, kFrame);
            EXPECT_EQ(ps->particleCount(), tc.countAtSecond[static_cast<std::size_t>(second)]) << "second " << second + 1;
        }
    }
}

TEST_F(ParticleSystemTest, TheRateCanFollowTheRide) {
    // Speed lines: the rate follows the display speed each step.
    ParticleSystem* ps = Make([](ParticleSystem& p) { p.rateOverTime = 0; });
    int emitted = 0;
    for (const float kmh : {50.0f, 100.0f, 150.0f, 0.0f}) {
        // The rates are 10, 20, 30 and 0. The expected total uses the same truncated expression,
        // and as nothing dies the count is the running sum: 10, 30, 60, 60.
        ps->rateOverTime = static_cast<float>(static_cast<int>(kmh * 0.2f));
        HeadlessDriver::RunFrames(20, kFrame);
        emitted += static_cast<int>(kmh * 0.2f);
        EXPECT_EQ(ps->particleCount(), emitted);
    }
}

TEST_F(ParticleSystemTest, PlayStopAndClear) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 10;
        p.startLifetime = 1.0f;
    });
    HeadlessDriver::RunFrames(10, kFrame);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    // A plain Stop ends emission but leaves the living particles to run out their second;
    // Stop(true) further down removes them at once.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    HeadlessDriver::RunFrames(20, kFrame);  // no new ones; the last has lived its second
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    HeadlessDriver::RunFrames(10, kFrame);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    // Emit adds particles immediately, without a frame and while the system is stopped.
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    // Switched off it stops and clears; switched on it plays again.
    ps->Play();
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    HeadlessDriver::RunFrames(10, kFrame);
    ps->gameObject()->SetActive(true);
    HeadlessDriver::Step(kFrame);
    EXPECT_TRUE(ps->isPlaying());
    // A one-shot plays until its last particle dies.
    ps->Stop(true);
    ps->looping = false;
    ps->duration = 0.5f;
    ps->Play();
    HeadlessDriver::RunFrames(10, kFrame);
    EXPECT_TRUE(ps->isPlaying());
    // The half second of emission is over, yet the system still counts as playing because its
    // particles are alive.
    EXPECT_FALSE(ps->isEmitting());
    // The last particle may be born as emission ends, so the run covers its one-second life of 20
    // frames and one frame more.
    HeadlessDriver::RunFrames(21, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyAndFallFromTheirSystem) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.startSpeed = 10.0f;
        p.gravityModifier = 1.0f;
        // In world space the particle's position and velocity can be compared directly with world
        // coordinates.
        p.simulationSpace = ParticleSpace::World;
    });
    ps->transform().SetPosition({0, 5, 0});
    ps->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // +z turned to +x
    ps->Emit(1);
    HeadlessDriver::RunFrames(20, kFrame);
    const engine::Particle& p = ps->particles().front();
    // Stepped: velocity first, then position, each frame.
    const float drop = -9.81f * kFrame * kFrame * (20.0f * 21.0f / 2.0f);
    // The start speed acts along the system's +z, here world +x, so one second at 10 units a
    // second gives x = 10. Because velocity is updated before position, the fall sums 1 to 20
    // frame steps: 9.81 * 0.0025 * 210 is about 5.15, not the 4.905 of the continuous formula.
    EXPECT_NEAR(p.position.x, 10.0f, 1e-3f);
    EXPECT_NEAR(p.position.y, 5.0f + drop, 1e-3f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheirSystemAndWorldOnesDoNot) {
    for (const ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        SCOPED_TRACE(static_cast<int>(space));
        testsupport::ResetEngineState();
        ParticleSystem* ps = Make([space](ParticleSystem& p) {
            p.playOnAwake = false;
            // Without a speed of its own, the particle can change its z only by following the
            // system.
            p.startSpeed = 0.0f;
            p.simulationSpace = space;
        });
        ps->Emit(1);
        // This frame passes with the system still at the origin, so the move below comes after the
        // particle's birth.
        HeadlessDriver::Step(kFrame);
        ps->transform().SetPosition({0, 0, 40});  // the bike rode on
        HeadlessDriver::Step(kFrame);
        const auto& batches = ParticleDrawList::Current().batches();
        ASSERT_EQ(batches.size(), 1u);
        ASSERT_EQ(batches[0].particles.size(), 1u);
        // The draw list holds world positions for both spaces: a local particle is carried along
        // to 40, a world one stays at 0.
        EXPECT_FLOAT_EQ(batches[0].particles[0].position.z, space == ParticleSpace::Local ? 40.0f : 0.0f);
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverTheParticlesLife) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.startLifetime = 2.0f;
        p.startSize = 0.5f;
        p.startColor = Color{1, 0.5f, 0, 1};
        p.colorOverLifetime = {{0, Color::White()}, {1, Color::Clear()}};
        // The keys are pairs of life fraction and factor, and the factor multiplies startSize. At
        // a quarter of the life it is halfway from 1 to 3, so the size is 0.5 * 2 = 1; at three
        // quarters it is halfway from 3 to 0, giving 0.5 * 1.5 = 0.75.
        p.sizeOverLifetime = {{0, 1}, {0.5f, 3}, {1, 0}};
    });
    ps->Emit(1);
    struct Sample {
        // Frames since the previous sample, not since the birth.
        int frames;
        float size, alpha, red;
    };
    // After 0.5 s (a quarter of its life), 1 s (half), 1.5 s (three quarters).
    for (const Sample& s : std::vector<Sample>{{10, 1.0f, 0.75f, 0.75f}, {10, 1.5f, 0.5f, 0.5f}, {10, 0.75f, 0.25f, 0.25f}}) {
        HeadlessDriver::RunFrames(s.frames, kFrame);
        const engine::Particle& p = ps->particles().front();
        EXPECT_NEAR(p.size, s.size, 1e-4f);
        EXPECT_NEAR(p.color.a, s.alpha, 1e-4f);
        EXPECT_NEAR(p.color.r, s.red, 1e-4f);
        // The gradient multiplies the start colour channel by channel, so green, which starts at
        // 0.5, stays at half of red throughout.
        EXPECT_NEAR(p.color.g, s.red * 0.5f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, TheRendererIsHandedWhatEachActiveSystemShows) {
    ParticleSystem* rain = Make([](ParticleSystem& p) {
        p.rateOverTime = 100;
        p.renderMode = engine::ParticleRenderMode::Stretched;
        // With no fixed length, a streak's length comes from the velocity alone.
        p.lengthScale = 0.0f;
        p.velocityScale = 0.05f;
        p.shape = engine::ParticleShape::Box;
        p.boxSize = {20, 1, 20};
        p.startSpeed = -12.0f;  // falling: the box's +z is turned to point up
    });
    rain->transform().SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    rain->gameObject()->SetLayer(4);
    ParticleSystem* snow = Make([](ParticleSystem& p) { p.rateOverTime = 20; });
    ParticleSystem* off = Make([](ParticleSystem& p) { p.rateOverTime = 20; });
    HeadlessDriver::RunFrames(10, kFrame);
    off->SetEnabled(false);
    // The list is filled anew by a frame, so one more is needed before the disabled system is gone
    // from it.
    HeadlessDriver::Step(kFrame);
    const auto& batches = ParticleDrawList::Current().batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].mode, engine::ParticleRenderMode::Stretched);
    EXPECT_EQ(batches[0].layer, 4);
    EXPECT_FLOAT_EQ(batches[0].velocityScale, 0.05f);
    EXPECT_EQ(batches[0].particles.size(), static_cast<std::size_t>(rain->particleCount()));
    EXPECT_EQ(batches[1].particles.size(), static_cast<std::size_t>(snow->particleCount()));
    for (const engine::DrawnParticle& d : batches[0].particles) {
        EXPECT_NEAR(d.velocity.y, -12.0f, 1e-3f);
        // The box is 20 wide and centred on the system, so x stays within 10 either way.
        EXPECT_LE(std::abs(d.position.x), 10.0f);
    }
    EXPECT_EQ(ParticleDrawList::Current().particleCount(),
              static_cast<std::size_t>(rain->particleCount() + snow->particleCount()));
    // The same particles reach the renderer's world sprites: rain as streaks along its fall
    // (12 units a second times 0.05), snow facing the camera.
    const auto& groups = engine::WorldSpriteBatch::Current().groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].layer, 4);
    ASSERT_EQ(groups[0].sprites.size(), batches[0].particles.size());
    for (const engine::WorldSprite& w : groups[0].sprites) {
        EXPECT_NEAR(w.stretch.y, -0.6f, 1e-3f);
        EXPECT_NEAR(w.stretch.x, 0.0f, 1e-3f);
    }
    ASSERT_EQ(groups[1].sprites.size(), batches[1].particles.size());
    for (const engine::WorldSprite& w : groups[1].sprites) EXPECT_EQ(w.stretch, Vector3::Zero());
}

TEST_F(ParticleSystemTest, TheSameSceneEmitsTheSameParticles) {
    auto run = [this] {
        testsupport::ResetEngineState();
        ParticleSystem* ps = Make([](ParticleSystem& p) {
            p.rateOverTime = 50;
            p.shape = engine::ParticleShape::Cone;
            p.startSpeed = {2.0f, 6.0f};
        });
        HeadlessDriver::RunFrames(20, kFrame);
        std::vector<float> xs;
        // Position and velocity are folded into one number per particle, so a difference in either
        // the start direction or the random speed shows.
        for (const engine::Particle& p : ps->particles()) xs.push_back(p.position.x + p.velocity.y);
        return xs;
    };
    const auto first = run();
    // The floats are compared exactly: the reset must also restart the random sequence, or the
    // second run would differ.
    EXPECT_EQ(first, run());
    // Fifty a second for one second; this also rules out two empty runs passing as equal.
    EXPECT_EQ(first.size(), 50u);
}

}  // namespace
