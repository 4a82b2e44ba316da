// Two-bone inverse kinematics through the animator: goals met, out-of-reach goals approached
// along the line, the hint choosing the elbow's side, weights blending with the animated pose.
#include "engine/anim/TwoBoneIK.h"

#include <gtest/gtest.h>

#include <functional>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IKListener.h"
#include "engine/core/Ref.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animator;
using engine::IKGoal;
using engine::IKHint;
using engine::Object;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Positions are in metres; this is the leeway for a goal that counts as met.
constexpr float kMillimetre = 0.001f;

// Distance of p from the line through a along dir (unit).
float OffLine(const Vector3& p, const Vector3& a, const Vector3& dir) {
    const Vector3 d = p - a;
    // Taking away the part of d along dir leaves the part at right angles to it. The result is the
    // same on either side of a, so a caller that cares about the direction must check it
    // separately.
    return (d - dir * Vector3::Dot(d, dir)).Magnitude();
}

class TwoBoneIKTest : public testsupport::EngineFixture {
protected:
    // A right arm: shoulder at (0, 1.4, 0), upper arm 0.3 and forearm 0.28 along +x, the elbow
    // slightly bent forwards (+z), under a rider whose animator drives it.
    void SetUp() override {
        EngineFixture::SetUp();
        Object* rider = Object::Create("Rider");
        animator = rider->AddComponent<Animator>();
        shoulder = Child(rider->transform(), "Shoulder", {0, 1.4f, 0});
        elbow = Child(*shoulder, "Elbow", {0.3f, 0, 0});
        hand = Child(*elbow, "Hand", {0.28f, 0, 0});
        // A straight arm does not show which way it bends; this small angle gives the elbow a side
        // even when no hint is set.
        elbow->SetLocalRotation(Quaternion::AngleAxis(10.0f, Vector3::Up()));
        // A limb that is refused ends the test here, before a goal is set for an arm that nothing
        // moves.
        ASSERT_TRUE(animator->SetLimb(IKGoal::RightHand, shoulder, elbow, hand));
    }
    static Transform* Child(Transform& parent, const char* name, const Vector3& local) {
        Object* o = Object::Create(name);
        // The parent is set without keeping the world place, and the position is then given in the
        // parent's space, so each offset is the length of the bone above it.
        o->transform().SetParent(&parent, false);
        o->transform().SetLocalPosition(local);
        return &o->transform();
    }
    // Sets the goal and runs one frame, because the bones move in the frame and not in the
    // setters. Goal, weights and hint stay in the animator afterwards: a call without a hint
    // leaves an earlier one in force.
    void Reach(const Vector3& goal, float weight, const Vector3* hint = nullptr) {
        animator->SetIKPosition(IKGoal::RightHand, goal);
        animator->SetIKPositionWeight(IKGoal::RightHand, weight);
        if (hint != nullptr) {
            animator->SetIKHintPosition(IKHint::RightElbow, *hint);
            animator->SetIKHintPositionWeight(IKHint::RightElbow, 1.0f);
        }
        engine::HeadlessDriver::Step(1.0f / 60.0f);
    }
    // The solver may turn the bones but not stretch them, so both lengths must come out as they
    // were built.
    void ExpectLengthsKept() const {
        EXPECT_NEAR(Vector3::Distance(shoulder->position(), elbow->position()), 0.3f, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(elbow->position(), hand->position()), 0.28f, 1e-5f);
    }
    Animator* animator = nullptr;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
};

TEST_F(TwoBoneIKTest, AReachableGoalIsMetWithinAMillimetre) {
    // With bones of 0.3 and 0.28 the hand can be between 0.02 and 0.58 from the shoulder. These
    // goals lie about 0.37, 0.37, 0.3, 0.05 and 0.55 away, so the arm is tried both nearly folded
    // and nearly straight.
    const std::vector<Vector3> goals = {
        {0.3f, 1.6f, 0.1f}, {0.1f, 1.2f, 0.3f}, {-0.2f, 1.5f, 0.2f}, {0.0f, 1.4f, 0.05f}, {0.55f, 1.4f, 0.0f},
    };
    for (const Vector3& goal : goals) {
        SCOPED_TRACE(goal.x * 1000 + goal.z);
        Reach(goal, 1.0f);
        EXPECT_LT(Vector3::Distance(hand->position(), goal), kMillimetre);
        ExpectLengthsKept();
        // The shoulder turns in place; reaching must not shift it.
        EXPECT_EQ(shoulder->position(), (Vector3{0, 1.4f, 0}));
    }
}

