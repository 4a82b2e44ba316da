// The menus' smaller animations and the entrances' particular rules: the promotion button left
// out while the promotion is off, the level list's window of cards, the daily slots that are
// skipped, the settings rows that come in while the game is paused, the press effect, the object
// that hides itself, the controls' blocker, the repeated tweens and the transition overlay.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ButtonAnimation.h"
#include "game/menus/animation/ControllerAnimation.h"
#include "game/menus/animation/DailyRewardsAnimation.h"
#include "game/menus/animation/DelayedEnableTweenLoops.h"
#include "game/menus/animation/DisableSelf.h"
#include "game/menus/animation/GarageAnimation.h"
#include "game/menus/animation/LevelSelectionAnimation.h"
#include "game/menus/animation/MenuAnimation.h"
#include "game/menus/animation/ResetScrollPosition.h"
#include "game/menus/animation/SettingsSlotAnimation.h"
#include "game/menus/animation/TweenLoopInterval.h"
#include "game/menus/animation/Tween_Transition.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

using engine::CanvasGroup;
using engine::Object;
using engine::RectTransform;

class MenuAnimationPartsTest : public testsupport::GameFixture {
protected:
    static RectTransform* Rect(Object* parent, const char* name, engine::Vector2 at = {}) {
        RectTransform* rect = RectTransform::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        rect->SetAnchoredPosition(at);
        return rect;
    }
    static CanvasGroup* Group(RectTransform* rect) { return rect->gameObject()->AddComponent<CanvasGroup>(); }
    // Runs whole steps until the time is covered. The 1e-4 keeps float rounding from adding one:
    // 0.04 at 0.01 gives four steps, while a time that is no multiple of the step is rounded up.
    static void Play(float seconds, float step = 0.01f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) engine::HeadlessDriver::Step(step);
    }
};

TEST_F(MenuAnimationPartsTest, WithThePromotionOffItsButtonIsLeftAloneAndTheRateUsButtonFollowsThePlayButton) {
    for (const bool promotion : {false, true}) {
        SCOPED_TRACE(promotion);
        // The flag is static and has to be set before ShowHomeMenu, whose result depends on it.
        AdAndAnalyticsManager::state_CrossPromoShow = promotion;
        Object* home = Object::Create("Home");
        auto* menu = home->AddComponent<MenuAnimation>();
        RectTransform* play = Rect(home, "Play", {500, 0});
        RectTransform* promo = Rect(home, "Promo", {500, 100});
        RectTransform* rate = Rect(home, "RateUs", {500, 200});
        menu->startButtonCG = Group(play);
        menu->startButtonRect = play;
        menu->crossPromoButtonCG = Group(promo);
        menu->crossPromoButtonRect = promo;
        menu->rateUsButtonCG = Group(rate);
        menu->rateUsButtonRect = rate;
        menu->ShowHomeMenu();
        // Read before any step, as the entrance puts its parts at their start at once. With the
        // promotion on, the button is clear and 700 to the right, 500 + 700 = 1200; with it off,
        // it keeps alpha 1 and x 500.
        EXPECT_EQ(menu->crossPromoButtonCG->alpha, promotion ? 0.0f : 1.0f);
        EXPECT_EQ(promo->anchoredPosition().x, promotion ? 1200.0f : 500.0f);
        // The rate-us button starts moving one step (0.05 s) after the play button, or two.
        Play(promotion ? 0.07f : 0.04f);
        // Still at its start, 500 to the right of its place. The next 0.03 s bring the total to
        // 0.07 s, or 0.10 s with the promotion, by when it must have moved.
        EXPECT_EQ(rate->anchoredPosition().x, 1000.0f);
        Play(0.03f);
        EXPECT_LT(rate->anchoredPosition().x, 1000.0f);
        Object::Destroy(home);
        Play(0.01f);
    }
}

