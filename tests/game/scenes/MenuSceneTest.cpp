// The menu scene as built: the navigator knows every screen and overlay, each screen has its
// entrance, the level list has a card per career level, and a player's taps on the buttons go
// from home through the selection screens to the ride, and into the garage and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/menus/animation/GarageAnimation.h"
#include "game/menus/animation/LevelSelectionAnimation.h"
#include "game/menus/animation/MenuAnimation.h"
#include "game/menus/animation/ModeSelectionAnimation.h"
#include "game/menus/animation/PaintsAnimation.h"
#include "game/menus/animation/Tween_Transition.h"
#include "game/menus/animation/UpgradeAnimation.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/LevelRows.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/resources/RideTexts.h"
#include "game/resources/SceneNames.h"
#include "game/resources/SceneTable.h"
#include "game/state/GameSettings.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

namespace N = MenuSceneTexts;
using engine::Object;

// Plays through the menu scene by pressing its buttons and running fixed frames, then reads which
// screens are active and what the ride settings hold. EnterMenu launches the game, loads the scene
// and waits for the opening to end; after that Nav gives the navigator, whose references lead to
// the screens. Tap finds a button below a screen, presses it and waits for the change of screens
// to finish. Nav dereferences the instance directly, so the menu has to be loaded first. Tests
// about the opening itself, or with state to set before it, launch and load on their own.
class MenuSceneTest : public testsupport::GameFixture {
protected:
    // 90 frames are 3 s, enough for the transition overlay to open and go and for home to come up.
    // The ASSERT leaves only this helper, not the test that called it.
    void EnterMenu() {
        Launch(1);
        ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::kMenuScene));
        Frames(90);
    }
    // Steps of 1/30 s, so a count divided by 30 gives the seconds; the sound and transition tests
    // depend on this step.
    static void Frames(int count) { engine::HeadlessDriver::RunFrames(count, 1.0f / 30.0f); }
    static MenuAnimationManager& Nav() { return *MenuAnimationManager::Instance.Get(); }
    // The button of this name on this screen (its direct child, or one of the screen's panels').
    static engine::Button* ButtonOn(const engine::Component* screen, const char* name) {
        // Walks the tree with its own stack. An object's children are all compared before any of
        // them is opened, so a direct child of the screen wins over a deeper button of the same
        // name. Active state is not looked at, so buttons on hidden panels are found too.
        std::vector<const engine::Transform*> open = {&screen->transform()};
        while (!open.empty()) {
            const engine::Transform* t = open.back();
            open.pop_back();
            for (const engine::Transform* child : t->children()) {
                if (child->gameObject()->name() == name) {
                    // An object with the right name but no Button does not end the search; it is
                    // opened like the others.
                    if (auto* button = child->gameObject()->GetComponent<engine::Button>()) return button;
                }
                open.push_back(child);
            }
        }
        // Records the failure without stopping the test, so callers have to check for null.
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    // The 45 frames, 1.5 s, run even when the button is missing. The next check then sees a
    // settled menu either way.
    static void Tap(const engine::Component* screen, const char* name) {
        if (engine::Button* button = ButtonOn(screen, name)) button->Press();
        Frames(45);
    }
    static bool Up(const engine::Component* screen) { return screen->gameObject()->activeSelf(); }
};

TEST_F(MenuSceneTest, TheNavigatorKnowsEveryScreenAndOverlayOfTheMenuAndTheListHasACardPerLevel) {
    EnterMenu();
    MenuAnimationManager& n = Nav();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), SceneTable::kMenuSceneIndex);
    // Joined into one condition: a failure says that some reference is unset, not which one.
    EXPECT_TRUE(n.menuAnimation && n.modeSelectionAnimation && n.dayNightSelectionAnimation && n.waySelectionAnimation &&
                n.levelSelectionAnimation && n.garageAnimation && n.upgradeAnimation && n.paintAnimation &&
                n.glovesAnimation && n.decalsAnimation);
    EXPECT_TRUE(n.settingsPanel && n.dailyRewardsPanel && n.loadingPanel && n.emptyPanel && n.buyAnimation &&
                n.cashParticles && n.goldParticles && n.scrollView && n.content);
    // The navigator and the level screen's animation each keep a list of the cards, and both must
    // have one entry per career level.
    EXPECT_EQ(n.levelSlots.size(), static_cast<std::size_t>(kCareerLevelCount));
    EXPECT_EQ(n.levelSelectionAnimation->levelButtonRectList.size(), static_cast<std::size_t>(kCareerLevelCount));
    EXPECT_FALSE(n.rewardedButtons.empty());
    EXPECT_NE(ToastManager::instance.Get(), nullptr);
    // The transition overlay opened and went.
    EXPECT_EQ(Object::FindFirstObjectOfType<Tween_Transition>(), nullptr);
    // After the start: home is up and nothing else; the loading cover and the blocker are gone.
    EXPECT_TRUE(Up(n.menuAnimation.Get()));
    for (const engine::Component* hidden :
         std::vector<const engine::Component*>{n.modeSelectionAnimation.Get(), n.levelSelectionAnimation.Get(),
                                               n.garageAnimation.Get(), n.dayNightSelectionAnimation.Get()}) {
        EXPECT_FALSE(Up(hidden)) << hidden->gameObject()->name();
    }
    EXPECT_FALSE(n.loadingPanel->activeSelf());
    EXPECT_FALSE(n.emptyPanel->activeSelf());
    // The camera's parent, the stands and the bike behind the screens.
    HomeController* home = Object::FindFirstObjectOfType<HomeController>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->cameraParent);
    EXPECT_NE(Object::Find(N::kBikeObject), nullptr);
    // 1000 is the cash of a new game, shown with grouped digits.
    EXPECT_EQ(home->totalCoinText.front()->text, Utility::FormatGroupedNumber(1000));
}

