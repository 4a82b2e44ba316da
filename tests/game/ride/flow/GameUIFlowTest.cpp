// The ride's flow: the start, the single end of a ride, the game-over decision and the automatic
// revive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "tests/game/ride/flow/RideFlowFixture.h"

namespace {

using game::AdAndAnalyticsManager;
using game::Mode;
using game::RaceState;
using game::RideSettings;

// Adds nothing to the shared fixture; the class exists so that these tests run under a suite name
// of their own.
class GameUIFlowTest : public testsupport::RideFlowFixture {};

// Crashed is also what ShownPopUp answers when neither of the other two pop-ups is active.
enum class PopUp { Crashed, TimeUp, Completed };
// What follows the wait: the ride runs again by itself, the player is offered a way on, or the
// results open.
enum class Outcome { AutoRevive, Offer, Results };

// Turns the value into a word so that a failed comparison prints "time up" instead of a bare enum
// number.
const char* Name(PopUp p) {
    switch (p) {
        case PopUp::Crashed: return "crashed";
        case PopUp::TimeUp: return "time up";
        case PopUp::Completed: return "completed";
    }
    // Reached only by a value outside the enum; it keeps a return on every path.
    return "";
}

// Asks for the completed pop-up first, then time up, and takes a crash as the remainder. If two
// were active at once, the earlier check would win.
PopUp ShownPopUp(const game::InGameUIManager& hud) {
    if (hud.completedPopUp->activeSelf()) return PopUp::Completed;
    if (hud.timeUpPopUp->activeSelf()) return PopUp::TimeUp;
    return PopUp::Crashed;
}

TEST_F(GameUIFlowTest, TheEndOfARideWaitsThenRevivesOffersOrShowsTheResults) {
    struct Row {
        const char* name;
        Mode mode;
        float timeLeft;
        bool completed;
        // Goes into endlessNonThrottleTime. In the endless rows 0 leads to the offer and 200
        // straight to the results.
        float idleSeconds;
        // Remote values of the automatic revive and the level played.
        bool autoReviveOn;
        // The level must be below this value, and 0 sets no limit: with 10, level 9 revives and
        // level 10 gets the offer, while level 3 with 0 revives.
        int autoReviveUpToLevel;
        int level;
        PopUp popUp;
        // Seconds from EndRide to the outcome. Endless takes 6, a time trial with no time left
        // takes 0, and the other rows take 4.
        float wait;
        Outcome outcome;
    };
    // The pop-up does not need a clock at exactly zero: 0.3 s left in a time trial and 0.1 s in
    // the career already count as time up, while 20 s and 30 s count as a crash. A career time up
    // goes to the offer even with automatic revives on.
    const std::vector<Row> rows = {
        {"relax crash revives by itself", Mode::Relax, 100, false, 0, true, 0, 0, PopUp::Crashed, 4, Outcome::AutoRevive},
        {"endless crash", Mode::Endless, 100, false, 0, true, 0, 0, PopUp::Crashed, 6, Outcome::Offer},
        {"endless idle too long", Mode::Endless, 100, false, 200, true, 0, 0, PopUp::Crashed, 6, Outcome::Results},
        {"time trial crash", Mode::TimeTrial, 20, false, 0, true, 0, 0, PopUp::Crashed, 4, Outcome::Offer},
        {"time trial almost out", Mode::TimeTrial, 0.3f, false, 0, true, 0, 0, PopUp::TimeUp, 4, Outcome::Offer},
        {"time trial out of time", Mode::TimeTrial, 0, false, 0, true, 0, 0, PopUp::TimeUp, 0, Outcome::Offer},
        {"career crash", Mode::Career, 30, false, 0, true, 0, 3, PopUp::Crashed, 4, Outcome::AutoRevive},
        {"career crash at 0.1 s", Mode::Career, 0.1f, false, 0, true, 0, 3, PopUp::TimeUp, 4, Outcome::Offer},
        {"career time up", Mode::Career, 0, false, 0, true, 0, 3, PopUp::TimeUp, 4, Outcome::Offer},
        {"career completed", Mode::Career, -1, true, 0, true, 0, 3, PopUp::Completed, 4, Outcome::Results},
        {"career, revives switched off", Mode::Career, 30, false, 0, false, 0, 3, PopUp::Crashed, 4, Outcome::Offer},
        {"career, level 10 of up-to 10", Mode::Career, 30, false, 0, true, 10, 10, PopUp::Crashed, 4, Outcome::Offer},
        {"career, level 9 of up-to 10", Mode::Career, 30, false, 0, true, 10, 9, PopUp::Crashed, 4, Outcome::AutoRevive},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FreshGame();
        // Mode, remote values and level come after FreshGame and before StartRiding, so that the
        // ride starts with this row's setup.
        RideSettings::mode = row.mode;
        AdAndAnalyticsManager::state_AutoRevive = row.autoReviveOn;
        AdAndAnalyticsManager::autoReviveUptoLevel = row.autoReviveUpToLevel;
        game::Levels::GetInstance()->selectedMissionIndex = row.level;
        StartRiding();

        // The rules belong to the ride just started, so they are fetched anew in each row. No
        // frame runs between these assignments and EndRide, so the clock cannot move the values
        // away from the row's numbers.
        game::PlayManager* rules = Rules();
        rules->timeLeft = row.timeLeft;
        rules->isMissionCompleted = row.completed;
        rules->endlessNonThrottleTime = row.idleSeconds;
        Flow()->EndRide();

        // No time has passed since EndRide: the state, the hidden panels and the pop-up must all
        // have changed within the call itself.
        EXPECT_EQ(RideSettings::raceState, RaceState::Finished);
        EXPECT_FALSE(Shown(Hud()->inGamePanel.Get()));
        EXPECT_FALSE(Shown(Hud()->controlPanel.Get()));
        EXPECT_STREQ(Name(ShownPopUp(*Hud())), Name(row.popUp));
        // A row without a wait has no moment before the outcome to look at, and 0 - 0.1 would be a
        // negative time.
        if (row.wait > 0) {
            Seconds(row.wait - 0.1f);
            EXPECT_EQ(RideSettings::raceState, RaceState::Finished);
            // The camera's crashed flag stands for the offer here, because it is set a second
            // before the offer panel can be seen.
            EXPECT_FALSE(Camera()->crashed) << "the offer must wait";
            EXPECT_FALSE(ResultsShown());
        }
        // Crosses the end of the wait: 0.1 s were left of it, so the outcome is now 0.1 s old. A
        // row with no wait is looked at 0.2 s after EndRide.
        Seconds(0.2f);
        switch (row.outcome) {
            case Outcome::AutoRevive:
                EXPECT_EQ(RideSettings::raceState, RaceState::Running);
                // Available again means that the next crash can end the ride once more. After an
                // end without a revive the flag stays false.
                EXPECT_TRUE(Flow()->isGameOverAvailable);
                // The panels come back later than the running state, about half a second after the
                // revive.
                Seconds(0.5f);
                EXPECT_TRUE(Shown(Hud()->inGamePanel.Get()));
                EXPECT_TRUE(Shown(Hud()->controlPanel.Get()));
                break;
            case Outcome::Offer:
                // The offer marks the bike crashed at once and opens its panel a second later.
                EXPECT_TRUE(Camera()->crashed);
                EXPECT_TRUE(Bike()->isCrashed);
                // Together with the 0.1 s already past the wait this makes 1.1 s, just beyond the
                // second the panel takes.
                Seconds(1.0f);
                EXPECT_TRUE(OfferShown());
                EXPECT_FALSE(ResultsShown());
                break;
            case Outcome::Results:
                EXPECT_TRUE(ResultsShown());
                EXPECT_FALSE(Camera()->crashed);
                // Longer than the second an offer needs to open its panel, so a late offer behind
                // the results would be caught.
                Seconds(1.5f);
                EXPECT_FALSE(OfferShown());
                break;
        }
        // None of the three outcomes may leave the game slowed or stopped.
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    }
}

// Asks CanAutoRevive directly, without ending a ride. A revive needs the switch on, a level below
// the limit and an ordinal within the allowed count.
TEST_F(GameUIFlowTest, CanAutoReviveFollowsTheRemoteSwitchLevelAndCount) {
    struct Row {
        bool on;
        // A limit of 0 means unlimited, for both upToLevel and allowed. The ordinal counts from 1
        // and names the revive about to happen.
        int upToLevel, level, allowed, ordinal;
        bool expected;
    };
    // With two allowed, ordinals 1 and 2 pass and 3 is refused; with 0 allowed even the 50th
    // passes. Level 30 passes when upToLevel is 0, and levels 10 and 12 fail when it is 10.
    const std::vector<Row> rows = {
        {false, 0, 0, 0, 1, false}, {true, 0, 0, 0, 1, true},    {true, 0, 0, 0, 50, true},
        {true, 10, 9, 0, 1, true},  {true, 10, 10, 0, 1, false}, {true, 10, 12, 0, 1, false},
        {true, 0, 30, 0, 1, true},  {true, 0, 0, 2, 1, true},    {true, 0, 0, 2, 2, true},
        {true, 0, 0, 2, 3, false},
    };
    // One ride serves all rows, because every row overwrites all five values the answer is checked
    // against.
    StartRiding();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.on << " up to " << row.upToLevel << " level " << row.level
                                        << " allowed " << row.allowed << " ordinal " << row.ordinal);
        AdAndAnalyticsManager::state_AutoRevive = row.on;
        AdAndAnalyticsManager::autoReviveUptoLevel = row.upToLevel;
        AdAndAnalyticsManager::counter_AutoRevives = row.allowed;
        game::Levels::GetInstance()->selectedMissionIndex = row.level;
        Flow()->nextAutoReviveNumber = row.ordinal;
        EXPECT_EQ(Flow()->CanAutoRevive(), row.expected);
    }
}

