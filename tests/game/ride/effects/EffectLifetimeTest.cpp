// Effects that end themselves: a particle effect that stops after its duration and goes a second
// later, and an object that destroys itself after a number of seconds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ride/effects/AnimationHelper.h"
#include "game/ride/effects/SelfDestruct.h"
#include "tests/support/EngineFixture.h"

namespace game {
namespace {

using engine::Engine;
using engine::Object;
using engine::ParticleSystem;
using engine::Ref;

// Plays game time in frames of 0.1 s and watches when particles stop and when objects disappear.
// Objects that may be destroyed are held through Ref, which turns false once its target is gone,
// so they can still be asked about afterwards. The checkpoints lie at least a frame away from the
// moments they bracket, so a frame's rounding does not decide a result. Cases in a table reset the
// engine first, so each plays with its own objects only.
constexpr float kFrame = 0.1f;

class EffectLifetimeTest : public testsupport::EngineFixture {};

// Plays frames until `seconds` of game time have passed.
void Play(float seconds) {
    // Repeatedly adding 0.1 in floating point can end just under the target, and the slack of
    // 0.0001 keeps that from adding a frame: Play(1.5f) runs 15 frames.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) Engine::Frame(kFrame);
}

TEST_F(EffectLifetimeTest, AFiniteEffectStopsAfterItsDurationAndGoesASecondLater) {
    struct Case {
        const char* name;
        bool infinite;
        bool destroyOnEnd;
        float duration;
        // After 1.5 s, 2.3 s and 3.6 s of play.
        bool playingAt[3];
        bool thereAt[3];
    };
    const std::vector<Case> cases = {
        {"finite, destroyed", false, true, 2.0f, {true, false, false}, {true, true, false}},
        {"finite, kept", false, false, 2.0f, {true, false, false}, {true, true, true}},
        {"endless", true, true, 2.0f, {true, true, true}, {true, true, true}},
    };
    // For a duration of 2 s these fall before the stop, between the stop and the removal at 3 s,
    // and after the removal.
    const float checks[] = {1.5f, 2.3f, 3.6f};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        Object* effect = Object::Create("Burst");
        Object* sparks = Object::Create("Sparks");
        // The particles sit on a child and all_particles is not filled in, so the helper has to
        // find them below its own object.
        sparks->transform().SetParent(&effect->transform(), false);
        Ref<ParticleSystem> particles = sparks->AddComponent<ParticleSystem>();
        auto* helper = effect->AddComponent<AnimationHelper>();
        helper->INFINITE_LOOP = tc.infinite;
        helper->DESTROY_ON_END = tc.destroyOnEnd;
        helper->duration = tc.duration;
        Ref<Object> held(effect);
        float played = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Plays only the difference from the last checkpoint: 1.5 s, then 0.8 s, then 1.3 s.
            Play(checks[i] - played);
            played = checks[i];
            SCOPED_TRACE(checks[i]);
            EXPECT_EQ(static_cast<bool>(held), tc.thereAt[i]);
            // Once the effect is destroyed its child goes too, and the guard keeps the test from
            // asking a component that no longer exists.
            if (particles) EXPECT_EQ(particles->isPlaying(), tc.playingAt[i]);
        }
    }
}

TEST_F(EffectLifetimeTest, ListedParticleObjectsAreTheOnesStopped) {
    Object* effect = Object::Create("Burst");
    Object* listed = Object::Create("Listed");
    Object* other = Object::Create("Other");
    listed->transform().SetParent(&effect->transform(), false);
    other->transform().SetParent(&effect->transform(), false);
    auto* listedParticles = listed->AddComponent<ParticleSystem>();
    auto* otherParticles = other->AddComponent<ParticleSystem>();
    auto* helper = effect->AddComponent<AnimationHelper>();
    helper->INFINITE_LOOP = false;
    helper->DESTROY_ON_END = false;
    helper->duration = 0.5f;
    // Both children have particles but only one is listed. A filled list replaces the search
    // through the children, so the other must play on.
    helper->all_particles = {listed};
    Play(1.0f);
    EXPECT_FALSE(listedParticles->isPlaying());
    EXPECT_TRUE(otherParticles->isPlaying());
}

TEST_F(EffectLifetimeTest, ACopiedEffectStopsItsOwnParticlesNotTheOriginals) {
    Object* original = Object::Create("Burst");
    Object* child = Object::Create("Sparks");
    child->transform().SetParent(&original->transform(), false);
    child->AddComponent<ParticleSystem>();
    auto* helper = original->AddComponent<AnimationHelper>();
    helper->INFINITE_LOOP = false;
    helper->DESTROY_ON_END = false;
    // Far longer than the test, so the original's particles can stop only if the copy reaches them
    // by mistake.
    helper->duration = 100.0f;
    helper->all_particles = {child};
    // The original runs a frame before it is copied, so the copy is made from a helper already at
    // work.
    Engine::Frame(kFrame);

    // Instantiating a component copies its whole object, children included, and returns the
    // matching component of the copy. The listed child must then be the copy's own and not the
    // original's.
    auto* copy = Object::Instantiate(helper);
    ASSERT_NE(copy, nullptr);
    copy->duration = 0.5f;
    Play(1.0f);
    // The copy's only child stands for the listed Sparks object.
    auto* copied = copy->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_TRUE(child->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(EffectLifetimeTest, SelfDestructGoesAfterItsSecondsFromItsFirstFrame) {
    struct Case {
        const char* name;
        float seconds;
        // Frames of 0.1 s: there after 3.9 s, gone after 4.1 s (for 4 s).
        bool thereAt39;
        bool thereAt41;
    };
    // Zero means no countdown at all, not an immediate end.
    const std::vector<Case> cases = {
        {"four seconds", 4.0f, true, false},
        {"zero: stays", 0.0f, true, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        Object* o = Object::Create("Debris");
        o->AddComponent<SelfDestruct>()->selfdestruct_in = tc.seconds;
        Ref<Object> held(o);
        // The count starts on the first frame.
        Engine::Frame(kFrame);
        // Counted from the frame above: 3.9 s is just short of the four seconds, and the next 0.2
        // s carries it to 4.1 s, just past them.
        Play(3.9f);
        EXPECT_EQ(static_cast<bool>(held), tc.thereAt39);
        Play(0.2f);
        EXPECT_EQ(static_cast<bool>(held), tc.thereAt41);
    }
}

}  // namespace
}  // namespace game
