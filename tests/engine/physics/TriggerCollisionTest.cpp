// Trigger and collision callbacks: who hears what, once, in which order, what happens when
// objects are deactivated or destroyed while they overlap, and pairs of colliders that ignore
// each other.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/CollisionRecorder.h"
#include "support/EngineFixture.h"
#include "support/PhysicsScenes.h"

namespace {

using engine::HeadlessDriver;
using engine::Object;
using engine::Vector3;
using testsupport::BodyType;
using testsupport::CollisionRecorder;
using testsupport::Journal;
using testsupport::MakeBox;
using Strings = std::vector<std::string>;

constexpr float kStep = 0.02f;

class TriggerCollisionTest : public testsupport::EngineFixture {
protected:
    // Gravity is off so that bodies move only as a test tells them; tests about falling switch it
    // back on.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Physics::SetGravity({0, 0, 0});
    }
    // Every listener writes to the same journal under its object's name, so the entries also show
    // the order between objects. An entry such as A.TriggerEnter(B) reads: A heard that it met B.
    // The journal belongs to the fixture and not to the scene, so loops over cases clear it by
    // hand.
    CollisionRecorder* Listen(Object* o) { return o->AddComponent<CollisionRecorder>(journal, o->name()); }
    Journal journal;
};

// One way for A to pass B. The expected list is compared with the whole journal, so a callback
// told twice or in another order fails as well.
struct PassCase {
    const char* name;
    BodyType moverBody;
    bool moverTrigger;
    BodyType standingBody;
    bool standingTrigger;
    bool layersOff;
    Strings expected;
};

// A moves along x from -3 to +3 in steps of 0.1 (by transform, or by velocity when dynamic),
// through B standing at the origin.
TEST_F(TriggerCollisionTest, MovingThroughAVolumeIsReportedOncePerChange) {
    const Strings triggerBoth = {"A.TriggerEnter(B)", "B.TriggerEnter(A)", "A.TriggerExit(B)", "B.TriggerExit(A)"};
    // A trigger pair is heard when at least one side has a body, even if both are kinematic; two
    // colliders without a body stay silent. Without a trigger, contact is heard here only when one
    // side is dynamic. The two collision cases expect no exit, since A does not get past the box.
    const std::vector<PassCase> cases = {
        {"dynamic body through a static trigger", BodyType::Dynamic, false, BodyType::None, true, false, triggerBoth},
        {"kinematic trigger through a kinematic body", BodyType::Kinematic, true, BodyType::Kinematic, false, false,
         triggerBoth},
        {"kinematic trigger through a static collider", BodyType::Kinematic, true, BodyType::None, false, false,
         triggerBoth},
        {"kinematic trigger through a static trigger", BodyType::Kinematic, true, BodyType::None, true, false,
         triggerBoth},
        {"static trigger moved through a static collider", BodyType::None, true, BodyType::None, false, false, {}},
        {"kinematic bodies pass through each other unheard", BodyType::Kinematic, false, BodyType::Kinematic, false,
         false, {}},
        {"layer pair switched off", BodyType::Kinematic, true, BodyType::Kinematic, false, true, {}},
        {"dynamic body runs into a static box", BodyType::Dynamic, false, BodyType::None, false, false,
         {"A.CollisionEnter(B)", "B.CollisionEnter(A)"}},
        {"dynamic body runs into a kinematic box", BodyType::Dynamic, false, BodyType::Kinematic, false, false,
         {"A.CollisionEnter(B)", "B.CollisionEnter(A)"}},
    };
    for (const PassCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        engine::Physics::SetGravity({0, 0, 0});
        journal.Clear();
        Object* a = MakeBox("A", {-3, 0, 0}, {1, 1, 1}, tc.moverBody, tc.moverTrigger, 8);
        Object* b = MakeBox("B", {0, 0, 0}, {1, 1, 1}, tc.standingBody, tc.standingTrigger, 9);
        if (tc.layersOff) engine::Physics::IgnoreLayerCollision(8, 9);
        Listen(a);
        Listen(b);
        // 5 m/s over 0.02 s is the same 0.1 per step as the Translate below. Sixty steps cover 6
        // units, from -3 to 3, and the unit boxes overlap while A's centre is between -1 and 1.
        if (tc.moverBody == BodyType::Dynamic) a->GetComponent<engine::Rigidbody>()->SetVelocity({5, 0, 0});
        for (int i = 0; i < 60; ++i) {
            if (tc.moverBody != BodyType::Dynamic) a->transform().Translate({0.1f, 0, 0});
            HeadlessDriver::Step(kStep);
        }
        EXPECT_EQ(journal.entries(), tc.expected);
    }
}

