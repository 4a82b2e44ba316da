// The ride's flow: start, the single end of a ride, the game-over sequence and leaving the ride.
#include "game/ride/flow/GameUI.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/menus/navigation/MenuUiState.h"
#include "game/resources/FlowTexts.h"
#include "game/resources/SceneNames.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/ReviveManager.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/input/SteeringWheel.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"

namespace game {

namespace {

using Ads = AdAndAnalyticsManager;

// Seconds left above which a crash may still revive by itself or wait before the offer.
constexpr float kTimeLeftForRevive = 0.1f;
// Seconds left at or below which a timed ride shows the time-up pop-up.
constexpr float kTimeUpPopUpAt = 0.5f;
// Seconds of manual-throttle idling after which an endless ride goes straight to the results.
constexpr float kIdleLimit = 180.0f;
constexpr float kCrashWait = 4.0f;
constexpr float kEndlessCrashWait = 6.0f;
// Before the controls come back after an automatic revive.
constexpr float kAfterReviveDelay = 0.5f;
// Before the scene changes on leaving: longer after the end of the ride, when the results'
// sounds are still settling.
constexpr float kLeaveDelayFinished = 0.1f;
constexpr float kLeaveDelayRunning = 0.01f;
// The time left of a ride without rules.
constexpr float kUntimedSeconds = 100.0f;

std::string FirstCompletionKey(int missionIndex) {
    return std::string(RideTexts::kFirstCompletionKeyPrefix) + std::to_string(missionIndex) +
           RideTexts::kFirstCompletionKeySuffix;
}

InGameUIManager* Hud() { return InGameUIManager::Instance.Get(); }

// The ride's rules, when the scene has them (they are never made here: making them would start
// a ride of their own).
const PlayManager* Rules() { return PlayManager::CachedInstance(); }
bool MissionCompleted() { return Rules() != nullptr && Rules()->isMissionCompleted; }
// An untimed ride has its seconds to spare.
float TimeLeft() { return Rules() != nullptr ? Rules()->timeLeft : kUntimedSeconds; }
float IdleSeconds() { return Rules() != nullptr ? Rules()->endlessNonThrottleTime : 0.0f; }

void ShowResults() {
    if (GameOverManager* results = GameOverManager::Instance.Get()) results->ShowResults();
}

bool IsActive(const engine::Ref<engine::Object>& object) {
    const engine::Object* o = object.Get();
    return o != nullptr && o->activeSelf();
}

}  // namespace

// --- start ----------------------------------------------------------------------------------------

void GameUI::Start() {
    // 1. The bike and its follow camera.
    engine::Object* player = engine::Object::FindWithTag(RideTexts::kPlayerTag);
    motorMover = player != nullptr ? player->GetComponent<BikeController>() : nullptr;
    followCamera = player != nullptr ? player->GetComponent<FollowCamera>() : nullptr;

    // 2. Widgets that wait for the first countdown, and no crash overlays.
    InGameUIManager* hud = Hud();
    if (hud != nullptr) {
        hud->SetTimerActive(false);
        hud->SetScoreActive(false);
        hud->SetDistanceActive(false);
        hud->HideBloodSplatters();
        hud->HideGlassCracks();
    }

    // 3, 4.
    Levels* levels = Levels::GetInstance();
    currentMission = &levels->GetSelectedLevel();
    if (hud != nullptr) hud->StartRideCountdown();

    // 5. The controls help of the very first ride, with time stopped until it is closed.
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(RideTexts::kControlsHelpCountKey)) {
        PlayerPrefs::SetInt(RideTexts::kControlsHelpCountKey, 0);
        SaveSystem::SaveToDisk();
    }
    controlsHelpCount = PlayerPrefs::GetInt(RideTexts::kControlsHelpCountKey, 0);
    const int lastLevel = static_cast<int>(levels->missionList.size()) - 1;
    // Time stops only behind a help panel that can close again.
    engine::Object* help = hud != nullptr ? hud->controlsPanel.Get() : nullptr;
    if (levels->selectedMissionIndex <= lastLevel && controlsHelpCount == 0 && help != nullptr) {
        engine::Time::timeScale = 0.0f;
        help->SetActive(true);
        ++controlsHelpCount;
        PlayerPrefs::SetInt(RideTexts::kControlsHelpCountKey, controlsHelpCount);
        SaveSystem::SaveToDisk();
    }