TEST_F(MenuSceneTest, TapsGoFromHomeThroughTheModeTimeAndDirectionToTheRide) {
    EnterMenu();
    MenuAnimationManager& n = Nav();
    Tap(n.menuAnimation.Get(), N::kStartButton);
    ASSERT_TRUE(Up(n.modeSelectionAnimation.Get()));
    EXPECT_FALSE(Up(n.menuAnimation.Get()));
    // Card 1 is the endless mode, which goes on to the time of day; card 0 goes to the level list
    // instead, as the back button test shows.
    Tap(n.modeSelectionAnimation.Get(), N::kModeCards[1]);
    EXPECT_EQ(RideSettings::mode, Mode::Endless);
    ASSERT_TRUE(Up(n.dayNightSelectionAnimation.Get()));
    Tap(n.dayNightSelectionAnimation.Get(), N::kTimeCards[2]);
    EXPECT_EQ(RideSettings::timeOfDay, TimeOfDay::Night);
    ASSERT_TRUE(Up(n.waySelectionAnimation.Get()));
    // Pressed without Tap, because its 45 frames would run on in the loading scene. The checks
    // below want the state right after the press, with the loading scene active and the ride's
    // scene name already chosen.
    if (engine::Button* twoWay = ButtonOn(n.waySelectionAnimation.Get(), N::kWayCards[1])) twoWay->Press();
    EXPECT_EQ(RideSettings::trafficDirection, TrafficDirection::TwoWay);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::kLoadingScene);
    // No tap picked a location, so it is read from the settings. Night is written out, so the name
    // is right only if the tap on the time card took effect.
    EXPECT_EQ(GameSettings::nextSceneName, Utility::RideSceneName(RideSettings::location, TimeOfDay::Night));
}

TEST_F(MenuSceneTest, TheTransitionCoversTheMenuAsItComesUpAndOpensAMomentLater) {
    // EnterMenu will not do here: after its 90 frames the overlay is already gone.
    Launch(1);
    ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::kMenuScene));
    Tween_Transition* transition = Object::FindFirstObjectOfType<Tween_Transition>();
    ASSERT_NE(transition, nullptr);
    // Read before the first frame, as the closed position.
    const float left = transition->Black_Left->localPosition().x;
    Frames(30);
    // Exact equality is meant: after 1 s the cover must not have moved at all. By 1.5 s, 15 frames
    // later, it must be more than 100 units further left, so the opening starts between the two.
    EXPECT_EQ(transition->Black_Left->localPosition().x, left);
    Frames(15);
    EXPECT_LT(transition->Black_Left->localPosition().x, left - 100.0f);
}

TEST_F(MenuSceneTest, ACashRewardsFlyInSoundsTheCoinsLeavingTheButtonAndLandingOnTheBalance) {
    EnterMenu();
    SoundController* sound = SoundController::GetInstance();
    // A missing source counts as -1 both before and after, so the checks for one more play fail
    // instead of passing in silence.
    const auto plays = [](const SoundController::Source& source) { return source ? source->playCount() : -1; };
    const int spawned = plays(sound->coinSpawnSource), added = plays(sound->coinAddSource);
    Nav().ShowRewardedAnimation(0);
    Nav().GrantAdCashReward();
    // Frames since the reward: at 2 nothing has sounded, by 5 (0.17 s) the coins have left, at 41
    // (1.37 s) they are still on their way, by 53 (1.77 s) they have landed. Changing the
    // animation's delays or the frame step moves these points.
    Frames(2);
    EXPECT_EQ(plays(sound->coinSpawnSource), spawned);
    Frames(3);
    EXPECT_EQ(plays(sound->coinSpawnSource), spawned + 1);
    Frames(36);
    EXPECT_EQ(plays(sound->coinAddSource), added);
    Frames(12);
    EXPECT_EQ(plays(sound->coinAddSource), added + 1);
    // Two more seconds, to show that each sound plays once for the whole reward and not once per
    // coin.
    Frames(60);
    EXPECT_EQ(plays(sound->coinSpawnSource), spawned + 1);
    EXPECT_EQ(plays(sound->coinAddSource), added + 1);
}