TEST_F(TriggerCollisionTest, ACollisionReportsTheOtherColliderAndHowHardTheyMet) {
    engine::Physics::SetGravity({0, -9.81f, 0});
    for (const float height : {0.5f, 2.0f, 8.0f}) {
        SCOPED_TRACE(height);
        testsupport::ResetEngineState();
        journal.Clear();
        Object* ground = testsupport::MakeGround();
        // Half a unit is added so that the underside, not the centre, falls the given height.
        Object* box = MakeBox("Box", {0, 0.5f + height, 0}, {1, 1, 1}, BodyType::Dynamic);
        CollisionRecorder* onBox = Listen(box);
        CollisionRecorder* onGround = Listen(ground);
        // Four seconds: the longest fall, from 8, takes about 1.3 s, and the rest is time in which
        // a bounce or a repeated report would add a second collision.
        HeadlessDriver::RunFrames(200, kStep);
        ASSERT_EQ(onBox->collisions.size(), 1u);
        ASSERT_EQ(onGround->collisions.size(), 1u);
        const engine::Collision& hit = onBox->collisions.front();
        EXPECT_EQ(hit.collider, ground->GetComponent<engine::BoxCollider>());
        EXPECT_EQ(hit.rigidbody, nullptr);
        const float fallSpeed = std::sqrt(2.0f * 9.81f * height);
        // Speed at impact is sqrt(2gh), for example 6.26 from a height of 2. The sign is negative
        // for the box: its own velocity minus the ground's. The margin leaves room for the
        // difference between stepped and continuous falling.
        EXPECT_NEAR(hit.relativeVelocity.y, -fallSpeed, 0.06f * fallSpeed + 0.2f);
        EXPECT_NEAR(hit.relativeVelocity.x, 0.0f, 1e-3f);
        ASSERT_FALSE(hit.contacts.empty());
        EXPECT_GT(hit.contacts.front().normal.y, 0.99f);  // from the ground towards the box
        EXPECT_GT(hit.impulse.y, 0.0f);
        // The ground sees the mirror image.
        const engine::Collision& seen = onGround->collisions.front();
        EXPECT_EQ(seen.rigidbody, box->GetComponent<engine::Rigidbody>());
        EXPECT_FLOAT_EQ(seen.relativeVelocity.y, -hit.relativeVelocity.y);
        EXPECT_LT(seen.contacts.front().normal.y, -0.99f);
    }
}

struct LeaveCase {
    const char* name;
    const char* who;  // "A" (kinematic trigger) or "B" (static box)
    bool disableColliderOnly;
    Strings whileAway;  // heard in the step after it leaves
};

