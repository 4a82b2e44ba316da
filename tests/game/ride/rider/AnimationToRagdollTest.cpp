// The rider's switch between the animated pose and the ragdoll, the throw at a crash, and the
// cries on hard hits.
#include "game/ride/rider/AnimationToRagdoll.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/resources/RideTypes.h"
#include "game/ride/rider/CharacterBone.h"
#include "game/state/SoundController.h"
#include "tests/game/ride/rider/RiderRig.h"
#include "tests/support/EngineFixture.h"

namespace game {
namespace {

using engine::Engine;
using engine::Object;
using engine::Vector3;
using testrig::CryLog;
using testrig::RiderRig;

// At this step 50 frames make one second of game time, and the hit times in the cry cases are
// turned into frame numbers with it.
constexpr float kFrame = 0.02f;
constexpr float kPoseTolerance = 1e-4f;

// Drives a rider rig frame by frame and hands hits straight to a bone's relay, so a test can
// choose the layer, speed and moment of a hit without waiting for the physics to produce one.
class AnimationToRagdollTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The flag is static, shared by all riders, so it outlives the rig of a single test. Each
        // test has to start with it cleared.
        AnimationToRagdoll::isCrying = false;
    }

    // Polls after each single frame because the log stamps a cry with the time at which it is
    // polled. One poll after many frames would give all their cries the same time and hide their
    // spacing.
    void Frames(int count, CryLog* log = nullptr) {
        for (int i = 0; i < count; ++i) {
            Engine::Frame(kFrame);
            if (log) log->Poll();
        }
    }

    // A hit from something on `layer` at this relative speed.
    struct Hit {
        Object* other;
        engine::Collision collision;
    };
    static Hit HitFrom(int layer, float speed) {
        Hit hit;
        hit.other = Object::Create("Other");
        hit.other->SetLayer(layer);
        // Far away: only the test delivers its hits.
        hit.other->transform().SetPosition({100.0f, 0.0f, 0.0f});
        hit.collision.collider = hit.other->AddComponent<engine::BoxCollider>();
        // The vector's length equals `speed`, so a hit of 3 has a squared speed of 9. Only its
        // length matters for the cases here, not its direction.
        hit.collision.relativeVelocity = {0.0f, -speed, 0.0f};
        return hit;
    }

    static void MakeGround() {
        Object* ground = Object::Create("Ground");
        // The box is 1 high and its centre sits at -0.5, which puts the top face at y 0. Heights
        // in the tests are therefore heights above the ground.
        ground->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 200.0f});
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    }

    // The hip bone's relay, as the physics would call it.
    static CharacterBone& HipsRelay(const RiderRig& rig) {
        // Nothing is checked before the dereference, so the relay must already be there. Callers
        // run at least one frame after building the rig before they ask for it.
        return *rig.Bone(RiderFigure::kHips).gameObject()->GetComponent<CharacterBone>();
    }
};

TEST_F(AnimationToRagdollTest, TheFirstFrameAnimatesTheRiderAndEveryBodyBoneGetsARelay) {
    RiderRig rig = testrig::BuildRiderRig();
    Frames(1);
    // An assertion rather than an expectation, since the loop below would pass without checking
    // anything on an empty list.
    ASSERT_EQ(rig.ragdoll->bones.size(), static_cast<std::size_t>(RiderFigure::kBoneCount));
    EXPECT_TRUE(rig.ragdoll->isAnimated);
    for (const auto& bone : rig.ragdoll->bones) {
        SCOPED_TRACE(bone->gameObject()->name());
        EXPECT_TRUE(bone->isKinematic());
        const auto* relay = bone->gameObject()->GetComponent<CharacterBone>();
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(relay->ragdoll.Get(), rig.ragdoll);
    }
    EXPECT_EQ(rig.ragdoll->ragdollHips.Get(), &rig.Bone(RiderFigure::kHips));
}

TEST_F(AnimationToRagdollTest, ARagdollTakenOverBeforeTheFirstFrameOfACrashedBikeStaysARagdoll) {
    RiderRig rig = testrig::BuildRiderRig();
    rig.controller->isCrashed = true;
    // Called before any frame has run, so the rider's own first-frame setup comes after the
    // takeover and must leave it alone.
    rig.ragdoll->SetAnimated(false);
    Frames(1);
    EXPECT_FALSE(rig.ragdoll->isAnimated);
    for (const auto& bone : rig.ragdoll->bones) EXPECT_FALSE(bone->isKinematic());
    EXPECT_FALSE(rig.ragdoll->animator->enabled());
}

