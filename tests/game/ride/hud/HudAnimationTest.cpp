// Timing of the display's animations: the countdown with its sounds, the elements' intro, the
// objective banner and the pop-ups, at time scale 1 and while the game is paused.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/HudLayout.h"
#include "game/ride/hud/CountDownAnimation.h"
#include "game/ride/hud/InGameUIAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/hud/MainObjectiveAnimation.h"
#include "game/ride/hud/PopUpAnimation.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"
#include "tests/support/RideFixture.h"

namespace game {
namespace {

class HudAnimationTest : public testsupport::RideFixture {
protected:
    void SetUp() override {
        RideFixture::SetUp();
        hud = RideHudBuilder::Build();
        Step();  // the first frame: the intro's elements are pushed out
    }
    // Seconds of frames of 0.02 s.
    void Play(float seconds) { Step(static_cast<int>(seconds / 0.02f + 0.5f)); }
    // Whether the countdown source is playing this text's sound.
    bool Sounding(std::size_t text) const {
        const engine::AudioSource* source = SoundController::GetInstance()->readySetGoSource.Get();
        const auto& clip = hud.countdown->readySetGoClips[text];
        return std::any_of(source->oneShots().begin(), source->oneShots().end(),
                           [&clip](const engine::AudioSource::OneShot& s) { return s.clip == clip; });
    }
    float Alpha(std::size_t text) const { return hud.countdown->countDownTextCG[text]->alpha; }