// A limb keeps the bones its paths named until one is gone, the limb is set again or a new
// controller binds every path afresh: the hand that reaches the goal is the one bound then.
TEST_F(TwoBoneIKTest, TheLimbFollowsItsBonesWhenTheyAreReplaced) {
    Transform* const oldHand = hand;
    Transform* otherShoulder = Child(animator->transform(), "OtherShoulder", {0, 1.0f, 0});
    Transform* otherElbow = Child(*otherShoulder, "Elbow", {0.3f, 0, 0});
    Transform* otherHand = Child(*otherElbow, "Hand", {0.28f, 0, 0});
    otherElbow->SetLocalRotation(Quaternion::AngleAxis(10.0f, Vector3::Up()));
    // Filled in by the second step. The lambdas capture by reference and reaching is called after
    // change, so it sees the pointer as it is by then.
    Transform* newHand = nullptr;
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<Transform*()> reaching;
        Vector3 goal;
    } steps[] = {
        {"as built", [] {}, [&] { return oldHand; }, {0.3f, 1.6f, 0.1f}},
        {"the hand renamed and another named like it", [&] {
             // The limb holds the bone itself and not its name, so the renamed hand goes on
             // reaching although another object now fits the path.
             oldHand->gameObject()->SetName("OldHand");
             // Under the same elbow this hand reaches from 0.1 to 0.5, and the next step's goal is
             // about 0.37 away, so it can be met once the hand is bound.
             newHand = Child(*elbow, "Hand", {0.2f, 0, 0});  // a shorter forearm: another place
         },
         [&] { return oldHand; }, {0.1f, 1.2f, 0.3f}},
        {"a controller binds the paths afresh", [&] { animator->SetController(nullptr); },
         [&] { return newHand; }, {0.3f, 1.6f, 0.1f}},
        {"that hand destroyed, the old one named back", [&] {
             Object::Destroy(newHand->gameObject());
             // This frame runs while no object under the elbow is called Hand, so the limb has
             // lost its bone before the old hand gets its name back. newHand is not used after
             // this.
             engine::HeadlessDriver::Step(1.0f / 60.0f);
             oldHand->gameObject()->SetName("Hand");
         },
         [&] { return oldHand; }, {-0.2f, 1.5f, 0.2f}},
        {"the limb set to other bones", [&] { ASSERT_TRUE(animator->SetLimb(IKGoal::RightHand, otherShoulder, otherElbow, otherHand)); },
         [&] { return otherHand; }, {0.3f, 1.2f, 0.1f}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Reach(step.goal, 1.0f);
        EXPECT_LT(Vector3::Distance(step.reaching()->position(), step.goal), kMillimetre);
    }
}

TEST_F(TwoBoneIKTest, AnUnreachableGoalIsApproachedAlongTheLine) {
    const Vector3 a{0, 1.4f, 0};
    // These goals lie about 2, 1.23 and 2 from the shoulder, all beyond the arm's 0.58.
    for (const Vector3& goal : std::vector<Vector3>{{2, 1.4f, 0}, {0.4f, 2.4f, 0.6f}, {-1, 0, -1}}) {
        SCOPED_TRACE(goal.x);
        Reach(goal, 1.0f);
        const Vector3 dir = (goal - a).Normalized();
        EXPECT_LT(OffLine(hand->position(), a, dir), kMillimetre);
        // With the elbow on the line as well, the arm is fully stretched, hence the 0.3 + 0.28 =
        // 0.58 checked next.
        EXPECT_LT(OffLine(elbow->position(), a, dir), kMillimetre);
        EXPECT_NEAR(Vector3::Distance(hand->position(), a), 0.58f, kMillimetre);
        // OffLine would also accept a hand pointing away from the goal; the sign of the dot
        // product rules that out.
        EXPECT_GT(Vector3::Dot(hand->position() - a, dir), 0.0f);
        ExpectLengthsKept();
    }
}

TEST_F(TwoBoneIKTest, TheHintPicksTheElbowsSide) {
    struct Case {
        Vector3 hint;
        Vector3 side;  // the elbow must lie this way off the shoulder-to-hand line
    };
    const Vector3 goal{0.4f, 1.4f, 0};
    for (const Case& tc : std::vector<Case>{{{0.2f, 3, 0}, {0, 1, 0}}, {{0.2f, -3, 0}, {0, -1, 0}},
                                             {{0.2f, 1.4f, -2}, {0, 0, -1}}, {{0.2f, 1.4f, 2}, {0, 0, 1}}}) {
        SCOPED_TRACE(tc.hint.y * 10 + tc.hint.z);
        Reach(goal, 1.0f, &tc.hint);
        // The line's middle stands in for the point beside the elbow. That point is really at x =
        // (0.16 + 0.09 - 0.0784) / 0.8 = 0.2145, and the elbow is about 0.21 off the line, so the
        // dot product is near 0.998 and the limit of 0.99 leaves room for this.
        const Vector3 offLine = elbow->position() - Vector3{0.2f, 1.4f, 0};
        EXPECT_GT(Vector3::Dot(offLine.Normalized(), tc.side), 0.99f);
        EXPECT_LT(Vector3::Distance(hand->position(), goal), kMillimetre);
    }
}