TEST_F(AnimationToRagdollTest, SwitchingBackPutsEveryBoneAtItsBuiltPoseAndWakesTheAnimator) {
    RiderRig rig = testrig::BuildRiderRig({0.0f, 0.0f, 0.0f});
    MakeGround();
    Frames(1);
    // A copy taken before the throw. It shares its index with `bones`, so entry i is the built
    // local position of bone i.
    const std::vector<Vector3> built = rig.ragdoll->savedBonePositions;

    rig.ragdoll->SetAnimated(false);
    rig.ragdoll->ApplyCrashImpulse();
    auto* animator = rig.ragdoll->animator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->enabled());
    for (const auto& bone : rig.ragdoll->bones) EXPECT_FALSE(bone->isKinematic());
    Frames(50);
    // Guards the rest of the test: if the bones had stayed in place for that second, the pose
    // checks below would pass without anything being put back.
    EXPECT_GT((rig.Bone(RiderFigure::kHips).localPosition() - built[RiderFigure::kHips]).Magnitude(), 0.5f)
        << "the ragdoll did not move";

    rig.ragdoll->SetAnimated(true);
    EXPECT_TRUE(animator->enabled());
    for (std::size_t i = 0; i < rig.ragdoll->bones.size(); ++i) {
        const engine::Transform& t = rig.ragdoll->bones[i]->transform();
        SCOPED_TRACE(t.gameObject()->name());
        EXPECT_TRUE(rig.ragdoll->bones[i]->isKinematic());
        EXPECT_NEAR((t.localPosition() - built[i]).Magnitude(), 0.0f, kPoseTolerance);
        // The saved angles are Euler angles, and different triples can describe the same turn.
        // Comparing the angle between two quaternions avoids false differences.
        EXPECT_LT(engine::Quaternion::Angle(t.localRotation(), engine::Quaternion::Euler(rig.ragdoll->savedBoneAngles[i])),
                  0.01f);
    }
}

TEST_F(AnimationToRagdollTest, TheCrashThrowsTheRiderForwardAndUpOntoTheGround) {
    RiderRig rig = testrig::BuildRiderRig();
    MakeGround();
    Frames(1);
    const Vector3 start = rig.Bone(RiderFigure::kHips).position();

    rig.ragdoll->SetAnimated(false);
    rig.ragdoll->ApplyCrashImpulse();
    // The launch is read after a single frame, while the rider is still on its way and before the
    // ground can slow it down.
    Frames(1);
    const Vector3 launch = rig.ragdoll->bones.front()->velocity();
    // From below and behind: mostly forward, a little up.
    EXPECT_GT(launch.z, 2.0f);
    EXPECT_GT(launch.y, 0.05f);

    // Four seconds, long enough to fly, land and come to rest. The ground's top is at y 0, so
    // resting hips must lie between 0 and 0.4.
    Frames(200);
    const Vector3 rest = rig.Bone(RiderFigure::kHips).position();
    EXPECT_GT(rest.z, start.z + 0.5f);
    EXPECT_GT(rest.y, 0.0f);
    EXPECT_LT(rest.y, 0.4f) << "the hips did not come down onto the ground";
    EXPECT_LT(rig.ragdoll->bones.front()->velocity().Magnitude(), 0.5f) << "the ragdoll did not settle";
}