// Lets real crashes use up the count, where the table above sets the ordinal by hand.
TEST_F(GameUIFlowTest, WithTwoAutomaticRevivesTheThirdCareerCrashGoesToTheOffer) {
    RideSettings::mode = Mode::Career;
    AdAndAnalyticsManager::counter_AutoRevives = 2;
    StartRiding();
    // Enough for both revives, which take 9.4 s together, so that each end is a crash and not a
    // time up, which would go to the offer at once.
    Rules()->timeLeft = 60;
    for (int crash = 1; crash <= 2; ++crash) {
        SCOPED_TRACE(crash);
        Flow()->EndRide();
        // Covers the wait of 4 s and the half second until the controls return, so the next crash
        // meets a fully restored ride.
        Seconds(4.7f);
        EXPECT_EQ(RideSettings::raceState, RaceState::Running);
        EXPECT_FALSE(Camera()->crashed);
    }
    Flow()->EndRide();
    Seconds(4.1f);
    // The state alone would not tell the offer from a wait still going on; the camera's flag in
    // the next check does.
    EXPECT_EQ(RideSettings::raceState, RaceState::Finished);
    EXPECT_TRUE(Camera()->crashed);
}

// Five crashes in a row must each come back to a running ride. The panels are checked once at the
// end, since neither may have been left open by any round.
TEST_F(GameUIFlowTest, RelaxNeverReachesTheResults) {
    RideSettings::mode = Mode::Relax;
    StartRiding();
    for (int crash = 0; crash < 5; ++crash) {
        Flow()->EndRide();
        Seconds(4.6f);
        EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    }
    EXPECT_FALSE(ResultsShown());
    EXPECT_FALSE(OfferShown());
}