    RideHud hud;
};

TEST_F(HudAnimationTest, EachCountdownTextComesInWithItsSoundAndTheCountdownTakesFourPointTwoSeconds) {
    ASSERT_EQ(hud.countdown->countDownTextCG.size(), 3u);
    hud.countdown->StartCountdown();
    Play(0.1f);
    EXPECT_TRUE(Sounding(0));
    EXPECT_GT(Alpha(0), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
    Play(0.36f);  // 0.46 s
    EXPECT_NEAR(Alpha(0), 1.0f, 1e-3f);
    EXPECT_NEAR(hud.countdown->countDownTextRect[0]->localScale().x, 1.0f, 1e-3f);
    Play(0.9f);  // 1.36 s: the first text holds, the second has not started
    EXPECT_FALSE(Sounding(1));
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
    Play(0.1f);  // 1.46 s: the second grows with its sound while the first fades and grows out
    EXPECT_TRUE(Sounding(1));
    EXPECT_GT(Alpha(1), 0.0f);
    EXPECT_LT(Alpha(0), 1.0f);
    EXPECT_GT(hud.countdown->countDownTextRect[0]->localScale().x, 1.0f);
    Play(1.4f);  // 2.86 s
    EXPECT_TRUE(Sounding(2));
    Play(1.4f);  // 4.26 s: over, the last text gone
    EXPECT_EQ(hud.countdown->RunningRoutineCount(), 0);
    Play(0.4f);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(Alpha(i), 0.0f, 1e-3f);
}

TEST_F(HudAnimationTest, NothingOfTheCountdownMovesWhileThePauseHoldsTime) {
    hud.countdown->StartCountdown();
    Play(0.2f);
    const float alpha = Alpha(0);
    Utility::PauseGame(true);
    Play(3.0f);
    EXPECT_FLOAT_EQ(Alpha(0), alpha);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
    Utility::ResumeGame();
    Play(1.3f);  // 1.5 s of game time
    EXPECT_GT(Alpha(1), 0.0f);
}

TEST_F(HudAnimationTest, TheElementsWaitOutOfPlaceUntilTheIntroBringsThemInOneAfterAnother) {
    InGameUIAnimation& intro = *hud.intro;
    const engine::Vector2 scoreHome = HudLayout::kScore.position;
    const engine::Vector2 pauseHome = HudLayout::kPauseButton.position;
    EXPECT_FLOAT_EQ(intro.scoreImageRect->anchoredPosition().y, scoreHome.y + 300.0f);
    EXPECT_FLOAT_EQ(intro.pauseButtonRect->anchoredPosition().x, pauseHome.x - 300.0f);
    EXPECT_FLOAT_EQ(intro.scoreImageCG->alpha, 0.0f);
    Play(3.0f);  // nothing comes in by itself
    EXPECT_FLOAT_EQ(intro.scoreImageCG->alpha, 0.0f);

    hud.manager->StartRoutine(intro.PlayHudIntro());
    Play(0.2f);
    EXPECT_GT(intro.scoreImageCG->alpha, 0.0f);
    EXPECT_FLOAT_EQ(intro.pauseButtonCG->alpha, 0.0f);  // last in line
    Play(0.5f);  // 0.7 s: everything is in
    EXPECT_NEAR(intro.scoreImageRect->anchoredPosition().y, scoreHome.y, 1e-2f);
    EXPECT_NEAR(intro.pauseButtonRect->anchoredPosition().x, pauseHome.x, 1e-2f);
    EXPECT_NEAR(intro.speedoMeterCG2->alpha, 1.0f, 1e-3f);
    for (const auto& target : intro.targetsCG) EXPECT_NEAR(target->alpha, 1.0f, 1e-3f);
}

TEST_F(HudAnimationTest, TheObjectiveBannerSlidesInHoldsAndLeavesAndStartsOverWhenShownAgain) {
    engine::Object* banner = hud.manager->mainObjective.Get();
    MainObjectiveAnimation& slide = *hud.banner;
    banner->SetActive(true);
    EXPECT_FLOAT_EQ(slide.rect->anchoredPosition().x, -1400.0f);
    EXPECT_FLOAT_EQ(slide.cg->alpha, 0.0f);
    Play(0.5f);
    EXPECT_NEAR(slide.rect->anchoredPosition().x, 0.0f, 1e-2f);
    Utility::PauseGame(true);
    Play(5.0f);
    EXPECT_TRUE(banner->activeSelf());
    Utility::ResumeGame();
    Play(2.8f);  // 3.3 s of game time: still holding (in 0.4 s, hold 3 s)
    EXPECT_NEAR(slide.rect->anchoredPosition().x, 0.0f, 1e-2f);
    Play(0.6f);  // 3.9 s: gone to the right and hidden
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_NEAR(slide.rect->anchoredPosition().x, 1400.0f, 1e-2f);

    banner->SetActive(true);
    EXPECT_FLOAT_EQ(slide.rect->anchoredPosition().x, -1400.0f);
    Play(1.0f);
    banner->SetActive(false);
    banner->SetActive(true);  // shown again half-way: from the left once more
    EXPECT_FLOAT_EQ(slide.rect->anchoredPosition().x, -1400.0f);
}

TEST_F(HudAnimationTest, APopUpFadesInHoldsAndFreesItselfAfterOnePointEightSeconds) {
    PopUpAnimation& popUp = *hud.manager->popUpAnimation[0];
    popUp.ShowPopUp("+2s", true);
    EXPECT_FLOAT_EQ(popUp.popUpsRect->localScale().x, 0.0f);
    Play(0.42f);
    EXPECT_NEAR(popUp.popUpsCG->alpha, 1.0f, 1e-3f);
    EXPECT_NEAR(popUp.popUpsRect->localScale().x, 1.0f, 1e-3f);
    // The arrows grow from 0.2 s for 0.3 s.
    EXPECT_GT(popUp.arrows->localScale().x, 0.0f);
    EXPECT_LT(popUp.arrows->localScale().x, 1.0f);
    Play(1.2f);  // 1.62 s: fading out
    EXPECT_TRUE(popUp.gameObject()->activeSelf());
    EXPECT_LT(popUp.popUpsCG->alpha, 1.0f);
    Play(0.24f);  // 1.86 s
    EXPECT_FALSE(popUp.gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