TEST_F(TriggerCollisionTest, LeavingMidOverlapEndsThePairForTheSideStillThere) {
    // Only the side that stays hears the exit. In the last case A's object is still active, yet
    // without its collider it counts as gone.
    const std::vector<LeaveCase> cases = {
        {"trigger's object deactivated", "A", false, {"B.TriggerExit(A)"}},
        {"box's object deactivated", "B", false, {"A.TriggerExit(B)"}},
        {"trigger's collider disabled", "A", true, {"B.TriggerExit(A)"}},
    };
    for (const LeaveCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        // Overlaps B from the start, so no movement is needed: whatever is heard comes from
        // appearing and leaving.
        Object* a = MakeBox("A", {0.2f, 0, 0}, {1, 1, 1}, BodyType::Kinematic, true);
        Object* b = MakeBox("B", {0, 0, 0}, {1, 1, 1});
        Listen(a);
        Listen(b);
        HeadlessDriver::RunFrames(3, kStep);
        ASSERT_EQ(journal.entries(), (Strings{"A.TriggerEnter(B)", "B.TriggerEnter(A)"}));
        journal.Clear();
        Object* leaving = std::string(tc.who) == "A" ? a : b;
        auto leave = [&](bool value) {
            if (tc.disableColliderOnly) {
                leaving->GetComponent<engine::BoxCollider>()->SetEnabled(value);
            } else {
                leaving->SetActive(value);
            }
        };
        leave(false);
        HeadlessDriver::RunFrames(3, kStep);
        EXPECT_EQ(journal.entries(), tc.whileAway);
        journal.Clear();
        leave(true);
        HeadlessDriver::RunFrames(3, kStep);
        EXPECT_EQ(journal.entries(), (Strings{"A.TriggerEnter(B)", "B.TriggerEnter(A)"}));
    }
}

struct DestroyCase {
    const char* name;
    const char* destroyer;  // whose OnTriggerEnter destroys
    const char* victim;     // which object it destroys
    Strings heard;
};

TEST_F(TriggerCollisionTest, DestructionInsideACallbackSilencesTheDestroyed) {
    // In none of the cases is an exit heard: the destroyed object falls silent, and the survivor
    // is not told that its partner went. When A destroys itself, B still hears the enter, because
    // only the destroyed object is silenced.
    const std::vector<DestroyCase> cases = {
        // A is older, so it hears first: B never hears its enter.
        {"first listener destroys the other", "A", "B", {"A.TriggerEnter(B)"}},
        {"second listener destroys the first", "B", "A", {"A.TriggerEnter(B)", "B.TriggerEnter(A)"}},
        {"a listener destroys its own object", "A", "A", {"A.TriggerEnter(B)", "B.TriggerEnter(A)"}},
    };
    for (const DestroyCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        Object* a = MakeBox("A", {-2, 0, 0}, {1, 1, 1}, BodyType::Kinematic, true);
        Object* b = MakeBox("B", {0, 0, 0}, {1, 1, 1});
        CollisionRecorder* ra = Listen(a);
        CollisionRecorder* rb = Listen(b);
        Object* victim = std::string(tc.victim) == "A" ? a : b;
        (std::string(tc.destroyer) == "A" ? ra : rb)->onTriggerEnter = [victim](engine::Collider&) {
            Object::Destroy(victim);
        };
        // References that turn false once their object is destroyed, which a raw pointer cannot
        // show. The loop therefore ends when A is destroyed and does not touch it again.
        const engine::Ref<Object> mover(a), doomed(victim);
        for (int i = 0; i < 40 && mover; ++i) {
            mover->transform().Translate({0.1f, 0, 0});
            HeadlessDriver::Step(kStep);
        }
        HeadlessDriver::RunFrames(5, kStep);
        EXPECT_EQ(journal.entries(), tc.heard);
        EXPECT_FALSE(doomed);
    }
}

TEST_F(TriggerCollisionTest, AChildCollidersCallbacksReachItsBodysObjectToo) {
    Object* rider = Object::Create("Rider");
    testsupport::AddBody(rider, BodyType::Kinematic);
    // The collider sits on Hand and the body on Rider, so one contact is told to two objects.
    Object* hand = MakeBox("Hand", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, BodyType::None, true, 0, &rider->transform());
    Object* wall = MakeBox("Wall", {3, 0, 0}, {1, 4, 4});
    Listen(rider);
    Listen(hand);
    Listen(wall);
    // Thirty steps bring Hand to x = 3. It touches the wall's face at 2.5 when its centre reaches
    // 2.4, and is still inside at the end, so no exit is expected.
    for (int i = 0; i < 30; ++i) {
        rider->transform().Translate({0.1f, 0, 0});
        HeadlessDriver::Step(kStep);
    }
    // Wall is told of Hand, the collider that touched it, and not of Rider.
    const Strings entered = {"Hand.TriggerEnter(Wall)", "Rider.TriggerEnter(Wall)", "Wall.TriggerEnter(Hand)"};
    EXPECT_EQ(journal.entries(), entered);
}