TEST_F(GameUIFlowTest, EndRideCalledEveryStepEndsTheRideOnce) {
    RideSettings::mode = Mode::Endless;
    StartRiding();
    // Long enough without throttle to skip the offer, so the ride goes to the results.
    Rules()->endlessNonThrottleTime = 200;
    int frames = 0;
    // The rules call it in many consecutive steps; the results come once, after 6 s.
    while (!ResultsShown() && frames < 600) {
        // Called before every frame. If a repeated call started the wait afresh, the results would
        // never come, and the cap of 600 frames would end the loop.
        Flow()->EndRide();
        Frames(1);
        ++frames;
    }
    // Frames times the frame length gives the elapsed ride time; the tolerance allows for a wait
    // that ends between two frames.
    EXPECT_NEAR(frames * kFrame, 6.0f, 0.05f);
    EXPECT_EQ(Flow()->gameOverRequests, 0);
    EXPECT_FALSE(Flow()->isGameOverAvailable);
    // Closed by hand, so that the panel can only be seen again if one of the next 600 calls ends
    // the ride a second time.
    Results()->gameOverPanel->SetActive(false);
    for (int i = 0; i < 600; ++i) {
        Flow()->EndRide();
        Frames(1);
    }
    EXPECT_FALSE(ResultsShown()) << "after the results the ride stays ended";
}