TEST_F(AnimationToRagdollTest, HardHitsCryAtMostOnceEveryHalfSecond) {
    struct Case {
        const char* name;
        int layer;
        float speed;
        // Hits at these times (seconds after the first).
        std::vector<float> hits;
        int cries;
    };
    // The limit is on the squared speed and is exclusive: 1.0 gives 1.0 and stays silent, while
    // 1.001 gives about 1.002 and cries. The last case is far above the limit, so only its layer
    // can keep it silent.
    const std::vector<Case> cases = {
        {"one hard hit", 0, 3.0f, {0.0f}, 1},
        {"two hits 0.3 s apart: one cry", 0, 3.0f, {0.0f, 0.3f}, 1},
        {"a hit 0.6 s after the first: a second cry", 0, 3.0f, {0.0f, 0.6f}, 2},
        {"soft: speed squared not above 1", 0, 1.0f, {0.0f}, 0},
        {"just above 1", 0, 1.001f, {0.0f}, 1},
        {"the bike's own body is not a hit", kBikeBodyLayer, 10.0f, {0.0f}, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The fixture's setup runs once for the whole test, so each case clears the engine and the
        // shared flag itself before it builds a new rig.
        testsupport::ResetEngineState();
        AnimationToRagdoll::isCrying = false;
        RiderRig rig = testrig::BuildRiderRig();
        Frames(1);
        rig.ragdoll->SetAnimated(false);
        CryLog log(*rig.ragdoll);
        const Hit hit = HitFrom(tc.layer, tc.speed);
        int frame = 0;
        for (float at : tc.hits) {
            // Rounds to the nearest frame: 0.3 / 0.02 + 0.5 is about 15.5 and gives 15. Without
            // the half, a quotient slightly below 15 would be cut to 14.
            const int due = static_cast<int>(at / kFrame + 0.5f);
            // `due` counts from the first hit, so only the frames since the previous hit are run.
            Frames(due - frame, &log);
            frame = due;
            HipsRelay(rig).OnCollisionEnter(hit.collision);
            // Catches a cry started within the call itself, at the time of the hit. Later polls
            // skip it, because the log remembers the last id it has seen.
            log.Poll();
        }
        // One more second, so that a cry coming late would still be counted.
        Frames(50, &log);
        EXPECT_EQ(static_cast<int>(log.times.size()), tc.cries);
    }
}

TEST_F(AnimationToRagdollTest, RidersThatMustNotCryStaySilentAndLeaveTheFlagFree) {
    struct Case {
        const char* name;
        bool ragdoll;
        bool cries;
        bool head;
    };
    const std::vector<Case> cases = {
        // A respawn after a stall or a time-up: the rider was never thrown.
        {"an animated rider", false, true, true},
        {"a rider without cries", true, false, true},
        {"a rider without a head source", true, true, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        AnimationToRagdoll::isCrying = false;
        RiderRig rig = testrig::BuildRiderRig();
        if (!tc.cries) rig.ragdoll->cries.clear();
        CryLog log(*rig.ragdoll);
        Frames(1);
        // Taken away only after the first frame, so that frame still runs with a head source in
        // place.
        if (!tc.head) rig.ragdoll->headAudio = nullptr;
        if (tc.ragdoll) rig.ragdoll->SetAnimated(false);
        const Hit hit = HitFrom(0, 10.0f);
        HipsRelay(rig).OnCollisionEnter(hit.collision);
        Frames(5, &log);
        EXPECT_TRUE(log.times.empty());
        // The log stays empty whenever there is no head source to read, so for that case this flag
        // is the check that counts. A flag left set would also silence the next hits.
        EXPECT_FALSE(AnimationToRagdoll::isCrying);
    }
}

TEST_F(AnimationToRagdollTest, ACryCutShortBySwitchingTheRiderOffDoesNotSilenceLaterHits) {
    RiderRig rig = testrig::BuildRiderRig();
    Frames(1);
    rig.ragdoll->SetAnimated(false);
    CryLog log(*rig.ragdoll);
    const Hit hit = HitFrom(0, 10.0f);
    HipsRelay(rig).OnCollisionEnter(hit.collision);
    log.Poll();
    ASSERT_EQ(log.times.size(), 1u);
    // The first-person view puts the rider away mid-cry: its routine ends there.
    rig.ragdoll->gameObject()->SetActive(false);
    // A full second passes while the rider is off, twice the half second between cries, yet no
    // routine runs in it that could release the flag.
    Frames(50);
    rig.ragdoll->gameObject()->SetActive(true);
    rig.ragdoll->SetAnimated(true);
    Frames(1);

    rig.ragdoll->SetAnimated(false);
    HipsRelay(rig).OnCollisionEnter(hit.collision);
    Frames(1, &log);
    // The total includes the first cry, so 2 means exactly one new cry after the rider came back.
    EXPECT_EQ(log.times.size(), 2u);
}

TEST_F(AnimationToRagdollTest, AThrownRiderCriesOnItsOwnHitsAndNeverTwiceWithinHalfASecond) {
    // Starts one unit up and delivers no hits by hand: the cries must come from the ragdoll's own
    // contacts with the ground.
    RiderRig rig = testrig::BuildRiderRig({0.0f, 1.0f, 0.0f});
    MakeGround();
    Frames(1);
    CryLog log(*rig.ragdoll);
    rig.ragdoll->SetAnimated(false);
    rig.ragdoll->ApplyCrashImpulse();
    Frames(200, &log);
    ASSERT_FALSE(log.times.empty()) << "the landing made no cry";
    // Compares neighbours only, which is enough as the times are in order. The small slack absorbs
    // rounding in the summed game time.
    for (std::size_t i = 1; i < log.times.size(); ++i) EXPECT_GE(log.times[i] - log.times[i - 1], 0.5f - 1e-3f);
}

TEST_F(AnimationToRagdollTest, TheHeadSourceJoinsTheEffectsGroup) {
    RiderRig rig = testrig::BuildRiderRig();
    Frames(1);
    const SoundController* sound = SoundController::CachedInstance();
    ASSERT_NE(sound, nullptr);
    bool found = false;
    // Each entry pairs a source with a volume, which must be the head's own `headAudioVolume`.
    for (const auto& entry : sound->effectSources) {
        if (entry.First().Get() == rig.ragdoll->headAudio.Get()) {
            found = true;
            EXPECT_FLOAT_EQ(entry.Second(), rig.ragdoll->headAudioVolume);
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace game
