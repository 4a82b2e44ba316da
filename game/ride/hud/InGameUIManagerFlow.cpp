// The head-up display's part of the ride flow: the start and resume sequence, the return after a
// revive, and the buttons that leave the ride, close the controls help and answer the rate-us
// prompt.
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/menus/SettingsUIManager.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/CountDownAnimation.h"
#include "game/ride/hud/InGameUIAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/ControlButtonAnimation.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/SoundController.h"
#include "game/state/StaticsAndConstants.h"
#include "game/state/Utility.h"

namespace game {

namespace {

using Ads = AdAndAnalyticsManager;

// The ready-set-go texts take this long before the controls come in.
constexpr float kFirstCountdownSeconds = 4.2f;
// Every run of the sequence lasts this much longer.
constexpr float kCountdownTail = 1.0f;

// Upgrade tutorial states: not due, due (the garage shows it next), done.
constexpr int kUpgradeTutorialNotDue = 0;
constexpr int kUpgradeTutorialDue = 1;
// Where the menu opens after the next-mission button.
constexpr int kReturnToLevelList = 1;
constexpr int kReturnToModeSelection = 2;
// After the fifth and the tenth career level the menu opens on the mode selection.
constexpr int kFifthLevelIndex = 4;
constexpr int kTenthLevelIndex = 9;

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

void MarkUpgradeTutorialDue() {
    using engine::PlayerPrefs;
    if (PlayerPrefs::GetInt(RideTexts::kUpgradeTutorialStateKey, 0) == kUpgradeTutorialNotDue) {
        PlayerPrefs::SetInt(RideTexts::kUpgradeTutorialStateKey, kUpgradeTutorialDue);
    }
}

}  // namespace

// --- start and resume -------------------------------------------------------------------------------

void InGameUIManager::StartRideCountdown() { StartRoutine(RideCountdownRoutine()); }

void InGameUIManager::ResumeAfterRevive() {
    if (BikeController* bike = GameUI::GetInstance()->motorMover.Get()) bike->Respawn(true);
    isReviving = true;
    StartRoutine(RideCountdownRoutine());
}

engine::Routine InGameUIManager::RideCountdownRoutine() {
    RideSettings::raceState = RaceState::Running;
    Utility::ResumeGame();

    const Mode mode = RideSettings::mode;
    if (!countdownDone) {
        // The first run in this scene: ready, set, go, then the controls and the display come in.
        if (CountDownAnimation* countdown = countDownAnimation.Get()) countdown->StartCountdown();
        co_await engine::WaitForSeconds{kFirstCountdownSeconds};
        if (SettingsUIManager* settings = SettingsUIManager::Instance.Get()) {
            settings->ShowRideControls(StaticsAndConstants::LoadControlOption());
            settings->UpdateManualGearButton();
        }
        if (ControlButtonAnimation* buttons = controlButtonAnimation.Get()) buttons->PlayButtonsIntro();
        if (InGameUIAnimation* intro = inGameUIAnimation.Get()) StartRoutine(intro->PlayHudIntro());
        if (mode == Mode::Career) {
            const Level* mission = GameUI::GetInstance()->currentMission;
            const std::string objective =
                Levels::GetObjectiveText(mission != nullptr ? *mission : Levels::GetInstance()->GetSelectedLevel());
            SetLabel(mainObjectiveValueText, objective);
            SetLabel(targetObjectiveValueText, objective);
            SetActive(mainObjective, true);
            SetActive(targetObjective, true);
        }
        countdownDone = true;
    }

    if (isReviving) {
        if (BikeController* bike = GameUI::GetInstance()->motorMover.Get()) bike->StartRespawnBlink();
        isReviving = false;
    }

    PlayManager* rules = PlayManager::CachedInstance();
    if (rules != nullptr && rules->isOnFirstCountdown) {
        SetActive(timer, mode == Mode::Career || mode == Mode::TimeTrial);
        SetActive(ScoreImage, mode != Mode::Relax);
        SetActive(distance, true);
        if (mode == Mode::Career) StartRoutine(MissionIntroRoutine());
        // From here the pedals act, the rules' clocks run and the ride can be paused.
        rules->isOnFirstCountdown = false;
    }

    co_await engine::WaitForSeconds{kCountdownTail};
}

// --- buttons -------------------------------------------------------------------------------------------

void InGameUIManager::OnResumeButton() {
    engine::Time::timeScale = 1.0f;
    SoundController::GetInstance()->PlayButtonClick();
    SetActive(controlsPanel, false);
}

void InGameUIManager::OnHomeButtonClick() {
    Ads::HideBannerOfType(BannerType::MediumRectangle);
    Ads::canShowAppOpenAd = true;
    const PlayManager* rules = PlayManager::CachedInstance();
    if (rules != nullptr && rules->isMissionCompleted) MarkUpgradeTutorialDue();
    GameUI* flow = GameUI::GetInstance();
    flow->GoHome();
    flow->OnSettingsClosed();
}

void InGameUIManager::OnNextMissionButtonClicked() {
    Ads::TryShowTransitionInterstitial(AdTransition::GameWinTo);
    int target = kReturnToModeSelection;
    if (RideSettings::mode == Mode::Career) {
        MarkUpgradeTutorialDue();
        const int selected = Levels::GetInstance()->selectedMissionIndex;
        target = selected == kFifthLevelIndex || selected == kTenthLevelIndex ? kReturnToModeSelection
                                                                               : kReturnToLevelList;
    }
    engine::PlayerPrefs::SetInt(RideTexts::kMenuReturnTargetKey, target);
    Ads::HideBannerOfType(BannerType::MediumRectangle);
    GameUI::GetInstance()->OnNextMissionButtonClicked();
}

void InGameUIManager::RateUs() {
    engine::PlayerPrefs::SetInt(RideTexts::kRatedKey, 1);
    // On disk before the store takes the player away from the game.
    SaveSystem::SaveToDisk();
    CloseRateUs();
    engine::Application::OpenURL(RideTexts::kStoreLinkPrefix + engine::Application::identifier);
}

void InGameUIManager::CloseRateUs() {
    SoundController::GetInstance()->PlayButtonClick();
    SetActive(rateUsPanel, false);
    Ads::TryShowBanner(BannerPlacement::Adaptive_Win);
    Ads::TryShowBanner(BannerPlacement::Square_Win);
}

}  // namespace game