TEST_F(GameUIFlowTest, ACompletedLevelCountsOnceAndByTheLevelTheCareerContinuesWith) {
    using engine::PlayerPrefs;
    // The key of a level's first completion: the prefix, the level's index in decimal, then the
    // suffix.
    const auto key = [](int level) {
        return std::string(game::RideTexts::kFirstCompletionKeyPrefix) + std::to_string(level) +
               game::RideTexts::kFirstCompletionKeySuffix;
    };
    RideSettings::mode = Mode::Career;
    game::Levels* levels = game::Levels::GetInstance();
    // Differs from the selected level 2 on purpose: only then does the test show which of the two
    // indices the completion is stored under.
    levels->currentMissionIndex = 6;
    // A replayed level whose own flag is set must not hide the first completion of the level the
    // career continues with.
    levels->selectedMissionIndex = 2;
    PlayerPrefs::SetInt(key(2), 1);
    // There is no FreshGame between the rides, so the second one finds the flag of level 6 already
    // set and must leave the count at 1.
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        StartRiding();
        Rules()->isMissionCompleted = true;
        Rules()->timeLeft = -1;
        // Five calls without a frame between them may count the completion only once.
        for (int step = 0; step < 5; ++step) Flow()->EndRide();
        // Read before any time passes: the completion is stored when the ride ends, not when the
        // results open 4 s later.
        EXPECT_EQ(PlayerPrefs::GetInt(game::RideTexts::kCompletedLevelsCountKey, 0), 1);
        EXPECT_EQ(PlayerPrefs::GetInt(key(6), 0), 1);
        Seconds(4.1f);
        EXPECT_TRUE(ResultsShown());
    }
}

TEST_F(GameUIFlowTest, ACrashInTheHalfSecondAfterAnAutomaticReviveKeepsTheControlsHidden) {
    RideSettings::mode = Mode::Career;
    StartRiding();
    Rules()->timeLeft = 30;
    Flow()->EndRide();
    // Stops 0.1 s after the revive, while the return of the controls is still about 0.4 s away.
    Seconds(4.1f);
    // Without the revive there is no pending return of the controls, and the rest would prove
    // nothing.
    ASSERT_EQ(RideSettings::raceState, RaceState::Running);
    // The time runs out straight after the revive.
    Rules()->timeLeft = 0;
    Flow()->EndRide();
    // Passes the moment at which the first revive would have shown the panels again; the second
    // end must have cancelled that.
    Seconds(0.6f);
    EXPECT_FALSE(Shown(Hud()->inGamePanel.Get()));
    EXPECT_FALSE(Shown(Hud()->controlPanel.Get()));
    // Now 4.6 s after the second end, beyond its wait of 4 s.
    Seconds(4.0f);
    EXPECT_TRUE(Camera()->crashed) << "the second end still reaches the offer";
}

TEST_F(GameUIFlowTest, TheAutomaticReviveCentresTheSteering) {
    RideSettings::mode = Mode::Relax;
    StartRiding();
    // Set after the start, so that the zero read at the end comes from the revive and not from the
    // start of the ride.
    game::GameInput::GetInstance()->tilt = 0.8f;
    Flow()->EndRide();
    Seconds(4.7f);
    EXPECT_FLOAT_EQ(game::GameInput::GetInstance()->tilt, 0.0f);
}

// --- start of the ride --------------------------------------------------------------------------------

