/*
 * Puts a hand-built menu scene behind the real scene's name and index, so that loading that scene
 * runs Build. Build makes the objects and hands them to the fields of the navigator and the home
 * controller; the names it gives the screens are the ones Up looks for, so renaming one means
 * changing both places. A test prepares its state after SetUp, calls EnterMenu, then acts through
 * Nav and Home and compares Up with the screens it expects. Frames moves the game on in steps of a
 * sixtieth of a second.
 */
#pragma once
// A launched game whose menu scene is a small stand-in of the real one: every screen an object
// with its animation component (home up, the rest hidden), the navigator with its overlays and
// twelve level slots in a scrolling list, and the home controller with its labels.
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/animation/GarageAnimation.h"
#include "game/menus/animation/LevelSelectionAnimation.h"
#include "game/menus/animation/MenuAnimation.h"
#include "game/menus/animation/ModeSelectionAnimation.h"
#include "game/menus/animation/PaintsAnimation.h"
#include "game/menus/animation/UpgradeAnimation.h"
#include "game/menus/home/HomeController.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/SceneNames.h"
#include "game/resources/SceneTable.h"
#include "tests/support/GameFixture.h"

namespace testsupport {

class MenuTestScene : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        // Only registered here, not loaded, so a test can still change the game's state before
        // EnterMenu. The builder captures this fixture and must not run once the fixture is gone.
        engine::SceneManager::RegisterScene(game::SceneNames::kMenuScene, game::SceneTable::kMenuSceneIndex,
                                            [this](engine::Scene&) { Build(); });
    }
    // Loads the menu scene and plays its start (the start sequence's waits included).
    void EnterMenu() {
        // A failed load ends this helper only; the calling test goes on, as with any ASSERT
        // outside the test body.
        ASSERT_TRUE(engine::SceneManager::LoadScene(game::SceneNames::kMenuScene));
        Frames(10);
    }
    static void Frames(int count) { engine::HeadlessDriver::RunFrames(count, 1.0f / 60.0f); }
    static game::MenuAnimationManager* Nav() { return game::MenuAnimationManager::Instance.Get(); }
    static game::HomeController* Home() { return game::HomeController::GetInstance(); }
    // The names of the screens and overlays that are up.
    static std::vector<std::string> Up() {
        // The result follows the order of this list, not the order of opening; the scene as built
        // gives just Home.
        std::vector<std::string> up;
        for (const char* name : {"Home", "Modes", "DayNight", "Way", "LevelList", "Garage", "Upgrade", "Paint", "Gloves",
                                 "Decals", "Settings", "Daily", "Loading", "Blocker"}) {
            // A name that finds no object counts as hidden. activeSelf is the object's own switch
            // and takes no account of its parents.
            const engine::Object* o = engine::Object::Find(name);
            if (o != nullptr && o->activeSelf()) up.emplace_back(name);
        }
        return up;
    }

private:
    template <class T>
    static T* Screen(engine::Transform& parent, const char* name, bool up = false) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
        // The state is set before the component is added, so a hidden screen's animation joins an
        // object that is already inactive.
        rect->gameObject()->SetActive(up);
        return rect->gameObject()->AddComponent<T>();
    }
    static engine::Object* Panel(engine::Transform& parent, const char* name) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
        rect->gameObject()->SetActive(false);
        return rect->gameObject();
    }
    void Build() {
        engine::RectTransform* root = engine::RectTransform::Create("MenuCanvas");
        root->gameObject()->AddComponent<engine::Canvas>();
        engine::Transform& r = *root;
        // Made first because the home animation and the navigator must both be given this same
        // object.
        engine::Object* blocker = Panel(r, "Blocker");
        auto* nav = engine::Object::Create("Navigator")->AddComponent<game::MenuAnimationManager>();
        // The fields are filled after AddComponent has returned, so the navigator finds them empty
        // in anything it does while being added.
        nav->menuAnimation = Screen<game::MenuAnimation>(r, "Home", true);
        nav->menuAnimation->emptyPanel = blocker;
        nav->modeSelectionAnimation = Screen<game::ModeSelectionAnimation>(r, "Modes");
        nav->dayNightSelectionAnimation = Screen<game::ModeSelectionAnimation>(r, "DayNight");
        nav->waySelectionAnimation = Screen<game::ModeSelectionAnimation>(r, "Way");
        nav->levelSelectionAnimation = Screen<game::LevelSelectionAnimation>(r, "LevelList");
        nav->garageAnimation = Screen<game::GarageAnimation>(r, "Garage");
        nav->upgradeAnimation = Screen<game::UpgradeAnimation>(r, "Upgrade");
        nav->paintAnimation = Screen<game::PaintsAnimation>(r, "Paint");
        nav->glovesAnimation = Screen<game::PaintsAnimation>(r, "Gloves");
        nav->decalsAnimation = Screen<game::PaintsAnimation>(r, "Decals");
        nav->settingsPanel = Panel(r, "Settings");
        nav->dailyRewardsPanel = Panel(r, "Daily");
        nav->loadingPanel = Panel(r, "Loading");
        nav->emptyPanel = blocker;
        // The list's view and its content: slots 200 units apart from the content's left end.
        engine::RectTransform* list = nav->levelSelectionAnimation->gameObject()->GetComponent<engine::RectTransform>();
        engine::RectTransform* view = engine::RectTransform::Create("View", list);
        view->SetSizeDelta({800, 300});
        engine::RectTransform* content = engine::RectTransform::Create("Content", view);
        content->SetSizeDelta({2400, 300});
        nav->scrollView = view;
        nav->content = content;
        for (int i = 0; i < 12; ++i) {
            engine::RectTransform* slot = engine::RectTransform::Create("Slot", content);
            // Both anchors sit on the content's left edge, so x counts from there: slot 0 at 100,
            // slot 11 at 2300, with 20 units between slots 180 wide. Twelve steps of 200 fill the
            // content's 2400, and the view's 800 span four of them.
            slot->SetAnchors({0, 0.5f}, {0, 0.5f});
            slot->SetSizeDelta({180, 260});
            slot->SetAnchoredPosition({100.0f + 200.0f * static_cast<float>(i), 0.0f});
            nav->levelSlots.push_back(slot);
        }
        for (int i = 0; i < 2; ++i) nav->rewardedButtons.push_back(engine::RectTransform::Create("AdButton", &r));
        auto* home = engine::Object::Create("HomeController")->AddComponent<game::HomeController>();
        for (int i = 0; i < 2; ++i) {
            home->totalCoinText.push_back(engine::RectTransform::Create("Coins", &r)->gameObject()->AddComponent<engine::Text>());
            home->prText.push_back(engine::RectTransform::Create("Power", &r)->gameObject()->AddComponent<engine::Text>());
        }
        // Hidden like the overlays but absent from Up's list, so a test has to look at this panel
        // itself.
        home->trafficDensityPanel = Panel(r, "Density");
        home->trafficDensityText = engine::RectTransform::Create("DensityLabel", &r)->gameObject()->AddComponent<engine::Text>();
        home->rateUsButton = engine::RectTransform::Create("RateUs", &r)->gameObject();
    }
};

}  // namespace testsupport
