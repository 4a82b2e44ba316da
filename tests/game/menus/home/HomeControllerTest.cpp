// The home controller: the selection handlers turn the player's choices into the saved ride
// selection and start the ride (or open the next screen); the cash labels count up to the
// balance; the power rating and its hint; the rate-us button; and the requests a ride left.
#include "game/menus/home/HomeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/menus/navigation/MenuUiState.h"
#include "game/resources/LoadingTexts.h"
#include "game/resources/MenuTexts.h"
#include "game/resources/RideRunTexts.h"
#include "game/resources/RideTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/GameSettings.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/Utility.h"
#include "tests/game/menus/MenuTestScene.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using Names = std::vector<std::string>;

// Enters the menu scene, calls the home controller's handlers as its buttons would, and reads the
// outcome from the shared state classes, the labels and the panels that are up. Much of that state
// is static, so each test sets the values it depends on, mostly after EnterMenu and before the
// handler. Saved choices are proved by wiping the ride settings in memory and loading them back. A
// started ride is recognised by the loading scene together with the name of the scene to come.
class HomeControllerTest : public testsupport::MenuTestScene {
protected:
    // What the saved ride selection holds (read back into the state classes).
    static void ReadSavedSelection() {
        // The reset comes first, so a choice that was set in memory but not saved falls back to
        // its default and can't satisfy the check by accident.
        RideSettings::ResetToClassDefaults();
        SaveSystem::LoadRideSelection();
        SaveSystem::LoadSettings();
    }
    // Builds the expected scene name from the settings in memory, so it has to be asked before
    // ReadSavedSelection replaces them.
    static bool RideStarted() {
        return engine::SceneManager::GetActiveScene().name() == SceneNames::kLoadingScene &&
               GameSettings::nextSceneName == Utility::RideSceneName(RideSettings::location, RideSettings::timeOfDay);
    }
};