TEST_F(MenuSceneTest, TheDensityPanelsSliderShowsTheSavedDensityAndMovingItSetsWholePercents) {
    EnterMenu();
    HomeController* home = Object::FindFirstObjectOfType<HomeController>();
    // Set before the panel opens, since opening it is what puts the saved density on the slider.
    RideSettings::mode = Mode::Relax;
    RideSettings::trafficDensity = 70;
    home->OnDifficultyOneWayClicked();
    ASSERT_TRUE(home->trafficDensitySlider);
    EXPECT_FLOAT_EQ(home->trafficDensitySlider->value(), 0.7f);
    // Putting the slider at the saved density does not read it back (0.7 would give 69).
    EXPECT_EQ(RideSettings::trafficDensity, 70);
    EXPECT_EQ(home->trafficDensityText->text, "70%");
    // The fraction is cut off, not rounded: 0.337 is 33.7 percent and gives 33, where rounding
    // would give 34.
    home->trafficDensitySlider->SetValue(0.337f);
    EXPECT_EQ(RideSettings::trafficDensity, 33);
    EXPECT_EQ(home->trafficDensityText->text, "33%");
}

TEST_F(MenuSceneTest, BackButtonsLeadOneStepBackAndTheGarageRoundTripReturnsHome) {
    EnterMenu();
    MenuAnimationManager& n = Nav();
    Tap(n.menuAnimation.Get(), N::kStartButton);
    // Card 0 leads straight to the level list, without the time and direction screens.
    Tap(n.modeSelectionAnimation.Get(), N::kModeCards[0]);
    ASSERT_TRUE(Up(n.levelSelectionAnimation.Get()));
    Tap(n.levelSelectionAnimation.Get(), N::kBackButton);
    ASSERT_TRUE(Up(n.modeSelectionAnimation.Get()));
    Tap(n.modeSelectionAnimation.Get(), N::kBackButton);
    ASSERT_TRUE(Up(n.menuAnimation.Get()));
    Tap(n.menuAnimation.Get(), N::kGarageButton);
    ASSERT_TRUE(Up(n.garageAnimation.Get()));
    EXPECT_FALSE(Up(n.menuAnimation.Get()));
    Tap(n.garageAnimation.Get(), N::kTabButtons[0]);
    ASSERT_TRUE(Up(n.upgradeAnimation.Get()));
    Tap(n.upgradeAnimation.Get(), N::kBackButton);
    ASSERT_TRUE(Up(n.garageAnimation.Get()));
    // The garage's back button has a name of its own; the other screens here share kBackButton.
    Tap(n.garageAnimation.Get(), N::kGarageBackButton);
    EXPECT_TRUE(Up(n.menuAnimation.Get()));
    EXPECT_FALSE(Up(n.garageAnimation.Get()));
    // Every entrance let go of the blocker.
    EXPECT_FALSE(n.emptyPanel->activeSelf());
}

TEST_F(MenuSceneTest, ACareerRideLeftForTheLevelListOpensItWithTheCurrentLevelInTheMiddle) {
    Launch(1);
    // Written between Launch and LoadScene, so the menu finds it on coming up. With the value 1 it
    // opens on the level list instead of home.
    engine::PlayerPrefs::SetInt(RideTexts::kMenuReturnTargetKey, 1);
    ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::kMenuScene));
    // Set before the first frame runs, so the list can still centre on it. The index counts from
    // 0, so this is the thirteenth card, levelSlots[12] below.
    Levels::GetInstance()->currentMissionIndex = 12;
    Frames(60);
    MenuAnimationManager& n = Nav();
    ASSERT_TRUE(Up(n.levelSelectionAnimation.Get()));
    const engine::Vector3 card = n.levelSlots[12]->position();
    const engine::Vector3 view = n.scrollView->position();
    // Both are world positions, so they compare although the card and the view have different
    // parents. Only x is checked, to within one unit.
    EXPECT_NEAR(card.x, view.x, 1.0f);
}

}  // namespace
}  // namespace game
