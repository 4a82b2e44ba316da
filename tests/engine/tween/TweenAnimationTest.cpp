/*
 * Checks the animation component that builds a tween from its own fields and plays it on its
 * object. The fixture makes one box with a canvas group, and Fade adds a component that takes the
 * group's alpha from 1 to 0 in a straight line. The cases then drive it by frames, by hiding and
 * showing the object, and through a sequence.
 */
#include "engine/tween/TweenAnimation.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenAnimation;

class TweenAnimationTest : public testsupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        rect = Box("Badge", MakeCanvas()->transform(), {0.5f, 0.5f}, {0, 0}, {50, 50});
        group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
    }
    // The fields are filled in after AddComponent, which works because autoplay starts on the
    // first frame and not when the component is added.
    TweenAnimation* Fade(bool autoPlay) {
        auto* a = rect->gameObject()->AddComponent<TweenAnimation>();
        a->kind = TweenAnimation::Kind::Fade;
        a->endAlpha = 0.0f;
        a->duration = 1.0f;
        a->ease = Ease::Linear;
        a->autoPlay = autoPlay;
        return a;
    }
    engine::RectTransform* rect = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(TweenAnimationTest, AutoPlayStartsOnTheFirstFrameAndOffBuildsNothing) {
    TweenAnimation* a = Fade(true);
    Frames(6);
    // The tolerance allows for one frame of 0.1 s, so the result may be 0.4 or 0.5 depending on
    // whether the starting frame counts.
    EXPECT_NEAR(group->alpha, 0.5f, 0.11f);
    auto* off = rect->gameObject()->AddComponent<TweenAnimation>();
    off->kind = TweenAnimation::Kind::Scale;
    off->endValue = {3, 3, 3};
    off->isActive = false;
    Frames(20);
    EXPECT_EQ(off->tween(), nullptr);
    EXPECT_EQ(rect->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // The finished tween can still be reached through its component, but is no longer active.
    EXPECT_FALSE(a->tween()->IsActive());
}

TEST_F(TweenAnimationTest, PausedUntilPlayedPausedWhenHiddenAndRestartedWhenShown) {
    TweenAnimation* a = Fade(false);
    a->onDisable = TweenAnimation::DisableAction::Pause;
    a->onEnable = TweenAnimation::EnableAction::Restart;
    Frames(3);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    a->Play();
    Frames(3);
    EXPECT_NEAR(group->alpha, 0.7f, 1e-4f);
    rect->gameObject()->SetActive(false);
    Frames(3);
    EXPECT_NEAR(group->alpha, 0.7f, 1e-4f);
    rect->gameObject()->SetActive(true);
    // The restart happens inside SetActive, before another frame runs.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Frames(2);
    EXPECT_NEAR(group->alpha, 0.8f, 1e-4f);
}

// A looping highlight repeated with a pause between runs, built from the scene's animation.
TEST_F(TweenAnimationTest, SceneTweenRepeatedWithAnIntervalInASequence) {
    TweenAnimation* a = Fade(false);
    a->autoKill = false;
    a->loops = 2;
    a->loopType = LoopType::Yoyo;
    a->duration = 0.5f;
    Frames(1);
    auto seq = engine::Tweens::NewSequence();
    // One pass is 0.5 s down, 0.5 s back and a 1 s pause. Frame 3 gives 1 - 0.3 / 0.5 = 0.4, frame
    // 8 is on the way back at 0.6, and frame 23 is 0.3 s into the second pass, so 0.4 again.
    seq->Append(a->CreateTween()).AppendInterval(1.0f).SetLoops(-1);
    const struct Probe {
        int frames;
        float alpha;
    } probes[] = {{3, 0.4f}, {8, 0.6f}, {12, 1.0f}, {23, 0.4f}};
    int done = 0;
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.frames);
        Frames(p.frames - done);
        done = p.frames;
        EXPECT_NEAR(group->alpha, p.alpha, 1e-3f);
    }
    // Destroying the object stops it all without touching the group.
    engine::Object::Destroy(rect->gameObject());
    Frames(5);
    // Losing the target does not end the sequence itself, which loops without end and stays active
    // until killed.
    EXPECT_TRUE(seq->IsActive());
}

}  // namespace
