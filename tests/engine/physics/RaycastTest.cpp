// Ray casts through several colliders: every hit, nearest first, masked by layer and by trigger.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"
#include "support/PhysicsScenes.h"

namespace {

using engine::Object;
using engine::Physics;
using engine::RaycastHit;
using engine::TriggerQuery;
using engine::Vector3;
using testsupport::BodyType;
using testsupport::MakeBox;
using Strings = std::vector<std::string>;

// The test framework makes a new fixture object for every TEST_F, so this scene is built afresh
// each time and a test may move, disable or destroy its objects.
class RaycastTest : public testsupport::EngineFixture {
protected:
    // Along +z from the origin: boxes 1 deep at z = 10 (layer 1), 20 (layer 2, a trigger),
    // 30 (layer 3, a kinematic body), and a sphere at 40 (layer 1) on a dynamic body, created out
    // of distance order.
    void SetUp() override {
        EngineFixture::SetUp();
        // Forty sits on a dynamic body; with gravity on, the tests that step the engine would see
        // it drop off the ray.
        Physics::SetGravity({0, 0, 0});
        // Created first though it stands third: a result in creation order would begin with Thirty
        // and fail the expected lists.
        MakeBox("Thirty", {0, 0, 30}, {2, 2, 1}, BodyType::Kinematic, false, 3);
        MakeBox("Ten", {0, 0, 10}, {2, 2, 1}, BodyType::None, false, 1);
        Object* ball = Object::Create("Forty");
        ball->SetLayer(1);
        ball->transform().SetPosition({0, 0, 40});
        ball->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
        testsupport::AddBody(ball, BodyType::Dynamic);
        MakeBox("Twenty", {0, 0, 20}, {2, 2, 1}, BodyType::None, true, 2);
    }
    // Reduces hits to object names in the order given, so one comparison checks the count, the
    // order and the identity of the hits.
    static Strings Names(const std::vector<RaycastHit>& hits) {
        Strings out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }
};

TEST_F(RaycastTest, RaycastAllReportsEveryHitNearestFirst) {
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        std::int32_t mask;
        TriggerQuery triggers;
        Strings expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // A box's near face is half a unit before its centre. Cut short at 25, the ray meets Ten at
    // 9.5 and Twenty at 19.5 but not Thirty at 29.5. A ray starting at z = 10 is inside Ten, which
    // spans 9.5 to 10.5, and does not report it. At x = 3 it clears the boxes and the sphere,
    // which reach only x = 1. A mask has one bit per layer, so 1 << 1 keeps layer 1 alone.
    const std::vector<Case> cases = {
        {"everything", {0, 0, 0}, {0, 0, 1}, inf, Physics::AllLayers, TriggerQuery::UseGlobal,
         {"Ten", "Twenty", "Thirty", "Forty"}},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 7}, inf, Physics::AllLayers, TriggerQuery::UseGlobal,
         {"Ten", "Twenty", "Thirty", "Forty"}},
        {"backwards", {0, 0, 50}, {0, 0, -1}, inf, Physics::AllLayers, TriggerQuery::UseGlobal,
         {"Forty", "Thirty", "Twenty", "Ten"}},
        {"cut short", {0, 0, 0}, {0, 0, 1}, 25.0f, Physics::AllLayers, TriggerQuery::UseGlobal, {"Ten", "Twenty"}},
        {"layer 1 only", {0, 0, 0}, {0, 0, 1}, inf, 1 << 1, TriggerQuery::UseGlobal, {"Ten", "Forty"}},
        {"layers 2 and 3", {0, 0, 0}, {0, 0, 1}, inf, (1 << 2) | (1 << 3), TriggerQuery::UseGlobal,
         {"Twenty", "Thirty"}},
        {"triggers ignored", {0, 0, 0}, {0, 0, 1}, inf, Physics::AllLayers, TriggerQuery::Ignore,
         {"Ten", "Thirty", "Forty"}},
        {"starting inside the first box", {0, 0, 10}, {0, 0, 1}, inf, Physics::AllLayers, TriggerQuery::UseGlobal,
         {"Twenty", "Thirty", "Forty"}},
        {"passing beside everything", {3, 0, 0}, {0, 0, 1}, inf, Physics::AllLayers, TriggerQuery::UseGlobal, {}},
        {"no direction", {0, 0, 0}, {0, 0, 0}, inf, Physics::AllLayers, TriggerQuery::UseGlobal, {}},
        {"not a number", {0, 0, std::numeric_limits<float>::quiet_NaN()}, {0, 0, 1}, inf, Physics::AllLayers,
         TriggerQuery::UseGlobal, {}},
        {"no layers", {0, 0, 0}, {0, 0, 1}, inf, 0, TriggerQuery::UseGlobal, {}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const auto hits = Physics::RaycastAll(tc.origin, tc.direction, tc.maxDistance, tc.mask, tc.triggers);
        EXPECT_EQ(Names(hits), tc.expected);
        for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
        RaycastHit first;
        const bool any = Physics::Raycast(tc.origin, tc.direction, first, tc.maxDistance, tc.mask, tc.triggers);
        // Must stop the test on a mismatch: a hit where none is expected would otherwise go on to
        // call front() on an empty list.
        ASSERT_EQ(any, !tc.expected.empty());
        if (any) {
            EXPECT_EQ(first.collider->gameObject()->name(), tc.expected.front());
        }
    }
}