TEST_F(HomeControllerTest, EachChoiceIsSavedAndLeadsToTheNextScreenOrTheRide) {
    struct Row {
        const char* what;
        // Differs from the mode the row's handler picks: career starts from Endless, the other
        // modes from Career. A handler that does nothing therefore fails.
        Mode mode;  // the mode chosen before
        std::function<void(HomeController&)> choose;
        // Runs after the settings were reset and loaded, so it sees the saved values.
        std::function<void()> expectSaved;
        // Compared only when no ride starts; rows that start one leave it empty.
        Names up;
        bool rideStarted;
    };
    const std::vector<Row> rows = {
        {"career", Mode::Endless, [](HomeController& h) { h.OnGameModeCareerClicked(); },
         [] { EXPECT_EQ(RideSettings::mode, Mode::Career); }, {"LevelList"}, false},
        {"endless", Mode::Career, [](HomeController& h) { h.OnGameModeEndlessClicked(); },
         [] { EXPECT_EQ(RideSettings::mode, Mode::Endless); }, {"DayNight"}, false},
        {"time trial", Mode::Career, [](HomeController& h) { h.OnGameModeTimeTrialClicked(); },
         [] { EXPECT_EQ(RideSettings::mode, Mode::TimeTrial); }, {"DayNight"}, false},
        {"relax", Mode::Career, [](HomeController& h) { h.OnGameModeRelaxClicked(); },
         [] { EXPECT_EQ(RideSettings::mode, Mode::Relax); }, {"DayNight"}, false},
        {"evening", Mode::Endless, [](HomeController& h) { h.OnTimeOfDayEveningClicked(); },
         [] { EXPECT_EQ(RideSettings::timeOfDay, TimeOfDay::Evening); }, {"Way"}, false},
        {"night", Mode::Endless, [](HomeController& h) { h.OnTimeOfDayNightClicked(); },
         [] { EXPECT_EQ(RideSettings::timeOfDay, TimeOfDay::Night); }, {"Way"}, false},
        {"two-way endless: the ride", Mode::Endless, [](HomeController& h) { h.OnDifficultyTwoWayClicked(); },
         [] { EXPECT_EQ(RideSettings::trafficDirection, TrafficDirection::TwoWay); }, {}, true},
        {"one-way time trial: the ride", Mode::TimeTrial, [](HomeController& h) { h.OnDifficultyOneWayClicked(); },
         [] { EXPECT_EQ(RideSettings::trafficDirection, TrafficDirection::OneWay); }, {}, true},
        {"two-way relax: the density first", Mode::Relax, [](HomeController& h) { h.OnDifficultyTwoWayClicked(); },
         [] { EXPECT_EQ(RideSettings::trafficDirection, TrafficDirection::TwoWay); }, {}, false},
        {"relax density, then play", Mode::Relax,
         [](HomeController& h) {
             // 0.337 is 33.7 percent and must be saved as 33: the fraction is cut off, not rounded
             // to 34.
             h.OnTrafficDensitySliderValueChanged(0.337f);
             h.OnTrafficDensityPlayClicked();
         },
         [] { EXPECT_EQ(RideSettings::trafficDensity, 33); }, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Entered anew for each row, since a row that starts a ride leaves the loading scene
        // active.
        EnterMenu();
        RideSettings::mode = row.mode;
        // The relax rows begin one-way, so the TwoWay expected by one of them has to come from its
        // handler. For the other modes the direction keeps its value.
        RideSettings::trafficDirection = row.mode == Mode::Relax ? TrafficDirection::OneWay : RideSettings::trafficDirection;
        HomeController* home = Home();
        // Clears the panels that are up, so Up() afterwards lists what the choice opened. The
        // two-way relax row expects an empty list: the density panel does not count as one of
        // these screens.
        Nav()->CloseMenu();
        row.choose(*home);
        if (row.rideStarted) {
            EXPECT_TRUE(RideStarted());
        } else {
            EXPECT_NE(engine::SceneManager::GetActiveScene().name(), SceneNames::kLoadingScene);
            // Gives the next screen 60 frames to come up before the list is read.
            Frames(60);
            EXPECT_EQ(Up(), row.up);
        }
        // Kept aside because ReadSavedSelection overwrites it. For a started ride, the saved
        // location must be the one the ride was started with.
        const Location location = RideSettings::location;
        ReadSavedSelection();
        row.expectSaved();
        if (row.rideStarted) {
            EXPECT_EQ(RideSettings::location, location);
        }
    }
}

TEST_F(HomeControllerTest, RelaxOpensTheDensityPanelWithTheSavedDensityAndTheSliderSetsWholePercents) {
    EnterMenu();
    RideSettings::mode = Mode::Relax;
    RideSettings::trafficDensity = 70;
    // The table above reaches the density panel by the two-way button; here the one-way button
    // must open it too, with the saved 70 already in the label.
    Home()->OnDifficultyOneWayClicked();
    EXPECT_TRUE(Home()->trafficDensityPanel->activeSelf());
    EXPECT_EQ(Home()->trafficDensityText->text, "70%");
    // Setting and label must agree on the whole percent: 0.337 gives 33 and "33%".
    Home()->OnTrafficDensitySliderValueChanged(0.337f);
    EXPECT_EQ(RideSettings::trafficDensity, 33);
    EXPECT_EQ(Home()->trafficDensityText->text, "33%");
    Home()->OnTrafficDensityCloseClicked();
    EXPECT_FALSE(Home()->trafficDensityPanel->activeSelf());
}

TEST_F(HomeControllerTest, TheTriedFlagsAndTheRatedFlagReachTheDiskAtOnce) {
    EnterMenu();
    struct Row {
        std::function<void(HomeController&)> press;
        const char* key;
    };
    // RateUs stands last; the checks after the loop on the button and the opened link rely on it
    // having been pressed.
    const Row rows[] = {{[](HomeController& h) { h.OnGameModeEndlessClicked(); }, MenuTexts::kEndlessTriedKey},
                        {[](HomeController& h) { h.OnGameModeTimeTrialClicked(); }, MenuTexts::kTimeTrialTriedKey},
                        {[](HomeController& h) { h.OnGameModeRelaxClicked(); }, MenuTexts::kRelaxTriedKey},
                        {[](HomeController& h) { h.RateUs(); }, RideTexts::kRatedKey}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        row.press(*Home());
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, 0), 1);
        // The value read above could come from memory alone. A pending count of 0 shows that the
        // handler itself wrote it out, without waiting for a later save.
        EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);
    }
    EXPECT_FALSE(Home()->rateUsButton->activeSelf());
    // Ends the test on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(), RideTexts::kStoreLinkPrefix + engine::Application::identifier);
    // Rated once: the next visit keeps the button hidden.
    EnterMenu();
    EXPECT_FALSE(Home()->rateUsButton->activeSelf());
}

