/*
 * Checks what the ride display shows by driving the ride rules and the bike, then reading the
 * labels, colours and images after a few steps. Start builds a new display and ride for a mode,
 * and the step helper lets the ride flow refresh that display from the rules. Some tests skip the
 * flow and call the display directly, for crash overlays, end messages and lightning. Steps last
 * 0.02 s, so step counts stand for exact times. Settings, rules and the flow are shared, so a test
 * puts its level and unit in place before it calls Start.
 */
#include "game/ride/hud/InGameUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/resources/HudLayout.h"
#include "game/resources/RideTexts.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/PopUpAnimation.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/state/GameSettings.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"
#include "tests/support/RideFixture.h"

namespace game {
namespace {

using testsupport::RideFixture;

// Holds the display under test and the flow that refreshes it. Start replaces both, so pointers
// taken from an earlier display must not be used after a second Start in the same test.
class InGameUIManagerTest : public RideFixture {
protected:
    // A ride of this mode with its display; the countdown is over.
    void Start(Mode mode) {
        // Tests that loop over rows call Start once per row. The old display is destroyed first,
        // so that two displays don't exist side by side.
        if (hud) engine::Object::Destroy(hud->gameObject());
        hud = RideHudBuilder::Build().manager;
        StartRide(mode);
        flow = GameUI::GetInstance();
        // The flow gets its mission from the rules before the first step, so that its ride start
        // already finds the level there.
        flow->currentMission = rules->currentLevel;
        // The flow's first frame: its ride start hides the widgets that wait for the countdown
        // and clears the crash overlays.
        Step();
        EndCountdown();
        // Switched on whatever the mode is. Endless, for example, brings in no timer by itself,
        // and Relax neither timer nor score.
        hud->SetTimerActive(true);
        hud->SetScoreActive(true);
        hud->SetDistanceActive(true);
    }
    // Physics steps; the flow refreshes the display after each.
    void StepAndRefresh(int steps = 1) { Step(steps); }
    // A missing label reads as a marker text, so the comparison fails with a message instead of
    // dereferencing null.
    static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text : "<none>"; }
    // Looks at the object's own switch, not at its parents. A widget inside a hidden panel still
    // counts as shown here; the end message test needs the stricter check.
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->activeSelf(); }
    int PopUpsShown() const {
        int shown = 0;
        for (const auto& p : hud->popUpAnimation) shown += p->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }

    engine::Ref<InGameUIManager> hud;
    GameUI* flow = nullptr;
};

// --- texts of the running ride ----------------------------------------------------------------------

struct UnitRow {
    SpeedUnit unit;
    float kmh;
    float metres;
    const char* speed;
    const char* distance;
};

// Speeds are cut to whole numbers while distances are rounded to two places. 187.5 km/h reads 187,
// and in miles 116.5 reads 116; 760 m is 0.472 miles and reads 0.47, and 12345 m is 7.671 miles
// and reads 7.67.
TEST_F(InGameUIManagerTest, SpeedAndDistanceShowInThePlayersUnit) {
    const UnitRow rows[] = {
        {SpeedUnit::Kmh, 100.0f, 760.0f, "100", "0.76 km"},
        {SpeedUnit::Mph, 100.0f, 760.0f, "62", "0.47 mi"},
        {SpeedUnit::Kmh, 187.5f, 12345.0f, "187", "12.35 km"},
        {SpeedUnit::Mph, 187.5f, 12345.0f, "116", "7.67 mi"},
    };
    for (const UnitRow& row : rows) {
        SCOPED_TRACE(std::string(row.speed) + " " + row.distance);
        GameSettings::speedUnit = row.unit;
        Start(Mode::Endless);
        Ride(row.kmh);
        PlaceBikeAt(row.metres);
        StepAndRefresh();
        EXPECT_EQ(Text(hud->speedValueText), row.speed);
        EXPECT_EQ(Text(hud->distanceValueText), row.distance);
    }
}

