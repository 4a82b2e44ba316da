// The ride's control handlers, the gamepad buttons of the unlocked features, the back key and the
// one-time speed hints.
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/GameInput.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/SoundController.h"
#include "game/state/StartManager.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// A dismissed hint lets the ride go on after this much real time.
constexpr float kHintDismissSeconds = 0.3f;

GameInput& Input() { return *GameInput::GetInstance(); }

}  // namespace

// --- on-screen controls ------------------------------------------------------------------------------

void GameUI::OnLeftArrowDown() { Input().leftControlHeld = true; }
void GameUI::OnLeftArrowUp() { Input().leftControlHeld = false; }
void GameUI::OnRightArrowDown() { Input().rightControlHeld = true; }
void GameUI::OnRightArrowUp() { Input().rightControlHeld = false; }
void GameUI::OnThrottleDown() { Input().gasControlHeld = true; }
void GameUI::OnThrottleUp() { Input().gasControlHeld = false; }

void GameUI::OnBrakeDown() {
    GameInput& input = Input();
    input.everBrakePressedInGame = true;
    input.brakeControlHeld = true;
}

void GameUI::OnBrakeUp() { Input().brakeControlHeld = false; }

// A control runs its release when it is enabled, which can be before the ride has bound the bike
// and its camera: every bike and camera command waits for its binding.
void GameUI::OnWheelieDown() {
    if (BikeController* bike = motorMover.Get()) bike->StartWheelie();
}
void GameUI::OnWheelieUp() {
    if (BikeController* bike = motorMover.Get()) bike->StopWheelie();
}
void GameUI::OnHornDown() {
    if (BikeController* bike = motorMover.Get()) bike->StartHorn();
}
void GameUI::OnHornUp() {
    if (BikeController* bike = motorMover.Get()) bike->StopHorn();
}

bool GameUI::ToggleLight() {
    BikeController* bike = motorMover.Get();
    return bike != nullptr && bike->ToggleHighBeam();
}

void GameUI::OnGearUpClicked() {
    if (BikeController* bike = motorMover.Get()) bike->GearUp();
}
void GameUI::OnGearDownClicked() {
    if (BikeController* bike = motorMover.Get()) bike->GearDown();
}

void GameUI::OnLookLeftDown() {
    if (FollowCamera* camera = followCamera.Get()) camera->LookLeft();
}
void GameUI::OnLookRightDown() {
    if (FollowCamera* camera = followCamera.Get()) camera->LookRight();
}
void GameUI::OnLookLeftUp() {
    if (FollowCamera* camera = followCamera.Get()) camera->LookCenter();
}
void GameUI::OnLookRightUp() {
    if (FollowCamera* camera = followCamera.Get()) camera->LookCenter();
}

void GameUI::SetCameraView(int index) {
    if (FollowCamera* camera = followCamera.Get()) camera->SetViewMode(index);
}

// --- settings from the ride ----------------------------------------------------------------------------

void GameUI::OnSettingsOpened() { isSettingsOpen = true; }

void GameUI::OnSettingsClosed() {
    SoundController::GetInstance()->PlayButtonClick();
    SaveSystem::SaveControls();
    SaveSystem::SaveSettings();
    SaveSystem::SaveToDisk();
    isSettingsOpen = false;
}

// --- once per frame ---------------------------------------------------------------------------------