TEST_F(MenuAnimationPartsTest, TheLevelListAnimatesSixCardsEachSideOfTheFurthestUnlockedLevel) {
    struct Row {
        int unlocked, cards, first, last;
    };
    // first is unlocked - 6 but not below 0, last is unlocked + 6 but not above the number of
    // cards, and last is one past the end: 10 gives cards 4 to 15, and 97 gives 91 to 99, as 103
    // is cut to 100. No cards give an empty window.
    const Row rows[] = {{0, 100, 0, 6}, {97, 100, 91, 100}, {10, 100, 4, 16}, {3, 4, 0, 4}, {0, 0, 0, 0}};
    for (const Row& row : rows) {
        // Window gives -1 for none of these rows, so a result left unwritten fails.
        int first = -1, last = -1;
        LevelSelectionAnimation::Window(row.unlocked, row.cards, first, last);
        EXPECT_EQ(first, row.first) << row.unlocked << " of " << row.cards;
        EXPECT_EQ(last, row.last) << row.unlocked << " of " << row.cards;
    }
}

TEST_F(MenuAnimationPartsTest, AnInactiveDailySlotIsSkippedWithoutAPause) {
    Object* panel = Object::Create("Daily");
    // Hidden while it is filled, because the entrance starts when the panel is shown and needs its
    // slots by then.
    panel->SetActive(false);
    auto* daily = panel->AddComponent<DailyRewardsAnimation>();
    std::vector<RectTransform*> slots;
    for (int i = 0; i < 3; ++i) {
        slots.push_back(Rect(panel, "Slot"));
        daily->slotList.push_back(Group(slots.back()));
    }
    slots[1]->gameObject()->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(slots[2]->localScale().x, 0.5f);
    // The third slot starts growing one step after the first, as the second would have.
    Play(0.04f);
    // The third slot begins after 0.04 s and before 0.07 s. A pause for the hidden slot as well
    // would make that two steps, more than 0.08 s, and the later check would fail.
    EXPECT_EQ(slots[2]->localScale().x, 0.5f);
    Play(0.03f);
    EXPECT_GT(slots[2]->localScale().x, 0.5f);
    Play(1.0f);
    EXPECT_NEAR(slots[2]->localScale().x, 1.0f, 1e-4f);
}

TEST_F(MenuAnimationPartsTest, TheSettingsRowsComeInWhileTheGameIsPausedAndOtherScreensWait) {
    Object* settings = Object::Create("Settings");
    settings->SetActive(false);
    auto* rows = settings->AddComponent<SettingsSlotAnimation>();
    RectTransform* row = Rect(settings, "Row");
    rows->slotList.push_back(Group(row));
    Object* garage = Object::Create("Garage");
    auto* garageScreen = garage->AddComponent<GarageAnimation>();
    RectTransform* bar = Rect(garage, "TopBar", {100, 0});
    garageScreen->topbarCG = Group(bar);
    garageScreen->topbarRect = bar;

    // Stopped before either screen starts, so that both entrances begin in a paused game.
    engine::Time::timeScale = 0.0f;
    settings->SetActive(true);
    garageScreen->ShowGarageScreen();
    Play(1.0f);
    EXPECT_NEAR(row->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rows->slotList[0]->alpha, 1.0f, 1e-4f);
    // The garage bar has taken its start place, 100 + 500 = 600, but its movement waits for scaled
    // time. Once the scale is back at 1, the same entrance runs on without a second call.
    EXPECT_EQ(bar->anchoredPosition().x, 600.0f);
    engine::Time::timeScale = 1.0f;
    Play(1.0f);
    EXPECT_NEAR(bar->anchoredPosition().x, 100.0f, 1e-3f);
}

TEST_F(MenuAnimationPartsTest, APressShrinksTheButtonThatGrowsBackInFivePhysicsSteps) {
    Object* button = Rect(nullptr, "Button")->gameObject();
    // A start size other than 1 shows that the press works relative to it: half of 2 is 1, and the
    // growth goes 1.15, 1.32, 1.52, 1.75, 2.01 and then to exactly 2.
    button->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* press = button->AddComponent<ButtonAnimation>();
    press->Go();
    EXPECT_FLOAT_EQ(button->transform().localScale().y, 1.0f);
    int steps = 0;
    // The limit of 20 ends the loop if the effect does not; the count below then fails.
    while (press->running() && steps < 20) {
        engine::HeadlessDriver::Step(engine::Time::fixedDeltaTime);
        ++steps;
    }
    // 0.5 × 1.15⁵ ≈ 1.006: the fifth step passes the start size, the sixth snaps to it.
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(button->transform().localScale().y, 2.0f);
}