TEST_F(InGameUIManagerTest, ScoreTimerBadgesAndComboReadFromTheRules) {
    SelectCareerLevel(0, MissionObjective::Y_Distance_in_X_Secs, 5.0f, 60);
    Start(Mode::TimeTrial);
    // The fraction .9 tells cutting from rounding. The expected text is computed from the score
    // after the steps, so whatever the ride adds meanwhile doesn't matter.
    rules->score = 1234567.9f;
    Ride(120.0f, true);
    StepAndRefresh(60);  // 1.2 s fast in the opposite lane
    EXPECT_EQ(Text(hud->scoreValueText), Utility::FormatGroupedNumber(static_cast<int>(rules->GetScore())));
    EXPECT_EQ(Text(hud->highSpeedText), "1.2s");
    EXPECT_EQ(Text(hud->oppositeLineText), "1.2s");
    // 60 steps take 1.2 s, so 98.8 means that the time trial began with 100 seconds. The 60 of the
    // career level chosen above does not apply in this mode.
    EXPECT_EQ(Text(hud->timerValueText), "98.8s");
    EXPECT_FALSE(Shown(hud->combo));  // a combo of one is not shown

    rules->RegisterOvertake(false);
    rules->RegisterOvertake(false);
    // The label is read before another step runs, so the overtake itself has to write it. Whether
    // the widget is visible is checked after the steps that follow.
    EXPECT_EQ(Text(hud->comboText), "2x");
    StepAndRefresh(25);
    EXPECT_TRUE(Shown(hud->combo));
    // 25 steps use 0.5 s of the combo's 3.5 s. The factor 0.28571 is about 1 / 3.5, so the bar is
    // full at the start, empty at the end, and here stands at 3.0 * 0.28571 = 0.857.
    EXPECT_NEAR(hud->comboFillImage->fillAmount, (3.5f - 0.5f) * 0.28571f, 1e-3f);
}

struct BadgeRow {
    const char* name;
    Mode mode;
    float kmh;
    bool opposite;
    bool highSpeed, oppositeLane;
};

// The rows sit on both sides of each limit. The opposite lane badge is off at 29 km/h and on at
// 30, the speed badge is off at 99 and on at 100, so both limits include their own value.
TEST_F(InGameUIManagerTest, BadgesNeedTheirSpeedAndNeverShowInRelax) {
    const BadgeRow rows[] = {
        {"fast and opposite", Mode::Endless, 100.0f, true, true, true},
        {"29 km/h opposite", Mode::Endless, 29.0f, true, false, false},
        {"30 km/h opposite", Mode::Endless, 30.0f, true, false, true},
        {"99 km/h own lane", Mode::Endless, 99.0f, false, false, false},
        {"relax", Mode::Relax, 150.0f, true, false, false},
    };
    for (const BadgeRow& row : rows) {
        SCOPED_TRACE(row.name);
        Start(row.mode);
        Ride(row.kmh, row.opposite);
        // A running combo is forced in, so that the Relax row has something to hide. Without it
        // the combo check there would pass for nothing.
        rules->combo = 5;
        rules->comboTimer = 3.0f;
        StepAndRefresh();
        EXPECT_EQ(Shown(hud->highSpeed), row.highSpeed);
        EXPECT_EQ(Shown(hud->oppositeLine), row.oppositeLane);
        if (row.mode == Mode::Relax) {
            EXPECT_FALSE(Shown(hud->combo));
        }
    }
}

// One state is picked at a time, and the later one wins: 120 km/h in the opposite lane is also
// fast, yet gives state 2 and not 1. A wheelie gives state 3 even at 60 km/h, below the speed
// limit for state 1.
TEST_F(InGameUIManagerTest, TheScoreColourAndBoostIconsFollowTheBoostState) {
    Start(Mode::Endless);
    const struct {
        float kmh;
        bool opposite, wheeling;
        int state;
    } steps[] = {{80, false, false, 0}, {120, false, false, 1}, {120, true, false, 2}, {60, false, true, 3}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.state);
        Ride(s.kmh, s.opposite, s.wheeling);
        StepAndRefresh();
        // Icon i belongs to state i + 1, so state 0 leaves all three off. The colours are indexed
        // by the state itself and therefore have four entries.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(hud->scoreBoosts[static_cast<std::size_t>(i)]), s.state == i + 1);
        EXPECT_EQ(hud->scoreValueText->color, HudLayout::kScoreColours[s.state]);
    }
}

