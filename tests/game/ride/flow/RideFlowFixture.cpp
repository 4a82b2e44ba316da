/*
 * Builds a small ride scene in code and plays it frame by frame without a display. LoadRide
 * registers the builder under the current scene name and loads it, and the builder creates the
 * objects and wires their references before the first frame runs. Tests then move time on with
 * Frames or Seconds and reach the pieces through the accessors, which look them up again at each
 * call. SetUp has to come first, then the ride selection, then LoadRide or StartRiding.
 */
#include "tests/game/ride/flow/RideFlowFixture.h"

#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/menus/SettingsUIManager.h"
#include "game/resources/RideTexts.h"
#include "game/resources/SceneNames.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/flow/ReviveManager.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"

namespace testsupport {

namespace {

using engine::Object;
using engine::Ref;

// The active flag is the child's own. A child built active under a hidden parent still reports
// activeSelf() as true, which is what Shown() reads.
Ref<Object> Child(Object* parent, const char* name, bool active) {
    Object* child = Object::Create(name);
    child->transform().SetParent(&parent->transform());
    child->SetActive(active);
    return child;
}

template <class T>
T* Part(Object* parent, const char* name) {
    return Child(parent, name, true)->AddComponent<T>();
}

// Each call makes a separate Sprite, so tests can tell looks apart by comparing the objects.
std::shared_ptr<engine::Sprite> Look(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

void BuildHud() {
    Object* canvas = Object::Create("Hud");
    auto* hud = canvas->AddComponent<game::InGameUIManager>();
    // Hud() reads this pointer, so every build of the scene has to point it at the new component.
    game::InGameUIManager::Instance = hud;
    hud->pausePanel = Child(canvas, "PausePanel", false);
    hud->inGamePanel = Child(canvas, "InGamePanel", true);
    hud->controlPanel = Child(canvas, "ControlPanel", true);
    hud->rateUsPanel = Child(canvas, "RateUsPanel", false);
    hud->controlsPanel = Child(canvas, "ControlsHelp", false);
    hud->splashCanvas = Child(canvas, "Splash", false);
    hud->ScoreImage = Child(canvas, "Score", true);
    hud->timer = Child(canvas, "Timer", true);
    hud->distance = Child(canvas, "Distance", true);
    hud->combo = Child(canvas, "Combo", true);
    hud->highSpeed = Child(canvas, "HighSpeed", true);
    hud->oppositeLine = Child(canvas, "OppositeLane", true);
    hud->mainObjective = Child(canvas, "MainObjective", false);
    hud->targetObjective = Child(canvas, "TargetObjective", false);
    // The two value texts hang below their objective objects, so those must have been assigned
    // first.
    hud->mainObjectiveValueText = Part<engine::Text>(hud->mainObjective.Get(), "Value");
    hud->targetObjectiveValueText = Part<engine::Text>(hud->targetObjective.Get(), "Value");
    hud->crashedPopUp = Child(canvas, "CrashedPopUp", false);
    hud->timeUpPopUp = Child(canvas, "TimeUpPopUp", false);
    hud->completedPopUp = Child(canvas, "CompletedPopUp", false);
}

void BuildReviveOffer() {
    Object* object = Object::Create("ReviveOffer");
    auto* revive = object->AddComponent<game::ReviveManager>();
    revive->revivePanel = Child(object, "RevivePanel", false);
    Object* panel = revive->revivePanel.Get();
    revive->icon = Part<engine::Image>(panel, "Icon");
    revive->popUpBG = Part<engine::Image>(panel, "Background");
    // The order matters: the offer picks entry 0 when the time ran out and entry 1 after a crash,
    // in both lists.
    revive->iconSprites = {Look("TimeUpIcon"), Look("CrashIcon")};
    revive->popUpSprites = {Look("TimeUpBackground"), Look("CrashBackground")};
    revive->bonesText = Part<engine::Text>(panel, "Bones");
    revive->reviveAmount = Part<engine::Text>(panel, "Price");
    revive->levelText = Part<engine::Text>(panel, "Level");
    revive->timerFillImage = Part<engine::Image>(panel, "TimerFill");
    revive->timerText = Part<engine::Text>(panel, "Timer");
    // This and the next two objects start active and sit beside the panel, not below it. A test
    // that finds one hidden therefore knows that the offer switched it off.
    revive->goldButton = Child(object, "GoldButton", true);
    revive->notEnoughCash = Child(object, "NotEnoughCash", true);
    revive->levelInfo = Child(object, "LevelInfo", true);
    // Length of the offer's countdown in seconds; the waits in the revive tests are fitted to it.
    revive->maxTime = 5.0f;
}

void BuildResults() {
    Object* object = Object::Create("Results");
    auto* results = object->AddComponent<game::GameOverManager>();
    game::GameOverManager::Instance = results;
    results->gameOverPanel = Child(object, "GameOverPanel", false);
}

void BuildSettings() {
    Object* object = Object::Create("Settings");
    auto* settings = object->AddComponent<game::SettingsUIManager>();
    // Taken by reference so that the new objects are stored in the component's own entries and not
    // in a copy.
    for (game::ControllersObjs& layout : settings->controllersNew) {
        layout.parentObj = Child(object, "Layout", true);
        Object* parent = layout.parentObj.Get();
        layout.normal = Child(parent, "Normal", true);
        layout.autoThrottle = Child(parent, "AutoThrottle", true);
        layout.invert_Normal = Child(parent, "InvertNormal", true);
        layout.invert_AutoThrottle = Child(parent, "InvertAutoThrottle", true);
    }
    settings->manualGearButton = Child(object, "ManualGear", true);
}

void BuildRide(engine::Scene&) {
    BuildHud();
    BuildReviveOffer();
    BuildResults();
    BuildSettings();
    Object* bike = Object::Create("Bike");
    bike->SetTag(game::RideTexts::kPlayerTag);
    auto* controller = bike->AddComponent<game::BikeController>();
    bike->AddComponent<game::FollowCamera>();
    controller->engineSoundComponent = bike->AddComponent<engine::EngineSound>();
    Object* rider = Child(bike, "Rider", true).Get();
    auto* ragdoll = rider->AddComponent<game::AnimationToRagdoll>();
    ragdoll->headAudio = Child(rider, "Head", true)->AddComponent<engine::AudioSource>();
    controller->ragdoll = ragdoll;
    Object::Create("Rules")->AddComponent<game::PlayManager>();
    Object::Create("Input")->AddComponent<game::GameInput>();
    Object::Create("Flow")->AddComponent<game::GameUI>();
}

}  // namespace

// Also runs in the middle of a test through FreshGame, which drops addToRide and the load count. A
// test that adds objects must set addToRide again after that.
void RideFlowFixture::SetUp() {
    GameFixture::SetUp();
    rideLoads = 0;
    addToRide = nullptr;
    // The career table lives across scene changes, as in the game.
    game::Levels::GetInstance();
    engine::PlayerPrefs::SetInt(game::RideTexts::kControlsHelpCountKey, 1);
}

std::string RideFlowFixture::RideSceneName() {
    using namespace game::SceneNames;
    // The name is prefix, time of day, location: night in the snow gives kRidePrefix, kNightWord,
    // kSnowWord. A time other than night counts as day, and a location without its own case
    // becomes the highway.
    std::string name = kRidePrefix;
    name += game::RideSettings::timeOfDay == game::TimeOfDay::Night ? kNightWord : kDayWord;
    switch (game::RideSettings::location) {
        case game::Location::Desert: name += kDesertWord; break;
        case game::Location::City: name += kCityWord; break;
        case game::Location::Snow: name += kSnowWord; break;
        default: name += kHighwayWord; break;
    }
    return name;
}

void RideFlowFixture::LoadRide() {
    // The builder runs at each load of this name, so a restart raises rideLoads again and reads
    // addToRide as it is then. It captures this, so the fixture has to outlive those loads.
    engine::SceneManager::RegisterScene(RideSceneName(), 7, [this](engine::Scene& scene) {
        ++rideLoads;
        if (addToRide) addToRide();
        BuildRide(scene);
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene(RideSceneName()));
    Frames(1);
}

void RideFlowFixture::StartRiding() {
    LoadRide();
    Seconds(kFirstCountdown);
}

void RideFlowFixture::Frames(int count) { engine::HeadlessDriver::RunFrames(count, kFrame); }

// Rounds up to whole frames of 1/60 s, so a wait is not cut short: 0.01 s is 0.6 of a frame and
// plays one.
void RideFlowFixture::Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame))); }

