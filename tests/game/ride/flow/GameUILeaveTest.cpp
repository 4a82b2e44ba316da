// Leaving the ride: home, next mission, the garage for a new bike and restart; what each asks of
// the menu, and a build without the menu scene, which saves and ends the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/menus/navigation/MenuUiState.h"
#include "game/resources/RideTexts.h"
#include "game/resources/SceneNames.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "tests/game/ride/flow/RideFlowFixture.h"

namespace {

using engine::PlayerPrefs;
using game::Mode;
using game::RideSettings;
using game::RideTexts::kMenuReturnTargetKey;
using game::RideTexts::kUpgradeTutorialStateKey;

// Adds a menu scene that only counts its loads. A test that does not register it plays a game
// without a menu.
class GameUILeaveTest : public testsupport::RideFlowFixture {
protected:
    void SetUp() override {
        RideFlowFixture::SetUp();
        // The loops below expect a count of 0 or 1 in each row, so it has to start from zero with
        // every fresh game.
        menuLoads = 0;
    }
    int menuLoads = 0;
    // The loader builds nothing and only raises the counter. It captures this test object, so the
    // registration must not be used after the test is gone.
    void RegisterMenu() {
        engine::SceneManager::RegisterScene(game::SceneNames::kMenuScene, 3, [this](engine::Scene&) { ++menuLoads; });
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
};

// One way out of the ride, with what it must leave behind for the menu.
struct Exit {
    const char* name;
    // Runs after the ride has started, on the objects of that ride.
    std::function<void()> press;
    bool toMenu;
    // The requests expected in MenuUiState. Home and restart ask for neither screen.
    bool openCareer, openGarage;
};

// The lambdas look up the display and the flow when pressed, not when the list is built: at that
// time the row's ride does not exist yet.
std::vector<Exit> Exits() {
    return {
        {"home", [] { game::InGameUIManager::Instance->OnHomeButtonClick(); }, true, false, false},
        {"next mission", [] { game::InGameUIManager::Instance->OnNextMissionButtonClicked(); }, true, true, false},
        {"garage for a new bike", [] { game::GameUI::GetInstance()->GoToGarageForNewBike(); }, true, false, true},
        {"restart", [] { game::GameUI::GetInstance()->RestartRide(); }, false, false, false},
    };
}

TEST_F(GameUILeaveTest, EveryExitGoesToTheMenuWithItsRequestOrReloadsTheRide) {
    for (const Exit& exit : Exits()) {
        SCOPED_TRACE(exit.name);
        FreshGame();
        RegisterMenu();
        StartRiding();
        exit.press();
        // Leaving is not immediate even from a running ride, so the scene change gets two frames.
        Frames(2);
        EXPECT_EQ(game::MenuUiState::openCareerOnMenu, exit.openCareer);
        EXPECT_EQ(game::MenuUiState::openGarageOnMenu, exit.openGarage);
        EXPECT_EQ(menuLoads, exit.toMenu ? 1 : 0);
        // A restart loads the ride a second time, while the exits to the menu leave it at the one
        // load from the start.
        EXPECT_EQ(rideLoads, exit.toMenu ? 1 : 2);
        EXPECT_EQ(ActiveScene(), exit.toMenu ? std::string(game::SceneNames::kMenuScene) : RideSceneName());
        EXPECT_FALSE(engine::Application::quitRequested());
    }
}

TEST_F(GameUILeaveTest, WithoutAMenuSceneTheRequestIsSavedAndTheGameEnds) {
    for (const Exit& exit : Exits()) {
        // A restart needs no menu, so the missing scene does not concern it.
        if (!exit.toMenu) continue;
        SCOPED_TRACE(exit.name);
        // RegisterMenu is left out after this, which is the whole setup of the case.
        FreshGame();
        RideSettings::mode = Mode::Career;
        StartRiding();
        exit.press();
        Frames(2);
        EXPECT_TRUE(engine::Application::quitRequested());
        EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0) << "the requests must reach the disk";
        // The ride scene stays until the game ends; nothing else is loaded.
        EXPECT_EQ(ActiveScene(), RideSceneName());
        EXPECT_EQ(rideLoads, 1);
    }
}

TEST_F(GameUILeaveTest, LeavingWhilePausedResumesTimeFirstAndLeavesAfterAHundredthOfASecond) {
    RegisterMenu();
    StartRiding();
    game::GameUI::GetInstance()->PauseRide();
    // Asks only for a time scale near zero, not for exactly zero.
    ASSERT_LT(engine::Time::timeScale, 0.1f);
    game::GameUI::GetInstance()->GoHome();
    // Time must run again before GoHome returns, while the menu is loaded only in the next frame.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(menuLoads, 0);
    Frames(1);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(GameUILeaveTest, LeavingAFinishedRideWaitsATenthOfASecond) {
    RegisterMenu();
    StartRiding();
    // Set by hand instead of through EndRide, so that no pop-up wait or offer runs beside the
    // delay being measured.
    RideSettings::raceState = game::RaceState::Finished;
    game::GameUI::GetInstance()->GoHome();
    // Brackets the delay of 0.1 s: nothing at 0.08 s, the menu at 0.12 s.
    Seconds(0.08f);
    EXPECT_EQ(menuLoads, 0);
    Seconds(0.04f);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(GameUILeaveTest, TheNextMissionButtonStoresWhereTheMenuOpens) {
    struct Row {
        Mode mode;
        // Counted from zero, so 4 and 9 are the fifth and the tenth level.
        int level;
        int tutorialBefore;
        // Target 2 is the mode selection, which the other modes get at any level; the remaining
        // career levels store 1.
        int target, tutorialAfter;
    };
    // In the career the tutorial state goes from 0 to 1, but a 2 stays 2. The other modes leave it
    // at 0.
    const std::vector<Row> rows = {
        // After the fifth and the tenth career level the mode selection comes first.
        {Mode::Career, 3, 0, 1, 1}, {Mode::Career, 4, 0, 2, 1}, {Mode::Career, 5, 0, 1, 1},
        {Mode::Career, 9, 0, 2, 1}, {Mode::Career, 10, 0, 1, 1}, {Mode::Career, 0, 2, 1, 2},
        {Mode::Endless, 4, 0, 2, 0}, {Mode::TimeTrial, 0, 0, 2, 0}, {Mode::Relax, 5, 0, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.mode) << " level " << row.level);
        FreshGame();
        RegisterMenu();
        RideSettings::mode = row.mode;
        game::Levels::GetInstance()->selectedMissionIndex = row.level;
        // Written before the ride starts, so that the button finds the row's state in place.
        PlayerPrefs::SetInt(kUpgradeTutorialStateKey, row.tutorialBefore);
        StartRiding();
        Hud()->OnNextMissionButtonClicked();
        // Read straight after the press, without a frame: the values must be stored before the
        // menu scene gets to load.
        EXPECT_EQ(PlayerPrefs::GetInt(kMenuReturnTargetKey, 0), row.target);
        EXPECT_EQ(PlayerPrefs::GetInt(kUpgradeTutorialStateKey, 0), row.tutorialAfter);
        EXPECT_TRUE(game::MenuUiState::openCareerOnMenu);
        // One press may pass this ad transition only once.
        EXPECT_EQ(game::AdAndAnalyticsManager::TransitionPasses(game::AdTransition::GameWinTo), 1);
    }
}

// Only a completed mission turns state 0 into 1. A state of 2 is kept, so the tutorial does not
// become due again.
TEST_F(GameUILeaveTest, TheHomeButtonMakesTheUpgradeTutorialDueAfterACompletion) {
    struct Row {
        bool completed;
        int before, after;
    };
    for (const Row& row : std::vector<Row>{{true, 0, 1}, {false, 0, 0}, {true, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << row.completed << " " << row.before);
        FreshGame();
        RegisterMenu();
        PlayerPrefs::SetInt(kUpgradeTutorialStateKey, row.before);
        StartRiding();
        Rules()->isMissionCompleted = row.completed;
        // Opened first so that the home button has an open settings screen to clear.
        Flow()->OnSettingsOpened();
        Hud()->OnHomeButtonClick();
        EXPECT_EQ(PlayerPrefs::GetInt(kUpgradeTutorialStateKey, 0), row.after);
        EXPECT_TRUE(game::AdAndAnalyticsManager::canShowAppOpenAd);
        EXPECT_FALSE(Flow()->isSettingsOpen);
        Frames(2);
        EXPECT_EQ(menuLoads, 1);
    }
}

}  // namespace