// --- pop-ups ----------------------------------------------------------------------------------------

TEST_F(InGameUIManagerTest, OvertakePopUpsShowOnTheirSideAndABusyDisplayDropsTheRest) {
    Start(Mode::TimeTrial);
    Ride(150.0f);
    rules->RegisterOvertake(false);  // the vehicle was on the right: the pop-up too
    Ride(150.0f, false, true);
    rules->RegisterOvertake(true);
    // Half a second lets the fade-in finish, so the alpha can be compared with 1.
    Step(25);
    PopUpAnimation* first = hud->popUpAnimation[0].Get();
    PopUpAnimation* second = hud->popUpAnimation[1].Get();
    EXPECT_EQ(Text(first->popUpText), "+1s");
    EXPECT_FLOAT_EQ(first->popUpsRect->anchoredPosition().x, 200.0f);
    // In time trial the reward is in seconds, so the wheelie bonus text gets an "s" as well. In
    // Endless, at the end of this test, the reward is in points.
    EXPECT_EQ(Text(second->popUpText), std::string(RideTexts::kWheelieBonusText) + "s");
    EXPECT_FLOAT_EQ(second->popUpsRect->anchoredPosition().x, -200.0f);
    EXPECT_NEAR(first->popUpsCG->alpha, 1.0f, 1e-3f);

    Ride(150.0f);
    rules->RegisterOvertake(false);
    // Two pop-ups are still up from before, so the third overtake takes the last free one. The
    // fourth must not overwrite it, which is why the third pop-up still has to read +3s.
    rules->RegisterOvertake(false);  // every pop-up busy: dropped
    EXPECT_EQ(PopUpsShown(), 3);
    EXPECT_EQ(Text(hud->popUpAnimation[2]->popUpText), "+3s");
    Step(100);  // 2 s: each has faded out and is free again
    EXPECT_EQ(PopUpsShown(), 0);

    // The new display starts with its pop-ups free, so the first overtake uses index 0 again. The
    // pointers first and second belong to the destroyed display from here on.
    Start(Mode::Endless);
    Ride(150.0f);
    rules->RegisterOvertake(false);
    EXPECT_EQ(Text(hud->popUpAnimation[0]->popUpText), "+100");
}

// --- timer warning ----------------------------------------------------------------------------------

TEST_F(InGameUIManagerTest, TheTimerTicksAndBlinksOverItsLastTenSecondsAndStopsWhenTimeIsAdded) {
    // With 11 seconds on the clock the limit of ten is reached within a second: 11 - 49 * 0.02 =
    // 10.02 is still quiet, and two steps later 9.98 has started the warning.
    SelectCareerLevel(0, MissionObjective::Y_Distance_in_X_Secs, 50.0f, 11);
    Start(Mode::Career);
    engine::AudioSource* tick = SoundController::GetInstance()->clockTickSource.Get();
    ASSERT_NE(tick, nullptr);
    Ride(80.0f);
    StepAndRefresh(49);  // 10.02 s left
    EXPECT_FALSE(tick->isPlaying());
    StepAndRefresh(2);  // 9.98 s
    EXPECT_TRUE(flow->timerWarning);
    EXPECT_TRUE(tick->isPlaying());
    StepAndRefresh(50);  // 8.98 s: whole part 8 (even), k = 0.98, almost the second colour
    const engine::Color from = HudLayout::kScoreColours[2];
    const engine::Color to = HudLayout::kScoreColours[3];
    // The fraction of the remaining seconds is the blend factor, so at 8.98 the colour is 98 % of
    // the way from the first to the second. Only green is compared.
    EXPECT_NEAR(hud->timerValueText->color.g, from.g + (to.g - from.g) * 0.98f, 0.01f);
    // The tick gets louder as time runs out. At 8.98 s the share is 1 - 8.98 / 10 = 0.102, doubled
    // and scaled by the effects volume.
    EXPECT_NEAR(tick->volume(), SoundController::GetInstance()->effectsVolume * 2.0f * (1.0f - 0.898f), 0.01f);

    // 8.98 + 5 lifts the clock back over ten seconds, so a single refresh has to end the warning,
    // stop the tick and return the text to white.
    rules->timeLeft += 5.0f;  // a revive or a checkpoint
    StepAndRefresh();
    EXPECT_FALSE(flow->timerWarning);
    EXPECT_FALSE(tick->isPlaying());
    EXPECT_EQ(hud->timerValueText->color, engine::Color::White());
}