void RideFlowFixture::PressBack() {
    // Press and release each get a frame of their own, so the game sees the key go down and it is
    // not left held.
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    Frames(1);
}

// Searched for at each call, so after a restart it finds the new scene's object; a pointer kept
// from before the reload must not be used.
game::GameUI* RideFlowFixture::Flow() { return Object::FindFirstObjectOfType<game::GameUI>(); }
game::InGameUIManager* RideFlowFixture::Hud() { return game::InGameUIManager::Instance.Get(); }
game::ReviveManager* RideFlowFixture::Revive() { return game::ReviveManager::Instance.Get(); }
game::GameOverManager* RideFlowFixture::Results() { return game::GameOverManager::Instance.Get(); }
game::BikeController* RideFlowFixture::Bike() { return Object::FindFirstObjectOfType<game::BikeController>(); }
game::FollowCamera* RideFlowFixture::Camera() { return Object::FindFirstObjectOfType<game::FollowCamera>(); }
game::PlayManager* RideFlowFixture::Rules() { return Object::FindFirstObjectOfType<game::PlayManager>(); }
game::SettingsUIManager* RideFlowFixture::Settings() { return game::SettingsUIManager::Instance.Get(); }

bool RideFlowFixture::Shown(const engine::Object* object) { return object != nullptr && object->activeSelf(); }

// The manager is checked before its panel is read, so this answers false when there is no results
// manager.
bool RideFlowFixture::ResultsShown() { return Results() != nullptr && Shown(Results()->gameOverPanel.Get()); }

bool RideFlowFixture::OfferShown() { return Revive() != nullptr && Shown(Revive()->revivePanel.Get()); }

}  // namespace testsupport