    // 6. Street lights burn in the city's evening and night.
    if (RideSettings::location == Location::City) {
        const bool lit = RideSettings::timeOfDay != TimeOfDay::Noon;
        for (const engine::Ref<engine::Object>& light : streetLights) {
            if (light) light->SetActive(lit);
        }
    }

    // 7.
    Ads::LogLevelStart(RideTexts::ModeName(RideSettings::mode), std::to_string(levels->selectedMissionIndex),
                       std::to_string(RideSettings::selectedBikeIndex));
}

void GameUI::FixedUpdate() { RefreshDisplay(); }

void GameUI::OnApplicationPause(bool paused) {
    if (paused && RideSettings::raceState == RaceState::Running) PauseRide();
}

// --- the end of a ride ----------------------------------------------------------------------------

void GameUI::EndRide() {
    if (!isGameOverAvailable) return;
    RideSettings::raceState = RaceState::Finished;

    if (MissionCompleted()) {
        // Counted once per level: the key is the level the career continues with.
        const std::string key = FirstCompletionKey(Levels::GetInstance()->currentMissionIndex);
        if (engine::PlayerPrefs::GetInt(key, 0) == 0) {
            const int completed = engine::PlayerPrefs::GetInt(RideTexts::kCompletedLevelsCountKey, 0);
            engine::PlayerPrefs::SetInt(RideTexts::kCompletedLevelsCountKey, Utility::SaturatingAdd(completed, 1));
        }
        engine::PlayerPrefs::SetInt(key, 1);
    }

    if (gameOverRequests > 0) return;
    gameOverRequests = 1;
    if (!gameOverRunning) StartRoutine(GameOverRoutine());
}

bool GameUI::CanAutoRevive() const {
    if (!Ads::state_AutoRevive) return false;
    const int selected = Levels::GetInstance()->selectedMissionIndex;
    if (Ads::autoReviveUptoLevel != 0 && selected >= Ads::autoReviveUptoLevel) return false;
    return Ads::counter_AutoRevives == 0 || Ads::counter_AutoRevives >= nextAutoReviveNumber;
}

engine::Routine GameUI::GameOverRoutine() {
    InGameUIManager* hud = Hud();
    if (hud != nullptr) hud->SetRidePanelsActive(false);
    isGameOverAvailable = false;
    gameOverRunning = true;

    const Mode mode = RideSettings::mode;
    const float timeLeft = TimeLeft();

    // The wait and whether the bike comes back by itself.
    float wait = kCrashWait;
    bool autoRevive = false;
    switch (mode) {
        case Mode::Relax: autoRevive = true; break;
        case Mode::Endless: wait = kEndlessCrashWait; break;
        case Mode::TimeTrial: wait = timeLeft > kTimeLeftForRevive ? kCrashWait : 0.0f; break;
        case Mode::Career:
            autoRevive = timeLeft > kTimeLeftForRevive && CanAutoRevive();
            if (autoRevive) ++nextAutoReviveNumber;
            break;
    }

    // The pop-up of what happened.
    if (hud != nullptr) {
        hud->SetHighSpeedActive(false);
        hud->SetOppositeLaneActive(false);
        hud->SetComboActive(false);
        hud->SetDistanceActive(false);
        const bool timedMode = mode == Mode::Career || mode == Mode::TimeTrial;
        if (mode == Mode::Career && MissionCompleted()) {
            hud->Completed();
            hud->RestartSplashCanvas();
            SoundController::GetInstance()->PlayApplause();
        } else if (timedMode && timeLeft <= kTimeUpPopUpAt) {
            hud->ShowTimeUpPopUp();
        } else {
            hud->ShowCrashedPopUp();
        }
    }

    if (wait > 0.0f) {
        co_await engine::WaitForSeconds{wait};
        hud = Hud();
    }

    if (!autoRevive) {
        engine::Time::timeScale = 1.0f;
        const bool offer = mode == Mode::Career ? !MissionCompleted() : IdleSeconds() < kIdleLimit;
        ReviveManager* revive = ReviveManager::Instance.Get();
        if (offer && revive != nullptr) {
            StartRoutine(revive->ShowReviveOffer());
            Ads::TryShowTransitionInterstitial(AdTransition::Play2Fail);
        } else {
            // Without a revive offer in the scene the ride can only end.
            ShowResults();
            const bool rateUsShown = hud != nullptr && IsActive(hud->rateUsPanel);
            if (!rateUsShown) Ads::TryShowTransitionInterstitial(AdTransition::Play2Win);
        }
        gameOverRunning = false;
        --gameOverRequests;
        co_return;
    }

    // The automatic revive.
    if (hud != nullptr) hud->SetDistanceActive(true);
    Ads::HideBannerOfType(BannerType::MediumRectangle);
    Ads::TryShowBanner(BannerPlacement::Adaptive_Gameplay);
    if (BikeController* bike = motorMover.Get()) bike->Respawn(false);
    RideSettings::raceState = RaceState::Running;
    gameOverRunning = false;
    --gameOverRequests;
    if (gameOverRequests <= 0) {
        isGameOverAvailable = true;
    } else {
        StartRoutine(GameOverRoutine());
    }
    co_await engine::WaitForSeconds{kAfterReviveDelay};
    engine::Time::timeScale = 1.0f;
    // A ride that already ended again in this half second keeps its controls hidden.
    if (isGameOverAvailable && RideSettings::raceState == RaceState::Running) {
        if (InGameUIManager* later = Hud()) later->SetRidePanelsActive(true);
    }
    CentreSteering();
}