TEST_F(InGameUIManagerTest, WhilePausedTheDisplayHoldsAndTheTickIsSilent) {
    // Eight seconds is below the warning limit from the start, so the tick is already due when the
    // pause comes.
    SelectCareerLevel(0, MissionObjective::Y_Distance_in_X_Secs, 50.0f, 8);
    Start(Mode::Career);
    Ride(80.0f);
    StepAndRefresh(10);
    const std::string timerText = Text(hud->timerValueText);
    flow->PauseRide();
    // These 100 steps would take two seconds off the clock if the pause did not hold it.
    StepAndRefresh(100);
    EXPECT_EQ(Text(hud->timerValueText), timerText);
    EXPECT_FLOAT_EQ(SoundController::GetInstance()->clockTickSource->volume(), 0.0f);
    flow->ResumeRide();
}

// --- checkpoint bar ----------------------------------------------------------------------------------

TEST_F(InGameUIManagerTest, CheckpointMarkersSpreadAlongTheBarAndTurnOnWhenReached) {
    // Three checkpoints cut the 2 km into four equal parts, at 500, 1000 and 1500 m. The markers
    // therefore stand at one, two and three quarters of the track width.
    SelectCareerLevel(0, MissionObjective::Finish_in_Time, 2.0f, 60, 0, 3, 20);
    Start(Mode::Career);
    hud->LayoutCheckpoints();
    const float w = HudLayout::kCheckpointTrack.size.x;
    EXPECT_EQ(hud->checkPointPositionList, (std::vector<float>{w / 4, w / 2, w * 3 / 4}));
    // Markers beyond the level's number of checkpoints stay hidden, however many the scene has.
    for (std::size_t i = 0; i < hud->checkPoints.size(); ++i) EXPECT_EQ(Shown(hud->checkPoints[i]->gameObject()), i < 3);
    EXPECT_FLOAT_EQ(hud->checkPoints[1]->anchoredPosition().x, w / 2);

    Ride(150.0f);
    // The jump from the start passes two checkpoints at once, at 500 and 1000 m. Both markers must
    // change colour while the third keeps its own, and 1000 of 2000 m fills half the bar.
    PlaceBikeAt(1000.0f);
    StepAndRefresh(2);
    EXPECT_EQ(hud->player->anchoredPosition(), engine::Vector2(w / 2, 15.0f));
    EXPECT_FLOAT_EQ(hud->playerProgressImage->fillAmount, 0.5f);
    EXPECT_EQ(hud->checkPointsImage[0]->color, HudLayout::kCheckpointColours[1]);
    EXPECT_EQ(hud->checkPointsImage[1]->color, HudLayout::kCheckpointColours[1]);
    EXPECT_EQ(hud->checkPointsImage[2]->color, HudLayout::kCheckpointColours[0]);
    EXPECT_EQ(Text(hud->timeAddedText), "+20 SEC");
    EXPECT_TRUE(Shown(hud->timeAdded));
    StepAndRefresh(110);  // the added seconds fade out after a while
    EXPECT_NEAR(hud->timeAddedText->color.a, 0.0f, 1e-3f);
    PlaceBikeAt(1500.0f);  // the next checkpoint shows them again
    StepAndRefresh(2);
    EXPECT_NEAR(hud->timeAddedText->color.a, 1.0f, 1e-3f);
    EXPECT_EQ(hud->checkPointsImage[2]->color, HudLayout::kCheckpointColours[1]);
}