TEST_F(TwoBoneIKTest, WeightsBlendWithTheAnimatedPoseAndZeroLeavesIt) {
    // A frame without a goal comes first, so the pose recorded here is the one that a plain frame
    // leaves.
    engine::HeadlessDriver::Step(1.0f / 60.0f);
    const Vector3 animatedHand = hand->position();
    const Quaternion animatedElbow = elbow->localRotation();
    const Vector3 goal{0.2f, 1.7f, 0.2f};
    Reach(goal, 0.0f);
    // Exact equality: at weight 0 the bones must not even pick up rounding.
    EXPECT_EQ(hand->position(), animatedHand);
    EXPECT_EQ(elbow->localRotation(), animatedElbow);
    // Half weight, frame after frame: halfway, not creeping towards the goal.
    for (int frame = 0; frame < 5; ++frame) {
        // Each frame must blend from the animated pose, not from the last result. Otherwise the
        // hand would go half of the remaining way each time and be 31/32 of the way there after
        // five frames.
        Reach(goal, 0.5f);
        EXPECT_LT(Vector3::Distance(hand->position(), (animatedHand + goal) * 0.5f), kMillimetre);
    }
    // Back to weight 0: the animated pose again.
    Reach(goal, 0.0f);
    // No clip writes these bones, so the earlier pose has to be restored by the animator itself.
    EXPECT_LT(Vector3::Distance(hand->position(), animatedHand), 1e-5f);
    EXPECT_EQ(elbow->localRotation(), animatedElbow);
}

TEST_F(TwoBoneIKTest, TheRotationWeightTurnsTheEndBone) {
    const Quaternion grip = Quaternion::Euler(0, 90, 30);
    animator->SetIKRotation(IKGoal::RightHand, grip);
    for (const float w : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(w);
        // The position weight stays at 1 throughout, so what changes between the passes is the
        // rotation weight.
        animator->SetIKRotationWeight(IKGoal::RightHand, w);
        Reach({0.3f, 1.5f, 0.2f}, 1.0f);
        if (w == 1.0f) {
            EXPECT_LT(Quaternion::Angle(hand->rotation(), grip), 0.05f);
        } else if (w == 0.0f) {
            // The hand is far from the grip by itself, which shows that the match at weight 1
            // comes from the weight.
            EXPECT_GT(Quaternion::Angle(hand->rotation(), grip), 10.0f);
        }
    }
}

// Sets its target as the goal from inside the animator's callback and counts the calls. A test
// changes target before a step and reads calls after it.
class GoalSetter : public engine::Component, public engine::IKListener {
public:
    Vector3 target;
    int calls = 0;
    void OnInverseKinematics(Animator& a) override {
        ++calls;
        a.SetIKPosition(IKGoal::RightHand, target);
        a.SetIKPositionWeight(IKGoal::RightHand, 1.0f);
    }
};

TEST_F(TwoBoneIKTest, ListenersSetGoalsInTheFramesInverseKinematicsPass) {
    auto* setter = animator->gameObject()->AddComponent<GoalSetter>();
    for (int frame = 0; frame < 10; ++frame) {
        setter->target = {0.3f, 1.3f + 0.02f * static_cast<float>(frame), 0.2f};
        engine::HeadlessDriver::Step(1.0f / 60.0f);
        // The target moves 0.02 a frame, twenty times the leeway, so a solver that used last
        // frame's goal would fail here. The listeners must be heard before the arm is solved.
        EXPECT_LT(Vector3::Distance(hand->position(), setter->target), kMillimetre);
    }
    EXPECT_EQ(setter->calls, 10);
    animator->SetEnabled(false);
    setter->target = {0, 1, 0};
    engine::HeadlessDriver::Step(1.0f / 60.0f);
    // A disabled animator does not call its listeners.
    EXPECT_EQ(setter->calls, 10);
}

// The animator keeps its list of listeners between frames: one added, switched off or destroyed
// after the first pass must be heard, skipped or forgotten from the next frame on.
TEST_F(TwoBoneIKTest, ListenersAddedSwitchedOffOrDestroyedLaterAreFollowed) {
    engine::Object* rig = animator->gameObject();
    auto* first = rig->AddComponent<GoalSetter>();
    engine::Ref<GoalSetter> second;  // held by reference: it is destroyed on the way
    const struct {
        const char* what;
        std::function<void()> change;
        // These are running totals, not calls per frame: a listener that is skipped keeps its
        // number from the row above.
        int firstCalls, secondCalls;  // after the frame
    } steps[] = {
        {"one listener", [] {}, 1, 0},
        {"a second one is added", [&] { second = engine::Ref<GoalSetter>(rig->AddComponent<GoalSetter>()); }, 2, 1},
        {"the first is switched off", [&] { first->SetEnabled(false); }, 2, 2},
        {"the first is back", [&] { first->SetEnabled(true); }, 3, 3},
        {"the second is destroyed", [&] { engine::Object::Destroy(second.Get()); }, 4, 3},
        {"the rig is switched off", [&] { rig->SetActive(false); }, 4, 3},
        {"the rig is back", [&] { rig->SetActive(true); }, 5, 3},
    };
    int secondSeen = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        engine::HeadlessDriver::Step(1.0f / 60.0f);
        // Once the object is destroyed the reference gives null, so the count is copied out while
        // it can still be read.
        if (const GoalSetter* s = second.Get()) secondSeen = s->calls;  // gone: its last count stands
        EXPECT_EQ(first->calls, step.firstCalls);
        EXPECT_EQ(secondSeen, step.secondCalls);
    }
}

}  // namespace