TEST_F(GameUIFlowTest, TheStartBindsTheTaggedBikeAndHidesTheWaitingWidgets) {
    // An untagged bike (a showroom model, say) is not the player's.
    addToRide = [] { engine::Object::Create("Decoy")->AddComponent<game::BikeController>(); };
    // Only loaded, not ridden, because the hidden widgets belong to the time before the ride runs.
    // The decoy has to be registered before this call.
    LoadRide();
    game::GameUI* flow = Flow();
    // An assertion, because the next checks go through this pointer.
    ASSERT_NE(flow->motorMover.Get(), nullptr);
    EXPECT_TRUE(flow->motorMover->gameObject()->CompareTag(game::RideTexts::kPlayerTag));
    EXPECT_EQ(flow->followCamera.Get(), flow->motorMover->gameObject()->GetComponent<game::FollowCamera>());
    // Compares addresses: the flow must refer to the entry in Levels itself, not to a copy of it.
    EXPECT_EQ(flow->currentMission, &game::Levels::GetInstance()->GetSelectedLevel());
    EXPECT_FALSE(Shown(Hud()->timer.Get()));
    EXPECT_FALSE(Shown(Hud()->ScoreImage.Get()));
    EXPECT_FALSE(Shown(Hud()->distance.Get()));
}

TEST_F(GameUIFlowTest, TheVeryFirstRideShowsTheControlsHelpWithTimeStopped) {
    // With no stored count the ride takes itself for the very first one.
    engine::PlayerPrefs::DeleteKey(game::RideTexts::kControlsHelpCountKey);
    LoadRide();
    EXPECT_TRUE(Shown(Hud()->controlsPanel.Get()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::RideTexts::kControlsHelpCountKey, 0), 1);
    // The count must already be written out, with no change waiting for a later save.
    EXPECT_EQ(engine::PlayerPrefs::PendingChangeCount(), 0);
    // The countdown does not run while the help is up.
    Seconds(10.0f);
    // Ten seconds would outlast the whole countdown if time were running.
    EXPECT_TRUE(Rules()->isOnFirstCountdown);
    // The same button handler that resumes a ride also closes the help and lets time run again.
    Hud()->OnResumeButton();
    EXPECT_FALSE(Shown(Hud()->controlsPanel.Get()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    Seconds(kFirstCountdown);
    EXPECT_FALSE(Rules()->isOnFirstCountdown);

    // The second ride goes straight to the countdown.
    Flow()->RestartRide();
    Seconds(0.1f);
    // One load for the first ride and one for the restart.
    EXPECT_EQ(rideLoads, 2);
    EXPECT_FALSE(Shown(Hud()->controlsPanel.Get()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(GameUIFlowTest, WithoutAHelpPanelTheFirstRideDoesNotStopTime) {
    // A ride scene without the display: nothing could ever close the help.
    engine::PlayerPrefs::DeleteKey(game::RideTexts::kControlsHelpCountKey);
    // The flow stands alone here, with no display object to find.
    engine::Object::Create("Flow")->AddComponent<game::GameUI>();
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    // The default of -1 makes a missing key fail: the start must have stored a 0, which leaves the
    // help due for the next ride.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::RideTexts::kControlsHelpCountKey, -1), 0) << "still to be shown";
}

TEST_F(GameUIFlowTest, StreetLightsBurnInTheCityEveningAndNight) {
    struct Row {
        game::Location location;
        game::TimeOfDay time;
        // The city rows start with the opposite of what they expect, so a start that touches
        // nothing would fail them.
        bool litBefore, lit;
    };
    const std::vector<Row> rows = {
        {game::Location::City, game::TimeOfDay::Noon, true, false},
        {game::Location::City, game::TimeOfDay::Evening, false, true},
        {game::Location::City, game::TimeOfDay::Night, false, true},
        // Elsewhere the lights keep how the scene made them.
        {game::Location::Highway, game::TimeOfDay::Night, false, false},
        {game::Location::Desert, game::TimeOfDay::Noon, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.location) << "/" << static_cast<int>(row.time));
        FreshGame();
        RideSettings::location = row.location;
        RideSettings::timeOfDay = row.time;
        engine::Object* light = engine::Object::Create("StreetLight");
        light->SetActive(row.litBefore);
        engine::Object* flowObject = engine::Object::Create("Flow");
        auto* flow = flowObject->AddComponent<game::GameUI>();
        // The light joins the list after the component is created, which works because the flow
        // only handles its lights in the first frame.
        flow->streetLights.push_back(light);
        Frames(1);
        EXPECT_EQ(light->activeSelf(), row.lit);
    }
}

}  // namespace