// A level may ask for more checkpoints than the scene has markers. Positions and the count of
// those reached still cover all nine; only the drawing has to stop at the last marker.
TEST_F(InGameUIManagerTest, MoreCheckpointsThanMarkersAndEmptyArraysReadNothingOutOfRange) {
    SelectCareerLevel(0, MissionObjective::Finish_in_Time, 2.0f, 60, 0, 9, 5);
    Start(Mode::Career);
    hud->LayoutCheckpoints();
    EXPECT_EQ(hud->checkPointPositionList.size(), 9u);
    for (int i = 0; i < 9; ++i) hud->OnCheckpointReached("5");
    EXPECT_EQ(hud->checkpointsReached, 9);

    // A scene that left the arrays empty or short.
    hud->bloodSplatters.clear();
    hud->glassBreakers.clear();
    hud->scoreBoosts.resize(1);
    hud->scoreValueColor.resize(2);
    hud->checkPointsColor.clear();
    hud->popUpAnimation.clear();
    // Both indices now point past the end of their emptied lists, so showing and fading the
    // overlays must check the range before each access.
    hud->bloodIndex = 7;
    hud->glassIndex = 3;
    GameSettings::bloodEffects = true;
    hud->ShowCrashEffects();
    hud->FadeCrashEffects();
    hud->OnCheckpointReached("5");
    hud->BlinkTimerColour(3, 3.5f);
    hud->SetScoreBoostIcons({true, true, true});
    rules->scoreBoostState = ScoreBoost::Wheelie;
    hud->UpdateScoreBoost();
    hud->ShowPopUpMessage("+1", true, true);
    // The state is still remembered as 3 although neither its icon nor its colour is left in the
    // shortened lists.
    EXPECT_EQ(hud->lastBoostState, 3);
}

// --- the message of the ride's end -------------------------------------------------------------------

// The end of a ride hides the ride panels and then shows how it ended: the message must be on
// the screen while they are hidden (not inside them), one at a time when a second end comes in
// the same wait, and gone once the ride goes on.
TEST_F(InGameUIManagerTest, TheEndMessageShowsAloneOverTheHiddenPanelsAndGoesWhenTheRideGoesOn) {
    Start(Mode::Career);
    // Member pointers pair each call with the message it should show, so one loop can try each
    // ending against all three messages.
    const struct {
        const char* name;
        void (InGameUIManager::*show)();
        engine::Ref<engine::Object> InGameUIManager::*message;
    } ends[] = {
        {"crashed", &InGameUIManager::ShowCrashedPopUp, &InGameUIManager::crashedPopUp},
        {"time up", &InGameUIManager::ShowTimeUpPopUp, &InGameUIManager::timeUpPopUp},
        {"completed", &InGameUIManager::Completed, &InGameUIManager::completedPopUp},
    };
    const auto onScreen = [this](engine::Ref<engine::Object> InGameUIManager::*message) {
        const engine::Object* o = ((*hud).*message).Get();
        // Asks about the parents too. A message placed inside a hidden panel would have its own
        // switch on and still not be seen.
        return o != nullptr && o->activeInHierarchy();
    };
    hud->SetRidePanelsActive(false);
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        ((*hud).*end.show)();
        // Both loops bind references into the same array, so equal addresses mean the same ending.
        // Just the latest message may be up; the one before it has to be gone.
        for (const auto& other : ends) EXPECT_EQ(onScreen(other.message), &other == &end) << other.name;
    }
    hud->SetRidePanelsActive(true);
    for (const auto& end : ends) EXPECT_FALSE(onScreen(end.message)) << end.name;
}

// --- crash overlays ------------------------------------------------------------------------------------