TEST_F(RaycastTest, AHitTellsWhereAndWhat) {
    RaycastHit hit;
    // The ray is off the axis but still inside Ten, which reaches 1 to each side, so point.x must
    // come from the ray and not from the box's centre. The near face is at 10 - 0.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast({0.5f, 0.25f, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[3].distance, 39.0f, 1e-3f);  // the sphere's near side
    EXPECT_EQ(hits[3].rigidbody, hits[3].collider->gameObject()->GetComponent<engine::Rigidbody>());
    EXPECT_NE(hits[2].rigidbody, nullptr);
}

TEST_F(RaycastTest, TheGlobalTriggerSettingAppliesUnlessACastSaysOtherwise) {
    // The UseGlobal casts in the table above hit Twenty, so the setting is on when a test begins.
    // Switched off here, it hides Twenty from a cast that names no trigger choice.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), (Strings{"Ten", "Thirty", "Forty"}));
    // Collide wins over the global setting. From z = 15 a length of 10 ends at 25, which takes in
    // Twenty's face 4.5 away and leaves out Thirty's at 14.5.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 15}, {0, 0, 1}, 10.0f, Physics::AllLayers, TriggerQuery::Collide)),
              (Strings{"Twenty"}));
}

TEST_F(RaycastTest, CastsSeeTheSceneAsItIsNowWithoutAStep) {
    Object* ten = Object::Find("Ten");
    ten->transform().SetPosition({0, 0, 35});  // moved behind Thirty
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), (Strings{"Twenty", "Thirty", "Ten", "Forty"}));
    // Cast again with nothing moved, then moved through a parent: each cast sees the pose of then.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), (Strings{"Twenty", "Thirty", "Ten", "Forty"}));
    Object* holder = Object::Create("Holder");
    ten->transform().SetParent(&holder->transform());
    // Only the parent moves: Ten keeps its local z of 35 and lands at 35 - 25 = 10. A cast that
    // watched just the collider's own transform would miss it.
    holder->transform().SetPosition({0, 0, -25});  // Ten back at z = 10
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), (Strings{"Ten", "Twenty", "Thirty", "Forty"}));
    holder->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), (Strings{"Twenty", "Thirty", "Ten", "Forty"}));
    Object* late = MakeBox("Five", {0, 0, 5}, {1, 1, 1});
    // The length of 12 keeps the rest out: Five's face is at 4.5, while Ten is back at 35 and
    // Twenty starts at 19.5.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 12.0f)), (Strings{"Five"}));
    late->SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 12.0f)), Strings{});
    Object::Destroy(Object::Find("Twenty"));
    // After Destroy, a step is run before the cast that expects the object gone. The length of 32
    // takes in Thirty at 29.5 and stops short of Ten at 34.5.
    engine::HeadlessDriver::Step(0.02f);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 32.0f)), (Strings{"Thirty"}));
}