void GameUI::Update() {
    if (ControlSettings::controlScheme == ControlScheme::Gamepad || GameSettings::forceGamepadInput) {
        ReadGamepadButtons();
    }
    if (!overlaysCleared) {
        if (InGameUIManager* hud = InGameUIManager::Instance.Get()) {
            hud->HideBloodSplatters();
            hud->HideGlassCracks();
        }
        overlaysCleared = true;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void GameUI::ReadGamepadButtons() {
    using engine::Input;
    if (gamepadButtonSuffix_ != inputAxisSuffix || gamepadHorn_.empty()) {
        // Built once, not every frame.
        gamepadButtonSuffix_ = inputAxisSuffix;
        gamepadHorn_ = RideTexts::kHornButton + inputAxisSuffix;
        gamepadWheelie_ = RideTexts::kWheelieButton + inputAxisSuffix;
        gamepadLookLeft_ = RideTexts::kLookLeftButton + inputAxisSuffix;
        gamepadLookRight_ = RideTexts::kLookRightButton + inputAxisSuffix;
    }

    const int level = PlayerProgress::playerLevel;
    BikeController* bike = motorMover.Get();
    if (level >= LevelUnlocks::hornUnlockLevel) {
        if (Input::GetButtonDown(gamepadHorn_) && bike != nullptr) bike->StartHorn();
        if (Input::GetButtonUp(gamepadHorn_)) OnHornUp();
    }
    if (level >= LevelUnlocks::wheelieUnlockLevel) {
        if (Input::GetButtonDown(gamepadWheelie_) && bike != nullptr) bike->StartWheelie();
        if (Input::GetButtonUp(gamepadWheelie_)) OnWheelieUp();
    }
    if (level >= LevelUnlocks::lookAroundUnlockLevel) {
        if (Input::GetButtonDown(gamepadLookLeft_)) OnLookLeftDown();
        if (Input::GetButtonUp(gamepadLookLeft_)) OnLookLeftUp();
        if (Input::GetButtonDown(gamepadLookRight_)) OnLookRightDown();
        if (Input::GetButtonUp(gamepadLookRight_)) OnLookRightUp();
    }
}

void GameUI::OnBackKey() {
    // A pending hint takes the press only from a ride that runs unpaused: its dismissal lets the
    // ride go on, which must never restart a paused or finished one.
    const bool riding = RideSettings::raceState == RaceState::Running && !isPaused;
    if (riding && speedHintPending) {
        speedHintPending = false;
        StartRoutine(DismissSpeedHintRoutine());
    } else if (riding && careerHintPending) {
        careerHintPending = false;
        StartRoutine(DismissCareerHintRoutine());
    } else if (isSettingsOpen) {
        OnSettingsClosed();
    } else if (isPaused) {
        ResumeRide();
    } else if (RideSettings::raceState == RaceState::Running && !Utility::IsPaused()) {
        PauseRide();
    }
}

// --- the one-time speed hints ----------------------------------------------------------------------------

void GameUI::UpdateSpeedHints(float speed) {
    const bool fast = speed >= RideSettings::highSpeedThreshold;
    if (fast && !PlayerProgress::highSpeedHintSeen) {
        speedHintPending = true;
        PlayerProgress::highSpeedHintSeen = true;
    } else if (RideSettings::mode == Mode::Career && !PlayerProgress::careerSpeedHintSeen &&
               Levels::GetInstance()->IsFifthLevelSelected() && fast) {
        careerHintPending = true;
        PlayerProgress::careerSpeedHintSeen = true;
    } else {
        return;
    }
    // Seen once per installation: the flag must survive the end of the game.
    SaveSystem::SaveHintFlags();
    SaveSystem::SaveToDisk();
}

engine::Routine GameUI::DismissSpeedHintRoutine() { return DismissHintRoutine(); }

engine::Routine GameUI::DismissCareerHintRoutine() { return DismissHintRoutine(); }

engine::Routine GameUI::DismissHintRoutine() {
    // Real time, so that it also passes while time is stopped.
    for (float elapsed = 0.0f; elapsed < kHintDismissSeconds; elapsed += StartManager::GetDeltaTime()) {
        co_await engine::NextFrame{};
    }
    // Lets the ride go on, unless it ended or was paused in the meantime.
    if (RideSettings::raceState != RaceState::Running || isPaused) co_return;
    if (InGameUIManager* hud = InGameUIManager::Instance.Get()) hud->StartRideCountdown();
}

}  // namespace game
