// The animator: parameters move the state as the transitions say, clips write the local
// transforms, a disabled animator holds its pose.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::Object;
using engine::Quaternion;
using engine::Vector3;
using Mode = AnimatorCondition::Mode;

// Twenty frames make a second, so the 0.5 s clutch clip lasts ten frames and the 0.2 s fade four.
// The frame counts in the tests below rest on this.
constexpr float kFrame = 0.05f;

// A hand on a handlebar: a lever that the clips move.
std::shared_ptr<AnimationClip> LeverClip(const char* name, float length, bool loop, float from, float to) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    // The path is read from the animator's object downwards, so Lever must sit under Grip, and
    // Grip under the object that has the animator. Equal from and to give a still pose, as idle
    // does at 0 and open at -1, which lets a test tell the two states apart by the lever's x.
    clip->curves.push_back({"Grip/Lever", {{0, {from, 0, 0}}, {length, {to, 0, 0}}}, {}, {}});
    return clip;
}

std::shared_ptr<AnimatorController> HandController() {
    auto c = std::make_shared<AnimatorController>();
    // Speed starts at 5, well above the 0.5 that the any-state transition compares it with.
    // Starting at 0 it would send the hand to Parked before a test could see another state.
    c->parameters = {{"Clutch", AnimatorParameterType::Trigger},
                     {"Throttle", AnimatorParameterType::Bool},
                     {"Gear", AnimatorParameterType::Int},
                     {"Speed", AnimatorParameterType::Float, 5.0f}};
    engine::AnimatorState idle{"Idle", LeverClip("idle", 1.0f, true, 0, 0), 1, 1, {}};
    engine::AnimatorState clutch{"Clutch", LeverClip("clutch", 0.5f, false, 0, 1), 1, 1, {}};
    engine::AnimatorState open{"Open", LeverClip("open", 1.0f, true, -1, -1), 1, 1, {}};
    // Parked has no clip, so it brings no curve for the lever.
    engine::AnimatorState parked{"Parked", nullptr, 2.0f, 1, {}};
    // Both conditions of the second transition must hold together: Throttle alone leaves the hand
    // in Idle until Gear goes above 1.
    idle.transitions = {{"Clutch", {{Mode::If, "Clutch"}}},
                        {"Open", {{Mode::If, "Throttle"}, {Mode::Greater, "Gear", 1}}}};
    // No condition is listed, so the exit time alone ends Clutch, once its clip has run through.
    clutch.transitions = {{"Idle", {}, true, 1.0f}};
    // The last number is the fade in seconds. This is the one transition here that has a fade, so
    // the others switch within a frame.
    open.transitions = {{"Idle", {{Mode::IfNot, "Throttle"}}, false, 1.0f, 0.2f}};
    c->states = {idle, clutch, open, parked};
    c->anyStateTransitions = {{"Parked", {{Mode::Less, "Speed", 0.5f}}}};
    return c;
}

class AnimatorTest : public testsupport::EngineFixture {
protected:
    // The hierarchy stands before the controller is set, so the clip path Grip/Lever already leads
    // to an object when it is bound.
    void SetUp() override {
        EngineFixture::SetUp();
        Object* hand = Object::Create("Hand");
        Object* grip = Object::Create("Grip");
        grip->transform().SetParent(&hand->transform(), false);
        Object* l = Object::Create("Lever");
        l->transform().SetParent(&grip->transform(), false);
        lever = &l->transform();
        animator = hand->AddComponent<Animator>();
        animator->SetController(HandController());
    }
    // Tries the state names of HandController in turn, because the state info can confirm a name
    // but is not asked for one here. A state added to the controller must be added to this list
    // too, or it reads as a question mark.
    std::string State() const {
        for (const char* name : {"Idle", "Clutch", "Open", "Parked"})
            if (animator->GetCurrentStateInfo().IsName(name)) return name;
        return "?";
    }
    Animator* animator = nullptr;
    engine::Transform* lever = nullptr;
};

TEST_F(AnimatorTest, ParametersMoveTheStateAsTheTransitionsSay) {
    struct Step {
        const char* what;
        std::function<void(Animator&)> act;
        int frames;
        const char* expected;
    };
    // The setters take a hash or a name; the steps use both forms.
    const int clutch = Animator::StringToHash("Clutch");
    const int throttle = Animator::StringToHash("Throttle");
    const int gear = Animator::StringToHash("Gear");
    // The steps run on one animator in this order, each starting from the state the one before
    // left. After the clutch trigger, five more frames make 0.25 s, still inside the 0.5 s clip,
    // and another six make 0.55 s, past its exit time. When the throttle goes off, the first of
    // the five frames starts the fade and the next four fill its 0.2 s, so the waiting trigger is
    // taken one frame later.
    const std::vector<Step> steps = {
        {"starts in the first state", [](Animator&) {}, 1, "Idle"},
        {"a trigger takes its transition", [&](Animator& a) { a.SetTrigger(clutch); }, 1, "Clutch"},
        {"the trigger was used up", [](Animator&) {}, 5, "Clutch"},
        {"exit time returns to idle", [](Animator&) {}, 6, "Idle"},
        {"a flag alone is not enough", [&](Animator& a) { a.SetBool(throttle, true); }, 3, "Idle"},
        {"flag and integer together", [&](Animator& a) { a.SetInteger(gear, 2); }, 1, "Open"},
        {"a trigger the state has no use for waits", [&](Animator& a) { a.SetTrigger(clutch); }, 3, "Open"},
        {"flag off: back to idle after the fade", [&](Animator& a) { a.SetBool(throttle, false); }, 5, "Idle"},
        {"the waiting trigger is taken there", [](Animator&) {}, 1, "Clutch"},
        {"from any state on a float", [](Animator& a) { a.SetFloat("Speed", 0.1f); }, 1, "Parked"},
        {"but not into itself again and again", [](Animator&) {}, 10, "Parked"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*animator);
        engine::HeadlessDriver::RunFrames(s.frames, kFrame);
        EXPECT_EQ(State(), s.expected);
    }
    // Read as a bool, a trigger shows whether it is still set: both times it was raised, a
    // transition used it up. The integer was tested by a condition too, but keeps its value.
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Clutch")));
    EXPECT_EQ(animator->GetInteger(gear), 2);
}