TEST_F(RaycastTest, EachColliderOfABodyIsItsOwnHit) {
    testsupport::ResetEngineState();
    Physics::SetGravity({0, 0, 0});
    Object* truck = Object::Create("Truck");
    testsupport::AddBody(truck, BodyType::Kinematic);
    // Cab and Trailer have no body of their own; as children of Truck they count as colliders of
    // its body.
    MakeBox("Cab", {0, 0, 4}, {2, 2, 1}, BodyType::None, false, 0, &truck->transform());
    MakeBox("Trailer", {0, 0, 8}, {2, 2, 4}, BodyType::None, false, 0, &truck->transform());
    auto* own = truck->AddComponent<engine::BoxCollider>();
    own->SetCenter({0, 0, 14});
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Names(hits), (Strings{"Cab", "Trailer", "Truck"}));
    for (const RaycastHit& h : hits) EXPECT_EQ(h.rigidbody, truck->GetComponent<engine::Rigidbody>());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[1].distance, 6.0f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 13.5f, 1e-3f);
}

// Moves its object in Update; casts along +z in FixedUpdate and keeps the first hit's name.
class MoveThenCast : public engine::Component {
public:
    Vector3 next;
    std::int32_t mask = Physics::AllLayers;
    std::function<void()> beforeCast;  // in the fixed step, before it casts
    // Gains one entry per fixed step, an empty string when the cast met nothing, so the last entry
    // belongs to the latest step.
    std::vector<std::string> seen;

protected:
    void Update() override { transform().SetPosition(next); }
    void FixedUpdate() override {
        // Runs before the cast, which must already see whatever this moves.
        if (beforeCast) beforeCast();
        RaycastHit hit;
        seen.push_back(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 1000.0f, mask) ? hit.collider->gameObject()->name()
                                                                                  : "");
    }
};

TEST_F(RaycastTest, CastsInAFixedStepSeeWhatMovedInTheFrameBefore) {
    // A kinematic body moved in Update, then cast for in the next frame's fixed step.
    Object* thirty = Object::Find("Thirty");
    auto* mover = thirty->AddComponent<MoveThenCast>();
    mover->next = {0, 0, 30};
    engine::HeadlessDriver::Step(0.02f);
    // Ten's face at 9.5 is the mark to beat: Thirty at z = 5 has its face at 4.5 and wins, at z =
    // 30 it loses, and at x = 9 it spans 8 to 10 and is off the ray.
    const std::vector<std::pair<Vector3, std::string>> moves = {
        {{0, 0, 5}, "Thirty"},     // in front of Ten
        {{0, 0, 30}, "Ten"},       // back behind it
        {{9, 0, 5}, "Ten"},        // beside the ray
        {{0, 0, 2}, "Thirty"},     // a jump across the ray's start
    };
    for (const auto& [where, firstHit] : moves) {
        mover->next = where;
        mover->seen.clear();
        // The fixed step runs ahead of Update within a frame, so this step's cast still sees the
        // old pose. That is why two steps are needed and why only the last entry is checked.
        engine::HeadlessDriver::Step(0.02f);  // Update moves it
        engine::HeadlessDriver::Step(0.02f);  // the fixed step casts
        ASSERT_FALSE(mover->seen.empty());
        EXPECT_EQ(mover->seen.back(), firstHit) << where.z;
    }
}