TEST_F(HomeControllerTest, TheLocationDrawMapsZeroToTheCityAndTwoToTheHighway) {
    EnterMenu();
    // The index is the number drawn, so the order of this array is the mapping under test: 0 City,
    // 1 Desert, 2 Highway, 3 Snow.
    const Location byDraw[] = {Location::City, Location::Desert, Location::Highway, Location::Snow};
    for (int i = 0; i < 40; ++i) {
        // An object of its own, taken anew each round just before the controller draws. Drawing
        // from it foretells the controller's number without using it up; taken after
        // PickRandomLocation it would no longer match.
        engine::Random next = engine::Random::Stream(RideRunTexts::kLocationDrawStream);
        // Both ends count, which gives the four values 0 to 3 and keeps the index inside byDraw.
        const int draw = next.RangeInclusive(0, 3);
        Home()->PickRandomLocation();
        EXPECT_EQ(RideSettings::location, byDraw[draw]) << draw;
    }
}

TEST_F(HomeControllerTest, TheCashLabelsCountUpToTheBalance) {
    EnterMenu();
    PlayerProgress::cash = 1000;
    // Puts 1,000 into the labels, the value the count must start from; the balance is raised only
    // afterwards.
    Home()->RefreshCoinTexts();
    PlayerProgress::cash = 5000;
    // With false the labels stay as they are: 30 frames later they still read 1,000 although the
    // balance is 5,000.
    Home()->AnimateCoinCounter(0.4f, false);
    Frames(30);
    EXPECT_EQ(Home()->totalCoinText[0]->text, "1,000");
    Home()->AnimateCoinCounter(0.4f, true);
    Frames(12);
    // The label groups its thousands with commas, so the text is parsed back into a number before
    // it is compared.
    const int halfway = Utility::ParseGroupedNumber(Home()->totalCoinText[1]->text);
    // Strictly between both ends: a label that jumps straight to 5,000 fails, and so does one that
    // has not started. After 20 more frames it must stand exactly on the balance.
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 5000);
    Frames(20);
    EXPECT_EQ(Home()->totalCoinText[0]->text, "5,000");
    EXPECT_EQ(Home()->totalCoinText[1]->text, "5,000");
}

TEST_F(HomeControllerTest, ThePowerRatingShowsTheBikeAndTheHintShowsWhileItIsBelowTheRecommendedOne) {
    EnterMenu();
    BikeValues* bike = BikeManager::GetInstance()->GetBikeAt(RideSettings::selectedBikeIndex);
    // Ends the test here if there is no selected bike, as the lines below write through the
    // pointer.
    ASSERT_NE(bike, nullptr);
    // A base of 50 with two upgrades must read 60 in the power label, and that 60 is what the rows
    // below are measured against.
    bike->powerBase = 50.0f;
    bike->powerUpgradeCur = 2;
    engine::RectTransform* hint = engine::RectTransform::Create("Hint");
    // The hint is added by the test, so its object can be watched directly as the controller
    // switches it on and off.
    Home()->upgradeText.push_back(hint->gameObject()->AddComponent<engine::Text>());
    engine::RectTransform* recommended = engine::RectTransform::Create("Recommended");
    Home()->recomendedPRText.push_back(recommended->gameObject()->AddComponent<engine::Text>());
    struct Row {
        float recommended;
        bool hint;
    };
    // Against a rating of 60, 65 shows the hint, and 60 does not, since equal is enough. The hint
    // is on after the first row, so the second also proves that it is switched off again. 42.5
    // adds a fraction to the text.
    for (const Row row : {Row{65.0f, true}, Row{60.0f, false}, Row{42.5f, false}}) {
        SCOPED_TRACE(row.recommended);
        Home()->SetRecommendedPower(row.recommended);
        EXPECT_EQ(Home()->prText[0]->text, "60");
        EXPECT_EQ(Home()->recomendedPRText[0]->text, MenuTexts::kRecommendedPrefix + Utility::FormatFloat(row.recommended));
        EXPECT_EQ(hint->gameObject()->activeSelf(), row.hint);
    }
}

