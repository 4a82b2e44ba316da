/*
 * Checks single tweens: time scale, delay, loops, callbacks, relative moves, integer values, and
 * what happens when a target is destroyed. Tweens are made through Tweens and advanced by Frames,
 * 0.1 s a frame unless a step is given. Getters, setters and callbacks capture locals by
 * reference, so a tween must end or be killed before those locals go. TweenManager's active count
 * shows whether finished tweens have been dropped.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

class TweenTest : public testsupport::UiFixture {};

TEST_F(TweenTest, GameTimeTweensFollowTheTimeScaleAndRealTimeOnesDoNot) {
    const struct Case {
        float timeScale;
        bool ignoreTimeScale;
        float afterHalfSecond;
    } cases[] = {{1, false, 5}, {1, true, 5}, {0, false, 0}, {0, true, 5}, {0.5f, false, 2.5f}, {0.5f, true, 5}};
    // Half a second of a 1 s tween to 10 gives 5. At time scale 0.5 only 0.25 s of game time
    // passes, which gives 2.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.timeScale) + (c.ignoreTimeScale ? " ignoring" : ""));
        engine::Time::timeScale = c.timeScale;
        float value = 0.0f;
        auto t = Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f);
        t->SetEase(Ease::Linear).SetIgnoreTimeScale(c.ignoreTimeScale);
        Frames(5);
        EXPECT_NEAR(value, c.afterHalfSecond, 1e-3f);
        // An unfinished tween would go on writing to this pass's value after it has gone out of
        // scope.
        t->Kill();
    }
}

TEST_F(TweenTest, DelayLoopsAndCallbacks) {
    float value = 0.0f;
    std::vector<std::string> calls;
    auto t = Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f);
    t->SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(3, LoopType::Yoyo);
    t->OnStart([&] { calls.push_back("start"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    value = 2.0f;  // changed during the delay: the tween starts from here
    // The 0.5 s delay comes off first, so frame 10 is half way through the first loop, 2 + 8 * 0.5
    // = 6. Frame 30 is 2.5 s into the loops, half way up the third. Three yoyo loops end on the
    // far value, and the last frame reports step, complete and kill in that order, once.
    const struct Probe {
        int frames;  // of 0.1 s, counted from the start
        float value;
        std::vector<std::string> calls;
    } probes[] = {
        {4, 2.0f, {}},
        {10, 2.0f + 8.0f * 0.5f, {"start"}},
        {15, 10.0f, {"start", "step"}},
        {20, 6.0f, {"start", "step"}},      // back down, half way
        {30, 6.0f, {"start", "step", "step"}},
        {35, 10.0f, {"start", "step", "step", "step", "complete", "kill"}},
        {40, 10.0f, {"start", "step", "step", "step", "complete", "kill"}},
    };
    int done = 0;
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.frames);
        Frames(p.frames - done);
        done = p.frames;
        EXPECT_NEAR(value, p.value, 1e-3f);
        EXPECT_EQ(calls, p.calls);
    }
    // The handle can still be asked after the tween has ended and left the manager.
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndKillByTargetStopsOnlyThatTarget) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* a = Box("A", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    engine::RectTransform* b = Box("B", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The returned handles are not kept; the manager keeps the tweens running.
    Tweens::AnchorPosX(a, 100, 1)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    Tweens::Scale(a, 2.0f, 1)->SetEase(Ease::Linear);
    Tweens::AnchorPosY(b, 100, 1)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(105);  // 10.5 s
    // At 10.5 s the restarting loop is half way again, at 50. The yoyo loop is in its eleventh
    // pass, number 10 from zero, which runs forwards and is also at 50.
    EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-2f);
    EXPECT_NEAR(b->anchoredPosition().y, 50, 1e-2f);
    // Kill returns how many tweens it stopped. Only the endless move is left on a, because the 1 s
    // scale tween finished and was dropped.
    EXPECT_EQ(Tweens::Kill(a), 1);  // the scale tween is done already
    Frames(2);
    EXPECT_NEAR(a->anchoredPosition().x, 50, 1e-2f);
    EXPECT_NEAR(b->anchoredPosition().y, 70, 1e-2f);  // loop 10 runs forwards
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 1);
}

TEST_F(TweenTest, RelativeMovesStartFromWhereTheElementIsWhenTheyStart) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* r = Box("Item", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    r->SetAnchoredPositionX(-300);
    // With SetRelative the 300 is a distance: from -300 the move ends at 0.
    Tweens::AnchorPosX(r, 300, 0.4f)->SetRelative().SetEase(Ease::OutBack);
    Frames(2);
    // Out-back overshoots the target on the way.
    float peak = -1e9f;
    // The steps shrink to 0.05 s to catch the overshoot, which peaks at about 10% of the distance.
    // At 0.25 s of 0.4 the element is near 29, and six steps carry it past the end.
    for (int i = 0; i < 6; ++i) {
        Frames(1, 0.05f);
        peak = std::max(peak, r->anchoredPosition().x);
    }
    EXPECT_GT(peak, 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(r->anchoredPosition().x, 0.0f);
}

TEST_F(TweenTest, IntegerTweenCountsInWholeStepsToTheExactEnd) {
    int shown = 1200;
    std::vector<int> seen;
    auto t = Tweens::To([&] { return shown; }, [&](const int& v) { shown = v; }, 5400, 0.4f);
    t->OnUpdate([&] { seen.push_back(shown); });
    Frames(10, 1.0f / 60.0f);
    // An empty list counts as sorted, so the next check would pass even if no update had run.
    ASSERT_FALSE(seen.empty());
    // Equal neighbours are allowed: the count may stand still for a frame but must not go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    Frames(30, 1.0f / 60.0f);
    EXPECT_EQ(shown, 5400);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* r = Box("Item", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* group = r->gameObject()->AddComponent<engine::CanvasGroup>();
    bool completed = false, killed = false;
    auto move = Tweens::AnchorPosY(r, 500, 1);
    move->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    auto fade = Tweens::Fade(group, 0.0f, 1);
    bool sequenceEnded = false;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(r, 3.0f, 0.5f)).AppendCallback([&] { sequenceEnded = true; });
    Frames(3);
    // Three tweens depend on this object: the move, the fade on its group, and the scale inside
    // the sequence.
    engine::Object::Destroy(r->gameObject());
    Frames(10);  // ASan would report any write into the destroyed objects
    EXPECT_FALSE(completed);
    // A tween that loses its target is killed and not completed, so clean-up belongs in OnKill.
    EXPECT_TRUE(killed);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(fade->IsActive());
    // The sequence's clock runs on without its tween, so the callback at 0.5 s still fires.
    EXPECT_TRUE(sequenceEnded);
}

TEST_F(TweenTest, PauseRestartCompleteAndKill) {
    float v = 0.0f;
    bool completed = false;
    auto t = Tweens::To([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f);
    t->SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { completed = true; });
    Frames(3);
    t->Pause();
    Frames(3);
    EXPECT_NEAR(v, 0.3f, 1e-4f);
    // Play goes on from the paused 0.3, so two more frames give 0.5.
    t->Play();
    Frames(2);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    t->Restart();
    EXPECT_FLOAT_EQ(v, 0.0f);
    Frames(1);
    EXPECT_NEAR(v, 0.1f, 1e-4f);
    // Complete jumps to the end value and runs the callback at once, without a frame.
    t->Complete();
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(t->IsActive());  // no auto-kill: it can be restarted
    t->Restart();
    Frames(2);
    // Passing true moves the value to its end before the kill; without it, v would stay at about
    // 0.2.
    t->Kill(true);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FALSE(t->IsActive());
    // A killed tween cannot be revived: Restart does nothing, and v stays at 1.
    t->Restart();
    Frames(2);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenTest, TweensMadeByACallbackRunFromTheNextFrame) {
    float a = 0.0f, b = 0.0f;
    // The first tween lasts exactly one frame, so its callback adds the second while that frame is
    // being processed.
    Tweens::To([&] { return a; }, [&](const float& x) { a = x; }, 1.0f, 0.1f)->SetEase(Ease::Linear).OnComplete([&] {
        Tweens::To([&] { return b; }, [&](const float& x) { b = x; }, 1.0f, 0.2f)->SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // Advanced in the frame that made it, b would be 0.5 already here and 1 after the next frame.
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

}  // namespace