void GameUI::CentreSteering() {
    GameInput::GetInstance()->tilt = 0.0f;
    if (ControlSettings::controlScheme != ControlScheme::Handlebar) return;
    if (SteeringWheel* wheel = engine::Object::FindFirstObjectOfType<SteeringWheel>()) {
        wheel->wheelAngle = 0.0f;
        wheel->wheelHeld = false;
    }
}

// --- leaving the ride ------------------------------------------------------------------------------

engine::Routine GameUI::LeaveRideRoutine(bool toMenu) {
    Utility::ResumeGame();
    const bool finished = RideSettings::raceState == RaceState::Finished;
    co_await engine::WaitForSeconds{finished ? kLeaveDelayFinished : kLeaveDelayRunning};
    if (toMenu) {
        LeaveToMenu();
    } else {
        Utility::ReloadRideScene();
    }
}

void GameUI::LeaveToMenu() {
    if (engine::SceneManager::IsRegistered(SceneNames::kMenuScene)) {
        Utility::LoadSceneViaLoadingScreen(SceneNames::kMenuScene);
        return;
    }
    // No menu to go to: keep what the ride asked of it and end the game.
    SaveSystem::SaveToDisk();
    engine::Log::Info(FlowTexts::kNoMenuQuit);
    engine::Application::Quit();
}

void GameUI::GoHome() {
    SoundController* sound = SoundController::GetInstance();
    sound->StopAll(true, true);
    sound->PlayButtonClick();
    StartRoutine(LeaveRideRoutine(true));
    engine::AudioListener::volume = 1.0f;
}

void GameUI::RestartRide() {
    SoundController::GetInstance()->PlayButtonClick();
    StartRoutine(LeaveRideRoutine(false));
    engine::AudioListener::volume = 1.0f;
}

void GameUI::OnNextMissionButtonClicked() {
    SoundController* sound = SoundController::GetInstance();
    sound->StopAll(true, true);
    sound->PlayButtonClick();
    MenuUiState::openCareerOnMenu = true;
    StartRoutine(LeaveRideRoutine(true));
}

void GameUI::GoToGarageForNewBike() {
    SoundController* sound = SoundController::GetInstance();
    sound->PlayButtonClick();
    sound->StopAll(true, true);
    MenuUiState::openGarageOnMenu = true;
    StartRoutine(LeaveRideRoutine(true));
}

}  // namespace game