TEST_F(TriggerCollisionTest, PairsAreToldInCreationOrderWhateverTheContactOrder) {
    // Three triggers entered in the same step by one kinematic volume, created in reverse order
    // of where they stand: the callbacks follow creation, not position or contact order.
    Object* far = MakeBox("Far", {2, 0, 0}, {1, 1, 1}, BodyType::None, true);
    Object* near = MakeBox("Near", {-2, 0, 0}, {1, 1, 1}, BodyType::None, true);
    Object* mid = MakeBox("Mid", {0, 0, 0}, {1, 1, 1}, BodyType::None, true);
    // Waits 10 units above the triggers; 6 wide, it spans -3 to 3 and covers all three once it is
    // put at the origin.
    Object* sweep = MakeBox("Sweep", {0, 10, 0}, {6, 1, 1}, BodyType::Kinematic);
    for (Object* o : {far, near, mid, sweep}) Listen(o);
    HeadlessDriver::Step(kStep);
    sweep->transform().SetPosition({0, 0, 0});
    HeadlessDriver::Step(kStep);
    // Within a pair the older object hears first; Sweep was made last, so it comes second each
    // time.
    const Strings expected = {"Far.TriggerEnter(Sweep)",  "Sweep.TriggerEnter(Far)", "Near.TriggerEnter(Sweep)",
                              "Sweep.TriggerEnter(Near)", "Mid.TriggerEnter(Sweep)", "Sweep.TriggerEnter(Mid)"};
    EXPECT_EQ(journal.entries(), expected);
}

TEST_F(TriggerCollisionTest, TheLayerTableAppliesToEachColliderOfABodyAndToPairsAlreadyTouching) {
    engine::Physics::SetGravity({0, -9.81f, 0});
    testsupport::MakeGround();  // layer 0
    // A sledge on a middle runner (layer 2) with two outriggers 0.2 lower (layer 1) either side.
    Object* cart = Object::Create("Sledge");
    cart->transform().SetPosition({0, 2, 0});
    testsupport::AddBody(cart, BodyType::Dynamic);
    MakeBox("Runner", {0, 1.5f, 0}, {0.5f, 0.2f, 2}, BodyType::None, false, 2, &cart->transform());
    MakeBox("Left", {-1, 1.3f, 0}, {0.5f, 0.2f, 2}, BodyType::None, false, 1, &cart->transform());
    MakeBox("Right", {1, 1.3f, 0}, {0.5f, 0.2f, 2}, BodyType::None, false, 1, &cart->transform());
    // The ground is on layer 0, so the outriggers pass through it while the runner, on the same
    // body, still carries the sledge.
    engine::Physics::IgnoreLayerCollision(0, 1);
    HeadlessDriver::RunFrames(150, kStep);
    // It rests on the runner; the outriggers sink into the ground.
    EXPECT_NEAR(Object::Find("Runner")->transform().position().y, 0.1f, 0.02f);
    // A runner 0.2 high rests with its centre at 0.1, and the outriggers hang 0.2 below that, at
    // -0.1.
    EXPECT_NEAR(Object::Find("Left")->transform().position().y, -0.1f, 0.02f);
    // Set as (0, 1) and asked as (1, 0): the order of the two layers does not matter.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(1, 0));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(0, 2));
    // Switching off the pair it rests on drops it through.
    engine::Physics::IgnoreLayerCollision(0, 2);
    // The sledge already rests on the ground, so the change has to reach a contact that exists and
    // a body that may be asleep.
    HeadlessDriver::RunFrames(50, kStep);
    EXPECT_LT(cart->transform().position().y, -1.0f);
}