TEST_F(HomeControllerTest, ACareerAndAGarageRequestLeftTogetherAreServedOnePerPhysicsStep) {
    EnterMenu();
    Levels* levels = Levels::GetInstance();
    levels->unlockedMissionIndex = 0;
    // Selects mission 5 while the highest unlocked index is 0, so serving the career request has
    // to bring the selection back to 0.
    levels->selectedMissionIndex = 5;
    MenuUiState::openCareerOnMenu = true;
    MenuUiState::openGarageOnMenu = true;
    // One physics step serves one request, the career one first. The garage flag must survive this
    // step, or the second request would be lost.
    engine::HeadlessDriver::Step(engine::Time::fixedDeltaTime);
    EXPECT_FALSE(MenuUiState::openCareerOnMenu);
    EXPECT_TRUE(MenuUiState::openGarageOnMenu);
    EXPECT_EQ(levels->selectedMissionIndex, levels->unlockedMissionIndex);
    EXPECT_FALSE(MenuUiState::isGarageOpen);
    engine::HeadlessDriver::Step(engine::Time::fixedDeltaTime);
    EXPECT_FALSE(MenuUiState::openGarageOnMenu);
    EXPECT_TRUE(MenuUiState::isGarageOpen);
}

TEST_F(HomeControllerTest, EachTransitionButtonAsksForTheInterstitialOfItsTransition) {
    EnterMenu();
    using H = HomeController;
    struct Row {
        // A pointer to the handler, so one loop can press all ten buttons on the current
        // controller.
        void (H::*handler)();
        AdTransition transition;
    };
    const Row rows[] = {
        {&H::AD_Home2Settings, AdTransition::Home2Settings}, {&H::AD_Settings2Home, AdTransition::Settings2Home},
        {&H::AD_Garage2Home, AdTransition::Garage2Home},     {&H::AD_Home2Garage, AdTransition::Home2Garage},
        {&H::AD_Garage2Modes, AdTransition::Garage2Modes},   {&H::AD_Home2Modes, AdTransition::Home2Modes},
        {&H::AD_Modes2Levels, AdTransition::Modes2Levels},   {&H::AD_Levels2Modes, AdTransition::Levels2Modes},
        {&H::AD_Modes2Track, AdTransition::Modes2Track},     {&H::AD_Track2Modes, AdTransition::Track2Modes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.transition));
        const int before = AdAndAnalyticsManager::TransitionPasses(row.transition);
        // Sums over all the rows, including the one under test. If the total grows by exactly 1
        // while this row's own count also grows by 1, no other transition in the table was
        // counted.
        int others = 0;
        for (const Row& other : rows) others += AdAndAnalyticsManager::TransitionPasses(other.transition);
        (Home()->*row.handler)();
        EXPECT_EQ(AdAndAnalyticsManager::TransitionPasses(row.transition), before + 1);
        int after = 0;
        for (const Row& other : rows) after += AdAndAnalyticsManager::TransitionPasses(other.transition);
        EXPECT_EQ(after, others + 1);
    }
}

TEST_F(HomeControllerTest, TheMenuRunsAtFullSpeedAndShowsTheBalanceFromItsFirstFrame) {
    // Nearly stopped time, set before the menu is entered: entering must bring it back to exactly
    // 1, or the menu's animations would barely move.
    engine::Time::timeScale = 1e-7f;
    // Also set before EnterMenu, so the label has to show the full balance on entry. The test
    // plays no frames of its own in which it could count up.
    PlayerProgress::cash = 123456;
    EnterMenu();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(Home()->totalCoinText[0]->text, "123,456");
}

}  // namespace
}  // namespace game