TEST_F(MenuAnimationPartsTest, AnObjectThatHidesItselfDoesSoAfterTwoRealSecondsUnlessHiddenBefore) {
    Object* note = Object::Create("Note");
    note->SetActive(false);
    note->AddComponent<DisableSelf>();
    // With the scale at 0 only real time can run the wait out. The checks lie on both sides of two
    // seconds, at 1.9 and 2.1.
    engine::Time::timeScale = 0.0f;
    note->SetActive(true);
    Play(1.9f, 0.1f);
    EXPECT_TRUE(note->activeSelf());
    Play(0.2f, 0.1f);
    EXPECT_FALSE(note->activeSelf());
    // Hidden after a second and shown again: the two seconds start over.
    note->SetActive(true);
    Play(1.0f, 0.1f);
    note->SetActive(false);
    note->SetActive(true);
    // This makes 2.5 s since the showing before last but 1.5 s since the last one, so a wait left
    // over from the earlier showing would have hidden the note by now.
    Play(1.5f, 0.1f);
    EXPECT_TRUE(note->activeSelf());
}

TEST_F(MenuAnimationPartsTest, TheControlButtonsLetTouchesThroughHalfASecondAfterTheFirstArrives) {
    Object* blocker = Object::Create("Blocker");
    blocker->SetActive(false);
    Object* panel = Object::Create("Controls");
    panel->SetActive(false);
    auto* controls = panel->AddComponent<ControllerAnimation>();
    controls->blocker = blocker;
    for (int i = 0; i < 4; ++i) controls->buttonList.push_back(Rect(panel, "Option", {0, 50}));
    panel->SetActive(true);
    EXPECT_TRUE(blocker->activeSelf());
    // Even the last button is moved to its start at once, 50 - 600 = -550, before any step has
    // run.
    EXPECT_EQ(controls->buttonList[3]->anchoredPosition().y, -550.0f);
    Play(0.85f);
    // The blocker goes between 0.85 and 0.95 s; the buttons are given until 1.45 s to reach their
    // places.
    EXPECT_TRUE(blocker->activeSelf());
    Play(0.1f);
    EXPECT_FALSE(blocker->activeSelf());
    Play(0.5f);
    for (const auto& button : controls->buttonList) EXPECT_NEAR(button->anchoredPosition().y, 50.0f, 1e-3f);
}

TEST_F(MenuAnimationPartsTest, TheGarageTabsFoldOnlyWhileTheGarageIsUpAndResetAtOnce) {
    Object* garage = Object::Create("Garage");
    auto* screen = garage->AddComponent<GarageAnimation>();
    for (int i = 0; i < 3; ++i) {
        RectTransform* tab = Rect(garage, "Tab", {GarageAnimation::kTabShownX, 0});
        screen->tabButtonsCG.push_back(Group(tab));
        screen->tabButtonsRect.push_back(tab);
    }
    screen->HideGarageTabs();
    Play(1.0f);
    EXPECT_EQ(screen->tabButtonsRect[0]->anchoredPosition().x, GarageAnimation::kTabHiddenX);
    EXPECT_EQ(screen->tabButtonsCG[1]->alpha, 0.0f);
    // The last tab stays.
    EXPECT_EQ(screen->tabButtonsRect[2]->anchoredPosition().x, GarageAnimation::kTabShownX);
    screen->ResetGarageTabs();
    // Read with no step in between: the reset sets place and alpha directly instead of tweening
    // them.
    EXPECT_EQ(screen->tabButtonsRect[0]->anchoredPosition().x, GarageAnimation::kTabShownX);
    EXPECT_EQ(screen->tabButtonsCG[0]->alpha, 1.0f);
    garage->SetActive(false);
    // A call while the garage is hidden is dropped, not kept for later: a second after the garage
    // is shown, the tab is still in place.
    screen->HideGarageTabs();
    garage->SetActive(true);
    Play(1.0f);
    EXPECT_EQ(screen->tabButtonsRect[0]->anchoredPosition().x, GarageAnimation::kTabShownX);
}