TEST_F(TriggerCollisionTest, CollidersThatIgnoreEachOtherNeverMeetWhileTheirOtherPairsDo) {
    // A kinematic volume over two kinematic boxes; it ignores one of them.
    Object* volume = MakeBox("Volume", {0, 0, 0}, {4, 1, 1}, BodyType::Kinematic, true);
    Object* kept = MakeBox("Kept", {-1, 0, 0}, {1, 1, 1}, BodyType::Kinematic);
    Object* ignored = MakeBox("Ignored", {1, 0, 0}, {1, 1, 1}, BodyType::Kinematic);
    auto* volumeBox = volume->GetComponent<engine::Collider>();
    auto* ignoredBox = ignored->GetComponent<engine::Collider>();
    engine::Physics::IgnoreCollision(*ignoredBox, *volumeBox);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*volumeBox, *ignoredBox));
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(*volumeBox, *kept->GetComponent<engine::Collider>()));
    Listen(volume);
    HeadlessDriver::Step(kStep);
    EXPECT_EQ(journal.entries(), (Strings{"Volume.TriggerEnter(Kept)"}));
    // Ray casts still see both.
    EXPECT_EQ(engine::Physics::RaycastAll({1, 5, 0}, {0, -1, 0}, 10.0f).size(), 2u);
    // Met again once no longer ignored.
    journal.Clear();
    // Nothing moves here: the overlap that was there all along is now reported as a new enter.
    // Kept is not told again, as its pair never ended.
    engine::Physics::IgnoreCollision(*ignoredBox, *volumeBox, false);
    HeadlessDriver::Step(kStep);
    EXPECT_EQ(journal.entries(), (Strings{"Volume.TriggerEnter(Ignored)"}));

    // Within one body: the sledge's runner ignores the ground, so it rests on its outriggers.
    testsupport::ResetEngineState();
    engine::Physics::SetGravity({0, -9.81f, 0});
    Object* ground = testsupport::MakeGround();
    Object* cart = Object::Create("Sledge");
    cart->transform().SetPosition({0, 2, 0});
    testsupport::AddBody(cart, BodyType::Dynamic);
    // Here the runner is 0.2 below the outriggers, and the whole sledge is on the ground's layer
    // 0, so the layer table cannot tell its parts apart and only the ignored pair of colliders
    // can.
    Object* runner = MakeBox("Runner", {0, 1.3f, 0}, {0.5f, 0.2f, 2}, BodyType::None, false, 0, &cart->transform());
    MakeBox("Left", {-1, 1.5f, 0}, {0.5f, 0.2f, 2}, BodyType::None, false, 0, &cart->transform());
    MakeBox("Right", {1, 1.5f, 0}, {0.5f, 0.2f, 2}, BodyType::None, false, 0, &cart->transform());
    engine::Physics::IgnoreCollision(*runner->GetComponent<engine::Collider>(), *ground->GetComponent<engine::Collider>());
    HeadlessDriver::RunFrames(150, kStep);
    EXPECT_NEAR(Object::Find("Left")->transform().position().y, 0.1f, 0.02f);
    EXPECT_NEAR(runner->transform().position().y, -0.1f, 0.02f);
}

TEST_F(TriggerCollisionTest, LayersOutsideTheTableAreRefused) {
    int errors = 0;
    engine::Log::echoToStderr = false;
    engine::Log::Subscribe([&](const std::string&, const std::string&, engine::LogType type) {
        errors += type == engine::LogType::Error ? 1 : 0;
    });
    engine::Physics::IgnoreLayerCollision(-1, 3);
    engine::Physics::IgnoreLayerCollision(3, 32);
    // A query outside the table is answered with false and logs an error as well, which makes the
    // third.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(40, 3));
    EXPECT_EQ(errors, 3);
    // The refused calls named layer 3, so its whole row is checked: an index that was clamped or
    // wrapped into range would show up here.
    for (int layer = 0; layer < engine::Physics::kLayerCount; ++layer) EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, layer));
}

}  // namespace
