// The menu's screen graph: what is up after each way through it and which interstitial each
// asks for, the screen that a ride's return target or the garage flag opens when the menu
// starts (once), and the reward fly-in.
#include "game/menus/navigation/MenuAnimationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/menus/navigation/MenuUiState.h"
#include "game/resources/MenuTexts.h"
#include "game/resources/RideTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Utility.h"
#include "tests/game/menus/MenuTestScene.h"

namespace game {
namespace {

using Names = std::vector<std::string>;
using engine::PlayerPrefs;

class MenuAnimationManagerTest : public testsupport::MenuTestScene {
protected:
    // Tests read this count before and after their steps and compare the difference, so requests
    // made by earlier rows do not disturb the result.
    static int Asked(AdTransition transition) { return AdAndAnalyticsManager::TransitionPasses(transition); }
};

// Each row enters the menu afresh and calls its steps back to back, with no frame between them. A
// screen must therefore end up right even when the next call arrives before the previous
// transition has had any time to play.
TEST_F(MenuAnimationManagerTest, EachWayThroughTheScreensLeavesItsScreensUpAndAsksForItsInterstitial) {
    struct Row {
        const char* what;
        std::function<void(MenuAnimationManager&)> steps;
        Names up;
        // Only the two transitions that leave the modes are measured, so a None row demands that
        // neither of those counts moves.
        AdTransition asked;  // None: no interstitial asked for by the navigator
    };
    const std::vector<Row> rows = {
        {"home to the modes", [](MenuAnimationManager& n) { n.Menu2ModeSelection(); }, {"Modes"}, AdTransition::None},
        {"the modes' back button after home",
         [](MenuAnimationManager& n) {
             n.Menu2ModeSelection();
             n.CloseModeSelection();
         },
         {"Home"}, AdTransition::Modes2Home},
        {"the modes' back button after the garage",
         [](MenuAnimationManager& n) {
             // CloseModeSelection is the same call that leads home in the row above. Entering the
             // modes through Garage2ModeSelection is what makes it return to the garage here, and
             // the interstitial asked for changes with it.
             n.OpenGarage();
             n.Garage2ModeSelection();
             n.CloseModeSelection();
         },
         {"Garage"}, AdTransition::Modes2Garage},
        {"modes to the level list and back",
         [](MenuAnimationManager& n) {
             n.Menu2ModeSelection();
             n.OpenLevelSelection();
             n.CloseLevelSelection();
         },
         {"Modes"}, AdTransition::None},
        {"the direction over the time of day",
         [](MenuAnimationManager& n) {
             n.Menu2ModeSelection();
             n.OpenDayNightSelection();
             // The direction does not replace the time of day: both are expected up, whereas the
             // modes beneath them are gone.
             n.OpenWaySelection();
         },
         {"DayNight", "Way"}, AdTransition::None},
        {"the direction's back button",
         [](MenuAnimationManager& n) {
             n.Menu2ModeSelection();
             n.OpenDayNightSelection();
             n.OpenWaySelection();
             n.CloseWaySelection();
         },
         {"DayNight"}, AdTransition::None},
        {"the time of day's back button",
         [](MenuAnimationManager& n) {
             n.Menu2ModeSelection();
             n.OpenDayNightSelection();
             n.CloseDayNightSelection();
         },
         {"Modes"}, AdTransition::None},
        {"the garage and back home",
         [](MenuAnimationManager& n) {
             n.OpenGarage();
             n.CloseGarage();
         },
         {"Home"}, AdTransition::None},
        {"the garage's panels and back",
         [](MenuAnimationManager& n) {
             n.OpenGarage();
             n.OpenUpgrade();
             n.CloseUpgrade();
             n.OpenPaint();
             n.ClosePaint();
             n.OpenDecals();
             n.CloseDecals();
             n.OpenCharacters();
             // The characters are left through CloseGloves, and the gloves are then opened without
             // being closed, which is why this row expects Gloves and not Garage.
             n.CloseGloves();
             n.OpenGloves();
         },
         {"Gloves"}, AdTransition::None},
        {"the settings and back",
         [](MenuAnimationManager& n) {
             n.OpenSettingsPanel();
             n.CloseSettingsPanel();
         },
         {"Home"}, AdTransition::None},
        {"the daily bonus over home", [](MenuAnimationManager& n) { n.OpenDailyRewards(); }, {"Home", "Daily"},
         AdTransition::None},
        {"the daily bonus closed", [](MenuAnimationManager& n) {
             n.OpenDailyRewards();
             n.CloseDailyRewards();
         },
         {"Home"}, AdTransition::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EnterMenu();
        // Taken after the menu is entered, so the difference below covers the row's own steps and
        // the frames that follow them.
        const int modes2Home = Asked(AdTransition::Modes2Home), modes2Garage = Asked(AdTransition::Modes2Garage);
        row.steps(*Nav());
        // Gives the queued transitions time to finish; the screens and the counts are read in the
        // settled state.
        Frames(120);
        EXPECT_EQ(Up(), row.up);
        // Checks for exactly one request, so a transition asked for twice fails just like a
        // missing one.
        EXPECT_EQ(Asked(AdTransition::Modes2Home) - modes2Home, row.asked == AdTransition::Modes2Home ? 1 : 0);
        EXPECT_EQ(Asked(AdTransition::Modes2Garage) - modes2Garage, row.asked == AdTransition::Modes2Garage ? 1 : 0);
    }
}

// No frames run here, so the garage flag has to change inside the calls themselves and not at the
// end of an animation.
TEST_F(MenuAnimationManagerTest, TheGarageIsMarkedOpenWhileItIsUpAndClosingTheSettingsSavesThem) {
    EnterMenu();
    Nav()->OpenGarage();
    EXPECT_TRUE(MenuUiState::isGarageOpen);
    Nav()->CloseGarage();
    EXPECT_FALSE(MenuUiState::isGarageOpen);
    Nav()->OpenSettingsPanel();
    Nav()->CloseSettingsPanel();
    // Zero pending changes right after the call means that closing the settings has written
    // everything out, without waiting for a later save.
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);
}

TEST_F(MenuAnimationManagerTest, TheReturnTargetAndTheGarageFlagOpenTheirScreenOnceThenReadZero) {
    struct Row {
        const char* what;
        const char* key;
        int value;
        Names up;
    };
    // The garage takes the place of home, while the level list and the modes are expected together
    // with it.
    const Row rows[] = {
        {"career level list", RideTexts::kMenuReturnTargetKey, 1, {"Home", "LevelList"}},
        {"mode screen", RideTexts::kMenuReturnTargetKey, 2, {"Home", "Modes"}},
        {"garage", MenuTexts::kOpenGarageKey, 1, {"Garage"}},
        {"nothing asked for", RideTexts::kMenuReturnTargetKey, 0, {"Home"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set before the menu is entered, because the value is looked at when the menu starts.
        PlayerPrefs::SetInt(row.key, row.value);
        EnterMenu();
        Frames(120);
        EXPECT_EQ(Up(), row.up);
        // The default of -1 tells a key that was reset to 0 from one that was deleted: a deleted
        // key would read -1 and fail.
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -1), 0);
        // The next visit of the menu opens at home.
        EnterMenu();
        Frames(120);
        EXPECT_EQ(Up(), Names{"Home"});
    }
}

TEST_F(MenuAnimationManagerTest, TheLevelListOpensScrolledToTheCurrentLevelWithTheCoverGoneAtOnce) {
    PlayerPrefs::SetInt(RideTexts::kMenuReturnTargetKey, 1);
    // The scene is loaded directly so that the cover can be seen before any frame has run and the
    // current level can be set before the list scrolls to it.
    ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::kMenuScene));
    // The career's current level, as a ride left it (the menu's wake looked the levels over).
    Levels::GetInstance()->currentMissionIndex = 7;
    EXPECT_TRUE(Nav()->loadingPanel->activeSelf());
    Frames(3);
    EXPECT_FALSE(Nav()->loadingPanel->activeSelf());
    // Slot 7 stands at 1500 from the content's left end (the content's centre is at 1200): the
    // content moves left by the difference, which puts the slot at the view's centre.
    EXPECT_NEAR(Nav()->content->anchoredPosition().x, -300.0f, 0.5f);
    EXPECT_TRUE(engine::Object::Find("LevelList")->activeSelf());
}