TEST_F(InGameUIManagerTest, WithoutBloodOnlyAGlassCrackShowsAndItFadesOutOverFiveSeconds) {
    Start(Mode::Endless);
    GameSettings::bloodEffects = false;
    hud->ShowCrashEffects();
    int glassShown = 0;
    for (const auto& g : hud->glassBreakers) glassShown += g->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(glassShown, 1);
    for (const auto& b : hud->bloodSplatters) EXPECT_FALSE(b->gameObject()->activeSelf());
    // The crack is one of several, so the test follows the index that the display stored instead
    // of assuming a fixed one.
    engine::CanvasGroup* crack = hud->glassBreakers[static_cast<std::size_t>(hud->glassIndex)].Get();
    EXPECT_FLOAT_EQ(crack->alpha, 0.8f);
    StepAndRefresh(125);  // 2.5 s
    // Half of the five seconds leaves half of the starting alpha: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(crack->alpha, 0.4f, 0.01f);
    StepAndRefresh(130);  // past 5 s
    EXPECT_FALSE(crack->gameObject()->activeSelf());

    GameSettings::bloodEffects = true;
    hud->ShowCrashEffects();
    engine::CanvasGroup* blood = hud->bloodSplatters[static_cast<std::size_t>(hud->bloodIndex)].Get();
    EXPECT_TRUE(blood->gameObject()->activeSelf());
    // 155 steps are 3.1 s. Blood clears sooner than glass, which takes five seconds.
    StepAndRefresh(155);  // past 3 s
    EXPECT_FALSE(blood->gameObject()->activeSelf());
}

// --- lightning -----------------------------------------------------------------------------------------

TEST_F(InGameUIManagerTest, LightningFlashesOnceOrTwiceAndGivesTheAmbientLightBack) {
    Start(Mode::Endless);
    engine::CanvasGroup* white = hud->whiteThunderImage.Get();
    const engine::Color base = engine::RenderSettings::ambientLight;
    bool sawSingle = false;
    bool sawDouble = false;
    // Chance decides between one flash and two, so seeds are tried until both have been seen, 59
    // at most. Each seed is set just before its flash to make the run repeatable.
    for (std::uint64_t seed = 1; seed < 60 && !(sawSingle && sawDouble); ++seed) {
        engine::Random::Stream("lightning").Seed(seed);
        hud->PlayLightningFlash();
        std::vector<float> alphas;
        float brightest = 0.0f;
        // The cap of 600 frames, 12 s, turns a flash that never ends into a failed assertion below
        // instead of an endless loop. Alpha is recorded before the step, so the list ends with the
        // last visible frame.
        for (int frame = 0; frame < 600 && white->gameObject()->activeSelf(); ++frame) {
            alphas.push_back(white->alpha);
            brightest = std::max(brightest, engine::RenderSettings::ambientLight.r);
            EXPECT_GE(engine::RenderSettings::ambientLight.r, base.r);
            EXPECT_LE(engine::RenderSettings::ambientLight.r, 1.0f);
            Step();
        }
        ASSERT_FALSE(white->gameObject()->activeSelf());
        EXPECT_EQ(engine::RenderSettings::ambientLight, base);
        EXPECT_GT(brightest, base.r);
        // Where the white turned from falling to rising again: the second flash.
        std::size_t turn = 0;
        for (std::size_t i = 2; i < alphas.size(); ++i) {
            // Three neighbouring samples are compared, a fall followed by a rise, so the loop
            // starts at 2. The smallest turn it can find is 1, which leaves 0 free to mean that
            // there was none.
            if (alphas[i] > alphas[i - 1] && alphas[i - 1] < alphas[i - 2]) turn = i - 1;
        }
        if (turn == 0) {
            sawSingle = true;
            EXPECT_LT(alphas.back(), 0.01f);
            // The flash goes out on the first frame below 0.01, so the sample before the last must
            // still be at or above it.
            EXPECT_GE(alphas[alphas.size() - 2], 0.01f);
        } else {
            sawDouble = true;
            // The first of two flashes turns round earlier, on the first sample below 0.05. Only
            // the second fades all the way to below 0.01.
            EXPECT_LT(alphas[turn], 0.05f);
            EXPECT_GE(alphas[turn - 1], 0.05f);
            EXPECT_LT(alphas.back(), 0.01f);
        }
    }
    EXPECT_TRUE(sawSingle);
    EXPECT_TRUE(sawDouble);
}

}  // namespace
}  // namespace game
