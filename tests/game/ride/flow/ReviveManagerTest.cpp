// The revive offer: its countdown into the results, paying for a revive, the rewarded revive, and
// answers that come after the offer closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/flow/ReviveManager.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "tests/game/ride/flow/RideFlowFixture.h"

namespace {

using game::AdAndAnalyticsManager;
using game::AdTransition;
using game::Mode;
using game::PlayerProgress;
using game::RaceState;
using game::RideSettings;

// The helpers bring a ride up to an open revive offer; the tests then answer it by calling the
// manager's handlers directly. Tests that loop over rows start each row with FreshGame. Unless a
// test sets another price, a revive costs 1000 cash.
class ReviveManagerTest : public testsupport::RideFlowFixture {
protected:
    // Rides in this mode until the end with this much time left, and waits for the offer to open.
    void OpenOffer(Mode mode, float timeLeft = 30.0f) {
        // The mode is set before StartRiding so that the whole ride runs in it. timeLeft has to
        // wait until afterwards, because Rules() finds its component only once the scene has been
        // built.
        RideSettings::mode = mode;
        AdAndAnalyticsManager::state_AutoRevive = false;
        StartRiding();
        Rules()->timeLeft = timeLeft;
        EndAndWaitForTheOffer();
    }
    // Ends the ride and waits until the offer has opened (the game-over wait, then 1 s).
    void EndAndWaitForTheOffer() {
        const Mode mode = RideSettings::mode;
        // The game-over wait is 6 s in endless, nothing in a time trial whose clock is at 0.1 s or
        // less, and 4 s otherwise. An endless offer is thus awaited for 7.05 s, a timed-out time
        // trial's for 1.05 s.
        const float wait = mode == Mode::Endless ? 6.0f : (mode == Mode::TimeTrial && Rules()->timeLeft <= 0.1f ? 0.0f : 4.0f);
        Flow()->EndRide();
        // The extra 0.05 s carries the wait just past the opening, so a 5 s countdown has about
        // 4.95 s left when this returns. A failed ASSERT below leaves only this helper; the
        // calling test goes on.
        Seconds(wait + 1.05f);
        ASSERT_TRUE(OfferShown());
        ASSERT_TRUE(Revive()->IsOfferOpen());
    }