TEST_F(MenuAnimationPartsTest, ARepeatedTweenWaitsItsIntervalStartsOverWhenShownAndStartsLateWhenDelayed) {
    Object* badge = Rect(nullptr, "Badge")->gameObject();
    auto* tween = badge->AddComponent<engine::TweenAnimation>();
    tween->kind = engine::TweenAnimation::Kind::Scale;
    tween->endValue = {2.0f, 2.0f, 1.0f};
    tween->duration = 0.5f;
    tween->ease = engine::Ease::Linear;
    auto* repeat = badge->AddComponent<TweenLoopInterval>();
    repeat->interval = 1.0f;
    auto* later = badge->AddComponent<DelayedEnableTweenLoops>();
    later->delay = 0.3f;
    later->component = repeat;
    later->loopingTween = tween;
    Play(0.4f);
    // Held back: 0.3 s + 0.2 s.
    EXPECT_EQ(badge->transform().localScale().x, 1.0f);
    Play(0.35f);
    // By now 0.75 s have passed, 0.25 s of them in the tween of 0.5 s, so the badge is part of the
    // way from 1 to 2.
    EXPECT_GT(badge->transform().localScale().x, 1.0f);
    EXPECT_TRUE(tween->isActive);
    ASSERT_NE(repeat->sequence(), nullptr);
    EXPECT_TRUE(repeat->sequence()->IsPlaying());
    badge->SetActive(false);
    EXPECT_FALSE(repeat->sequence()->IsPlaying());
    badge->SetActive(true);
    EXPECT_TRUE(repeat->sequence()->IsPlaying());
    // The sequence is playing before any step has run, and from 0 rather than from where hiding
    // stopped it.
    EXPECT_NEAR(repeat->sequence()->Elapsed(), 0.0f, 1e-4f);
}

TEST_F(MenuAnimationPartsTest, ResetScrollPositionPutsTheContentBackWhenShown) {
    RectTransform* content = Rect(nullptr, "Content", {10, 20});
    content->gameObject()->AddComponent<ResetScrollPosition>();
    // Moved after the component was added, which happened with the content at {10, 20}. Hiding and
    // showing, with no step between, must bring that place back.
    content->SetAnchoredPosition({-400, 20});
    content->gameObject()->SetActive(false);
    content->gameObject()->SetActive(true);
    EXPECT_EQ(content->anchoredPosition(), (engine::Vector2{10, 20}));
}

TEST_F(MenuAnimationPartsTest, TheTransitionFlaresStartOverWhenShownAndTheOpeningFreezesWithTime) {
    Object* overlay = Object::Create("Transition");
    overlay->SetActive(false);
    auto* transition = overlay->AddComponent<Tween_Transition>();
    RectTransform* flare = Rect(overlay, "Flare");
    RectTransform* left = Rect(overlay, "BlackLeft", {-400, 0});
    RectTransform* title = Rect(overlay, "Title");
    transition->flaresTop.push_back(flare);
    transition->Black_Left = left;
    transition->TitleImage = title;
    overlay->SetActive(true);
    // Both start values are set on showing, before any step; pivot and scale then each run from -1
    // to 0 within 2.5 s.
    EXPECT_EQ(flare->pivot(), (engine::Vector2{-1.0f, 0.5f}));
    EXPECT_EQ(flare->localScale().x, -1.0f);
    Play(2.5f, 0.05f);
    EXPECT_NEAR(flare->pivot().x, 0.0f, 1e-4f);
    EXPECT_NEAR(flare->localScale().x, 0.0f, 1e-4f);
    overlay->SetActive(false);
    overlay->SetActive(true);
    // The flare had finished at 0, so only a fresh start can give -1 again.
    EXPECT_EQ(flare->pivot().x, -1.0f);
    EXPECT_EQ(flare->localScale().x, -1.0f);

    engine::Time::timeScale = 0.0f;
    // Called directly with time stopped, so the left part stays at -400 and the title at full
    // size. With the scale back at 1, the same call's tweens carry the left part 800 further, to
    // -1200, and shrink the title to 0.
    transition->Tweening();
    Play(1.0f, 0.05f);
    EXPECT_EQ(left->localPosition().x, -400.0f);
    EXPECT_EQ(title->localScale().x, 1.0f);
    engine::Time::timeScale = 1.0f;
    Play(1.0f, 0.05f);
    EXPECT_NEAR(left->localPosition().x, -1200.0f, 1e-3f);
    EXPECT_NEAR(title->localScale().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game