TEST_F(AnimatorTest, ClipsWriteTheLocalTransformsOfTheObjectsTheyName) {
    // The clutch clip moves the lever from 0 to 1 over 0.5 s.
    animator->Play("Clutch");
    struct Sample {
        int frames;  // more frames of 0.05 s
        float leverX;
    };
    // The frames add up over the rows: 2, 6 and 9 frames are 0.1, 0.3 and 0.45 s, which over 0.5 s
    // give 0.2, 0.6 and 0.9. As the lever runs from 0 to 1, its x equals the normalized time. The
    // last sample stays short of 1, where the state would leave for Idle.
    for (const Sample& s : std::vector<Sample>{{2, 0.2f}, {4, 0.6f}, {3, 0.9f}}) {
        engine::HeadlessDriver::RunFrames(s.frames, kFrame);
        EXPECT_NEAR(lever->localPosition().x, s.leverX, 1e-5f);
        EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, s.leverX, 1e-5f);
        EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 0.5f);
    }
}

TEST_F(AnimatorTest, AFadeBlendsTheTwoStates) {
    animator->SetBool("Throttle", true);
    animator->SetInteger("Gear", 3);
    engine::HeadlessDriver::Step(kFrame);
    ASSERT_EQ(State(), "Open");
    // Idle goes to Open without a fade, so the lever is fully at -1 in the same frame.
    EXPECT_FLOAT_EQ(lever->localPosition().x, -1.0f);
    animator->SetBool("Throttle", false);
    engine::HeadlessDriver::Step(kFrame);  // the 0.2 s fade begins
    EXPECT_TRUE(animator->IsInTransition());
    engine::HeadlessDriver::Step(kFrame);
    // One frame into the fade is 0.05 of 0.2 s, a weight of 0.25 for Idle: -1 * 0.75 + 0 * 0.25 =
    // -0.75.
    EXPECT_NEAR(lever->localPosition().x, -0.75f, 1e-4f);  // a quarter of the way to idle's 0
    engine::HeadlessDriver::RunFrames(3, kFrame);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(lever->localPosition().x, 0.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPose) {
    animator->Play("Clutch");
    engine::HeadlessDriver::RunFrames(3, kFrame);
    const Vector3 held = lever->localPosition();
    const float time = animator->GetCurrentStateInfo().normalizedTime;
    animator->SetEnabled(false);
    animator->SetTrigger("Clutch");
    // Twenty frames are a full second, twice the clip, so an animator still running would have
    // left Clutch by its exit time.
    engine::HeadlessDriver::RunFrames(20, kFrame);
    EXPECT_EQ(lever->localPosition(), held);
    EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, time);
    EXPECT_EQ(State(), "Clutch");
    // Switched on again it goes on from there.
    animator->SetEnabled(true);
    engine::HeadlessDriver::Step(kFrame);
    // A single frame adds 0.05 / 0.5 = 0.1 to the normalized time; the second spent switched off
    // is not made up for.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, time + kFrame / 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownParametersAreRefusedWithOneWarningEach) {
    int warnings = 0;
    engine::Log::echoToStderr = false;
    engine::Log::Subscribe([&](const std::string&, const std::string&, engine::LogType type) {
        warnings += type == engine::LogType::Warning ? 1 : 0;
    });
    for (int i = 0; i < 3; ++i) {
        animator->SetBool("Horn", true);
        animator->SetFloat("Throttle", 1.0f);  // a bool, not a float
    }
    // Six refused calls give two warnings, one for the unknown name and one for the wrong type,
    // not one for each call.
    EXPECT_EQ(warnings, 2);
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Horn")));
    // The float call was refused as a whole and did not turn the flag on.
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Throttle")));
    // Equal text gives an equal hash wherever the characters are stored, and case counts.
    EXPECT_EQ(Animator::StringToHash("Throttle"), Animator::StringToHash(std::string("Throt") + "tle"));
    EXPECT_NE(Animator::StringToHash("Throttle"), Animator::StringToHash("throttle"));
}

TEST_F(AnimatorTest, ClipSamplingInterpolatesAndHolds) {
    // The keys are unevenly spaced, so the fraction must come from the span between the two
    // neighbours: at 2 s it is (2 - 1) / (3 - 1) = 0.5, and y is 2. Times before the first key or
    // after the last hold that key's value.
    const std::vector<AnimationClip::VectorKey> keys = {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}, {3.0f, {2, 4, 0}}};
    struct Case {
        float time;
        Vector3 expected;
    };
    for (const Case& c : std::vector<Case>{{-1, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 2, 0}},
                                           {9, {2, 4, 0}}}) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(AnimationClip::Sample(keys, c.time), c.expected);
    }
    const std::vector<AnimationClip::RotationKey> turn = {{0, Quaternion::Identity()},
                                                           {1, Quaternion::AngleAxis(90, Vector3::Up())}};
    // Halfway through a quarter turn is 45 degrees. The angle between the rotations is compared,
    // since their components may differ by rounding.
    EXPECT_LT(Quaternion::Angle(AnimationClip::Sample(turn, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())), 0.01f);
}

}  // namespace