    // What a revive would change.
    struct State {
        int cash, revivesBought, revivesUsed;
        float timeLeft;
        RaceState race;
        bool resultsShown, offerShown, gameOverAvailable;
        bool operator==(const State&) const = default;
    };
    State Now() const {
        return {PlayerProgress::cash, PlayerProgress::revivesBought, RideSettings::revivesUsed, Rules()->timeLeft,
                RideSettings::raceState, ResultsShown(), OfferShown(), Flow()->isGameOverAvailable};
    }
    static int FailInterstitialAsks() { return AdAndAnalyticsManager::TransitionPasses(AdTransition::GameFailTo); }
};

TEST_F(ReviveManagerTest, TheOfferTimesOutIntoTheResultsOnce) {
    OpenOffer(Mode::Endless);
    // With the 0.05 s already gone, this stops near 4.95 s, just short of the end; the 0.2 s below
    // carries the countdown to about 5.15 s.
    Seconds(4.9f);
    EXPECT_TRUE(OfferShown());
    EXPECT_FALSE(ResultsShown());
    Seconds(0.2f);
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(Revive()->IsOfferOpen());
    EXPECT_TRUE(ResultsShown());
    EXPECT_EQ(FailInterstitialAsks(), 1);
    Seconds(10.0f);
    EXPECT_EQ(FailInterstitialAsks(), 1);
}

TEST_F(ReviveManagerTest, AnswersAfterTheOfferClosedChangeNothing) {
    struct Row {
        const char* name;
        std::function<void(game::ReviveManager&)> close;
    };
    const std::vector<Row> rows = {
        {"countdown ran out", [](game::ReviveManager&) {}},
        {"gave up", [](game::ReviveManager& r) { r.OnContinueNoClicked(); }},
        {"skipped", [](game::ReviveManager&) { game::GameUI::GetInstance()->OnNextButtonClicked(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FreshGame();
        // Enough for five revives, so a late tap that leaves the cash alone was not refused for
        // want of money.
        PlayerProgress::cash = 5000;
        OpenOffer(Mode::Endless);
        row.close(*Revive());
        // Longer than the 5 s countdown, because the first row closes nothing itself and relies on
        // the time running out here.
        Seconds(5.5f);
        ASSERT_TRUE(ResultsShown());
        ASSERT_FALSE(Revive()->IsOfferOpen());
        const State before = Now();
        const int failAsks = FailInterstitialAsks();
        // A rewarded advertisement that pays out late, a late tap, a late skip.
        Revive()->ReviveWithAd();
        Revive()->OnContinueYesClicked();
        Revive()->OnContinueNoClicked();
        Revive()->Revive(0);
        // Hidden by hand because a second showing could not be told apart while the panel is up.
        // It is put back before the comparison, since Now() includes resultsShown.
        Results()->gameOverPanel->SetActive(false);
        Flow()->OnNextButtonClicked();
        Frames(5);
        EXPECT_FALSE(ResultsShown()) << "the results come once";
        Results()->gameOverPanel->SetActive(true);
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(FailInterstitialAsks(), failAsks);
    }
}

TEST_F(ReviveManagerTest, APaidReviveNeedsTheWholePriceAndIsSavedAtOnce) {
    PlayerProgress::cash = 999;
    OpenOffer(Mode::Endless);
    // The fixture builds this notice active; without hiding it, the check below would pass even if
    // the tap did nothing.
    Revive()->notEnoughCash->SetActive(false);
    Revive()->OnContinueYesClicked();
    EXPECT_TRUE(Shown(Revive()->notEnoughCash.Get()));
    EXPECT_EQ(PlayerProgress::cash, 999);
    EXPECT_TRUE(Revive()->IsOfferOpen()) << "the offer stays, its countdown running";

    // The same offer takes a second tap: 999 was one short of the price, 1000 meets it exactly.
    PlayerProgress::cash = 1000;
    Revive()->OnContinueYesClicked();
    EXPECT_EQ(PlayerProgress::cash, 0);
    EXPECT_EQ(PlayerProgress::revivesBought, 1);
    EXPECT_EQ(RideSettings::revivesLeft, -1);
    EXPECT_EQ(RideSettings::revivesUsed, 1);
    // No frame has run since the tap, so the purchase is written by the revive itself and not by a
    // later save.
    EXPECT_EQ(engine::PlayerPrefs::PendingChangeCount(), 0);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    EXPECT_TRUE(Flow()->isGameOverAvailable);
    EXPECT_TRUE(Shown(Hud()->inGamePanel.Get()));
    EXPECT_FALSE(Bike()->isCrashed);
    EXPECT_FALSE(Camera()->crashed);
    // The countdown stopped with the revive.
    Seconds(6.0f);
    EXPECT_FALSE(ResultsShown());
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
}

TEST_F(ReviveManagerTest, ANegativeRemotePriceCostsNothing) {
    // Without a lower limit of 0, paying -500 would turn 0 cash into 500. With it the price is 0,
    // which an empty purse can pay.
    AdAndAnalyticsManager::reviveAmount = -500;
    PlayerProgress::cash = 0;
    OpenOffer(Mode::Endless);
    Revive()->OnContinueYesClicked();
    EXPECT_EQ(PlayerProgress::cash, 0);
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    // A negative price passed in directly counts as 0 too.
    EndAndWaitForTheOffer();
    // The price comes in as an argument here, so the limit has to hold inside this call too;
    // otherwise cash would end at 300.
    Revive()->Revive(-300);
    EXPECT_EQ(PlayerProgress::cash, 0);
}

TEST_F(ReviveManagerTest, ARewardedReviveIsFree) {
    // Less than the 1000 of a paid revive, so the revive can succeed only if the price is skipped.
    PlayerProgress::cash = 300;
    OpenOffer(Mode::Endless);
    AdAndAnalyticsManager::isSquareBannerShown = true;
    Revive()->ReviveWithAd();
    EXPECT_EQ(PlayerProgress::cash, 300);
    // Goes up although nothing was paid: rewarded revives are counted here as well.
    EXPECT_EQ(PlayerProgress::revivesBought, 1);
    EXPECT_FALSE(AdAndAnalyticsManager::isSquareBannerShown);
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    Seconds(6.0f);
    EXPECT_FALSE(ResultsShown());
}

TEST_F(ReviveManagerTest, AReviveAddsTimeByModeAndObjective) {
    struct Row {
        const char* name;
        Mode mode;
        game::MissionObjective objective;
        float timeLeft, after;
    };
    // The added time is after minus timeLeft: 30 s for the max combo level, 20 s for the other two
    // career rows, 30 s in the time trial, nothing in endless. The endless row has the max combo
    // objective too, so the mode outweighs the objective.
    const std::vector<Row> rows = {
        {"max combo level", Mode::Career, game::MissionObjective::Y_MaxCombo_in_X_Secs, 5, 35},
        {"other career level", Mode::Career, game::MissionObjective::Y_Overtakes_in_X_Secs, 5, 25},
        {"career time up", Mode::Career, game::MissionObjective::Finish_in_Time, 0, 20},
        {"time trial out of time", Mode::TimeTrial, game::MissionObjective::Finish_in_Time, 0, 30},
        {"endless", Mode::Endless, game::MissionObjective::Y_MaxCombo_in_X_Secs, 100, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FreshGame();
        PlayerProgress::cash = 1000;
        // A reference into the career table, so the edits reach the level itself. They must be
        // made before OpenOffer runs the ride.
        game::Level& level = game::Levels::GetInstance()->GetSelectedLevel();
        level.missionType = row.objective;
        level.targetCount = 1000;  // out of reach: the rules do not complete the level meanwhile
        OpenOffer(row.mode, row.timeLeft);
        // The career clock runs on behind the offer; what counts is the time left at the revive.
        Rules()->timeLeft = row.timeLeft;
        Revive()->OnContinueYesClicked();
        EXPECT_FLOAT_EQ(Rules()->timeLeft, row.after);
    }
}

TEST_F(ReviveManagerTest, TheOfferShowsTheTimeUpLookOnlyWhenTheTimeRanOut) {
    struct Row {
        const char* name;
        Mode mode;
        float timeLeft;
        bool timeUp;
    };
    const std::vector<Row> rows = {
        {"career time up", Mode::Career, 0, true},
        {"career crash", Mode::Career, 12, false},
        {"time trial out of time", Mode::TimeTrial, 0, true},
        {"time trial crash", Mode::TimeTrial, 12, false},
        // Outside the timed modes the clock does not count.
        {"endless", Mode::Endless, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FreshGame();
        game::Levels::GetInstance()->selectedMissionIndex = 6;
        OpenOffer(row.mode, row.timeLeft);
        game::ReviveManager& offer = *Revive();
        // Index 0 is the time-up look and index 1 the crash look, so a career ride at 0 s gets
        // sprite 0 and one with 12 s left sprite 1.
        EXPECT_EQ(offer.icon->sprite, offer.iconSprites[row.timeUp ? 0 : 1]);
        EXPECT_EQ(offer.popUpBG->sprite, offer.popUpSprites[row.timeUp ? 0 : 1]);
        EXPECT_EQ(offer.bonesText->gameObject()->activeSelf(), !row.timeUp);
        if (!row.timeUp) {
            const std::string caption = offer.bonesText->text;
            const std::string suffix = game::RideTexts::kBonesSuffix;
            // Checked first because the unsigned subtraction in substr would wrap for a caption
            // shorter than the suffix.
            ASSERT_GT(caption.size(), suffix.size());
            EXPECT_EQ(caption.substr(caption.size() - suffix.size()), suffix);
            const int bones = std::stoi(caption);
            EXPECT_GE(bones, 4);
            EXPECT_LE(bones, 19);
        }
        EXPECT_EQ(offer.levelText->text, "7");
        EXPECT_EQ(offer.reviveAmount->text, std::string("1000") + game::RideTexts::kCurrencySuffix);
    }
}

TEST_F(ReviveManagerTest, TheCountdownShowsTheWholeSecondsLeftAndEmptiesItsBar) {
    OpenOffer(Mode::Endless);
    game::ReviveManager& offer = *Revive();
    // Seconds are rounded up: about 4.95 s left shows as 5, 2.35 s as 3 and 0.05 s as 1, so 0
    // appears once the time is over.
    EXPECT_EQ(offer.timerText->text, "5");
    Seconds(2.6f);
    EXPECT_EQ(offer.timerText->text, "3");
    // About 2.65 s have passed. The tolerance of 0.02 is worth 0.1 s, or six frames, and absorbs
    // the rounding to whole frames.
    EXPECT_NEAR(offer.timerFillImage->fillAmount, 2.35f / 5.0f, 0.02f);
    Seconds(2.3f);
    EXPECT_EQ(offer.timerText->text, "1");
    Seconds(0.2f);
    EXPECT_EQ(offer.timerText->text, "0");
    EXPECT_FLOAT_EQ(offer.timerFillImage->fillAmount, 0.0f);
}

TEST_F(ReviveManagerTest, TheOfferSilencesTheRideAndTheReviveGivesTheRiderItsVoiceBack) {
    RideSettings::mode = Mode::Endless;
    StartRiding();
    game::BikeController& bike = *Bike();
    engine::AudioSource& head = *bike.ragdoll->headAudio;
    // Not 1, so the last check shows that the voice returns at full volume and not at its earlier
    // level.
    head.SetVolume(0.8f);
    Flow()->EndRide();
    // Stops just short of the 6 s endless wait, so the engine volume set next is recent when the
    // offer begins.
    Seconds(5.9f);
    bike.engineSoundComponent->masterVolume = 0.7f;
    // The offer begins: the rider and the engine fall silent at once (the engine until the
    // bike's next speed update).
    ASSERT_TRUE(engine::HeadlessDriver::RunUntil([] { return Camera()->crashed; }, 30, kFrame));
    EXPECT_FLOAT_EQ(bike.engineSoundComponent->masterVolume, 0.0f);
    EXPECT_FLOAT_EQ(head.volume(), 0.0f);
    EXPECT_TRUE(bike.isCrashed);
    Seconds(1.0f);
    ASSERT_TRUE(Revive()->IsOfferOpen());
    PlayerProgress::cash = 1000;
    Revive()->OnContinueYesClicked();
    EXPECT_FLOAT_EQ(head.volume(), 1.0f);
}

TEST_F(ReviveManagerTest, GivingUpShowsTheResultsAtFullSpeed) {
    OpenOffer(Mode::Endless);
    // Set after the offer has opened, so the return to 1 below comes from giving up.
    engine::Time::timeScale = 0.3f;
    Revive()->OnContinueNoClicked();
    EXPECT_TRUE(ResultsShown());
    EXPECT_FALSE(OfferShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(FailInterstitialAsks(), 1);
}

TEST_F(ReviveManagerTest, TheGoldButtonNeedsFiveGold) {
    // The limit lies between 4 and 5. The fixture builds the button active, so in the rows with 4
    // and 0 the offer itself has to hide it.
    for (const auto& [gold, shown] : std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {0, false}}) {
        SCOPED_TRACE(gold);
        FreshGame();
        PlayerProgress::gold = gold;
        OpenOffer(Mode::Endless);
        EXPECT_EQ(Shown(Revive()->goldButton.Get()), shown);
    }
}

TEST_F(ReviveManagerTest, TheLevelGroupShowsOnlyInTheCareer) {
    for (const auto& [mode, shown] : std::vector<std::pair<Mode, bool>>{{Mode::Career, true}, {Mode::Endless, false}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        FreshGame();
        OpenOffer(mode);
        EXPECT_EQ(Shown(Revive()->levelInfo.Get()), shown);
    }
}

TEST_F(ReviveManagerTest, ARideCanBeRevivedAnyNumberOfTimes) {
    PlayerProgress::cash = 10000;
    OpenOffer(Mode::Endless);
    // Each pass starts with an open offer and leaves a new one for the next. Six payments of 1000
    // take the cash to 4000.
    for (int revive = 1; revive <= 6; ++revive) {
        SCOPED_TRACE(revive);
        Revive()->OnContinueYesClicked();
        ASSERT_EQ(RideSettings::raceState, RaceState::Running);
        EXPECT_EQ(RideSettings::revivesUsed, revive);
        Seconds(1.1f);
        EndAndWaitForTheOffer();
    }
    EXPECT_EQ(PlayerProgress::cash, 10000 - 6 * 1000);
}

TEST_F(ReviveManagerTest, AReviveCentresTheSteering) {
    PlayerProgress::cash = 1000;
    OpenOffer(Mode::Endless);
    // Read back without running a frame, so the 0 comes from the revive and not from a later input
    // update.
    game::GameInput::GetInstance()->tilt = -0.6f;
    Revive()->OnContinueYesClicked();
    EXPECT_FLOAT_EQ(game::GameInput::GetInstance()->tilt, 0.0f);
}

}  // namespace