TEST_F(RaycastTest, ACastOnSomeLayersSeesWhatMovedOnThemAndTheNextCastTheRest) {
    // Thirty (layer 3) is moved in Update, Ten (layer 1) in the fixed step just before a cast that
    // asks only for some layers; a cast on every layer follows the step. Each sees every pose of
    // then on the layers it asks for.
    Object* thirty = Object::Find("Thirty");
    Object* ten = Object::Find("Ten");  // layer 1, static
    auto* mover = thirty->AddComponent<MoveThenCast>();
    engine::HeadlessDriver::Step(0.02f);
    struct Case {
        const char* what;
        Vector3 thirtyTo, tenTo;
        std::int32_t mask;
        std::string first;       // under the mask
        Strings all;             // a cast on every layer afterwards
    };
    // Worked by near faces: in the first case Thirty is at 4.5 and Ten at 9.5. In the second Ten
    // is off the ray, so layer 1 has only Forty left. In the third the mask covers neither moved
    // object, and the full cast must still find Thirty at 1.5 and Ten at 49.5, behind Forty at 39.
    const Case cases[] = {
        {"its own layer: it is seen where it went", {0, 0, 5}, {0, 0, 10}, 1 << 3, "Thirty",
         {"Thirty", "Ten", "Twenty", "Forty"}},
        {"another layer: the static moved aside is not met", {0, 0, 30}, {9, 0, 10}, 1 << 1, "Forty",
         {"Twenty", "Thirty", "Forty"}},
        {"a layer of neither: the rest are seen after", {0, 0, 2}, {0, 0, 50}, 1 << 2, "Twenty",
         {"Thirty", "Twenty", "Forty", "Ten"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mover->next = c.thirtyTo;
        mover->mask = c.mask;
        // The hook of the case before would write Ten's transform in this step too; Ten should
        // move only in the step that casts.
        mover->beforeCast = nullptr;
        mover->seen.clear();
        engine::HeadlessDriver::Step(0.02f);  // Update moves Thirty
        mover->beforeCast = [ten, to = c.tenTo] { ten->transform().SetPosition(to); };
        engine::HeadlessDriver::Step(0.02f);  // the fixed step moves Ten and casts
        ASSERT_FALSE(mover->seen.empty());
        EXPECT_EQ(mover->seen.back(), c.first);
        // No step comes between, so the masked cast must not have used up the changes on layers it
        // left out.
        EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), c.all);
    }
}

TEST_F(RaycastTest, ACollidersBodyAndTriggerFlagAreTakenAtEveryStep) {
    // Neither moving a collider to another body nor flipping its trigger flag enables or
    // disables anything: the next step must still see both.
    testsupport::ResetEngineState();
    Physics::SetGravity({0, 0, 0});
    Object* truck = Object::Create("Truck");
    auto* truckBody = testsupport::AddBody(truck, BodyType::Kinematic);
    Object* tow = Object::Create("Tow");
    auto* towBody = testsupport::AddBody(tow, BodyType::Kinematic);
    // Truck and Tow share the same pose, so handing Cab from one to the other leaves it in place
    // and changes only its body.
    Object* cab = MakeBox("Cab", {0, 0, 4}, {2, 2, 1}, BodyType::None, false, 0, &truck->transform());
    engine::HeadlessDriver::Step(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.rigidbody, truckBody);

    cab->transform().SetParent(&tow->transform());
    engine::HeadlessDriver::Step(0.02f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.rigidbody, towBody);

    cab->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    engine::HeadlessDriver::Step(0.02f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, std::numeric_limits<float>::infinity(),
                                  Physics::AllLayers, TriggerQuery::Ignore));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, std::numeric_limits<float>::infinity(),
                                 Physics::AllLayers, TriggerQuery::Collide));
    EXPECT_EQ(hit.collider->gameObject(), cab);
    EXPECT_EQ(hit.rigidbody, towBody);
}

}  // namespace