TEST_F(MenuAnimationManagerTest, ACashRewardIsCreditedAndSavedAtOnceCountedUpAndSavedAgainAtTheEnd) {
    // The values stand for the pressed button's index; -1 lies outside any list.
    for (const int pressed : {1, 5, -1}) {
        SCOPED_TRACE(pressed);
        EnterMenu();
        AdAndAnalyticsManager::rewardAmount = 1000;
        // The totals carry over from one pass to the next, so each pass measures from what it
        // finds.
        const int cash = PlayerProgress::cash, earned = PlayerProgress::totalCashEarned;
        // Puts the old total on the labels first; otherwise the check in the middle of the fly-in
        // would have no known starting text.
        Home()->RefreshCoinTexts();
        Nav()->ShowRewardedAnimation(pressed);
        Nav()->GrantAdCashReward();
        // A pressed button outside the list still pays (the fly-in starts mid-screen).
        EXPECT_EQ(PlayerProgress::cash, cash + 1000);
        EXPECT_EQ(PlayerProgress::totalCashEarned, earned + 1000);
        // The reward is already stored before the first frame of the fly-in, so closing the game
        // during the animation does not lose it.
        EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);
        EXPECT_TRUE(Nav()->emptyPanel->activeSelf());
        Frames(60);
        // The label still shows the old total here although the cash has already grown by 1000:
        // the text follows the animation, not the balance.
        EXPECT_EQ(Home()->totalCoinText[0]->text, Utility::FormatGroupedNumber(cash));
        Frames(90);
        // After 150 frames altogether the count has finished and both labels agree with the
        // balance.
        EXPECT_EQ(Home()->totalCoinText[0]->text, Utility::FormatGroupedNumber(cash + 1000));
        EXPECT_EQ(Home()->totalCoinText[1]->text, Utility::FormatGroupedNumber(cash + 1000));
        EXPECT_FALSE(Nav()->emptyPanel->activeSelf());
        EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);
    }
}

}  // namespace
}  // namespace game
