// Clips made in code with events at their times: each passed time calls its handler once, in
// long frames, in loops and on real time while the game is paused; and the state's length as
// a closing popup reads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/MessageTarget.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Object;

// Writes down every call it takes, with the state's time at that moment.
class Listener : public engine::Component, public engine::MessageTarget {
public:
    std::vector<std::string> calls;
    bool OnMessage(std::string_view name) override {
        calls.emplace_back(name);
        return true;
    }
};

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, std::vector<AnimationClip::Event> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->curves.push_back({"", {}, {}, {{0, {1, 1, 1}}, {length, {0.5f, 0.5f, 1}}}});
    clip->events = std::move(events);
    return clip;
}

// A popup: it opens (0.5 s), stays open (a loop of 2 s), and closes (0.8 s) on its trigger.
std::shared_ptr<AnimatorController> PopupController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Close", AnimatorParameterType::Trigger}};
    engine::AnimatorState opening{"Opening", Clip("opening", 0.5f, false, {{0.0f, "OnOpenStart"}, {0.5f, "OnOpened"}}), 1,
                                  1, {}};
    engine::AnimatorState open{"Open", Clip("open", 2.0f, true, {{1.0f, "OnPulse"}}), 1, 1, {}};
    engine::AnimatorState closing{"Closing", Clip("closing", 0.8f, false, {{0.3f, "OnFade"}, {0.8f, "OnClosed"}}), 1, 1,
                                  {}};
    opening.transitions = {{"Open", {}, true, 1.0f}};
    open.transitions = {{"Closing", {{AnimatorCondition::Mode::If, "Close"}}}};
    c->states = {opening, open, closing};
    return c;
}

class AnimatorEventsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Object* popup = Object::Create("Popup");
        listener = popup->AddComponent<Listener>();
        animator = popup->AddComponent<Animator>();
        animator->SetController(PopupController());
    }
    static void Frame(float dt) { engine::Engine::Frame(dt); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& c : listener->calls) n += c == name ? 1 : 0;
        return n;
    }
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorEventsTest, EachEventIsCalledOnceWhenItsTimeIsPassed) {
    Frame(0.1f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnOpenStart"})) << "an event at the start, on the first frame";
    for (int i = 0; i < 3; ++i) Frame(0.1f);
    EXPECT_EQ(Count("OnOpened"), 0) << "0.4 s in";
    Frame(0.1f);
    EXPECT_EQ(Count("OnOpened"), 1) << "its time, 0.5 s, reached";
    for (int i = 0; i < 30; ++i) Frame(0.1f);
    EXPECT_EQ(Count("OnOpenStart"), 1);
    EXPECT_EQ(Count("OnOpened"), 1) << "once, though the state stayed until its exit";
    // In the looping state the pulse comes once a loop: at 1 s of every 2 s.
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Open"));
    const int pulses = Count("OnPulse");
    for (int i = 0; i < 40; ++i) Frame(0.1f);
    EXPECT_EQ(Count("OnPulse"), pulses + 2);
}

TEST_F(AnimatorEventsTest, OneLongFrameCallsEveryEventItSkipsOverOnceAndInTheirOrder) {
    animator->Play("Open");
    Frame(0.01f);
    animator->SetTrigger("Close");
    Frame(0.01f);
    ASSERT_TRUE(animator->GetCurrentStateInfo().IsName("Closing"));
    listener->calls.clear();
    // The longest frame the clock gives (a third of a second) skips over 0.3 s without landing
    // on it: the event is called all the same, and not again after.
    Frame(0.333f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnFade"}));
    Frame(1.0f);  // capped to a third of a second
    Frame(1.0f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnFade", "OnClosed"}));
    Frame(1.0f);
    EXPECT_EQ(listener->calls.size(), 2u);
    // Both in one frame (the state at three times the speed): each once, in their order.
    animator->Play("Closing");
    animator->speed = 3.0f;
    listener->calls.clear();
    Frame(0.333f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnFade", "OnClosed"}));

    // A looping state whose loops a single frame runs past: each pass calls it.
    animator->Play("Open", 0.25f);  // 0.5 s in
    listener->calls.clear();
    animator->speed = 10.0f;        // 3.33 s of the state in one frame: 1, 3 (loops 0 and 1)
    Frame(0.333f);
    EXPECT_EQ(Count("OnPulse"), 2);
}

TEST_F(AnimatorEventsTest, UnscaledItPlaysAndCallsItsEventsAtTimeScaleZero) {
    engine::Time::timeScale = 0.0f;
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_TRUE(listener->calls.empty()) << "on game time it stands still";
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnOpenStart", "OnOpened"}));
    animator->SetTrigger("Close");
    for (int i = 0; i < 20; ++i) Frame(0.1f);
    EXPECT_EQ(Count("OnFade"), 1);
    EXPECT_EQ(Count("OnClosed"), 1);
}

TEST_F(AnimatorEventsTest, TheStateLengthReadRightAfterATriggerIsThatOfTheStatePlayingThen) {
    animator->Play("Open");
    Frame(0.1f);
    const Animator::StateInfo open = animator->GetCurrentStateInfo();
    EXPECT_TRUE(open.IsName("Open"));
    EXPECT_FLOAT_EQ(open.length, 2.0f);
    EXPECT_NEAR(open.normalizedTime, 0.05f, 1e-5f);
    // The popup's close: the trigger, then at once the length of what plays.
    animator->SetTrigger("Close");
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Open"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 2.0f);
    // The animation phase of that frame takes the transition.
    Frame(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Closing"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 0.8f);
}

}  // namespace
