// Pausing and resuming the ride, and the revive offer's skip.
#include "engine/audio/AudioListener.h"
#include "game/menus/SettingsUIManager.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/flow/ReviveManager.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/StaticsAndConstants.h"
#include "game/state/Utility.h"

namespace game {

using Ads = AdAndAnalyticsManager;

void GameUI::PauseRide() {
    SoundController* sound = SoundController::GetInstance();
    sound->PlayButtonClick();
    sound->SetClockTickVolume(0.0f);
    // Not after the end, not twice, not before the first countdown has let the ride go.
    const PlayManager* rules = PlayManager::CachedInstance();
    if (RideSettings::raceState == RaceState::Finished || Utility::IsPaused() ||
        (rules != nullptr && rules->isOnFirstCountdown)) {
        return;
    }
    Utility::PauseGame(true);
    if (InGameUIManager* hud = InGameUIManager::Instance.Get()) hud->SetPausePanelActive(true);
    isPaused = true;
    engine::AudioListener::volume = 0.0f;
}

void GameUI::ResumeRide() {
    // Only a paused ride resumes: the start sequence would set a finished ride running again.
    if (!isPaused) return;
    SoundController::GetInstance()->PlayButtonClick();
    InGameUIManager* hud = InGameUIManager::Instance.Get();
    if (hud != nullptr) hud->StartRideCountdown();
    if (SettingsUIManager* settings = SettingsUIManager::Instance.Get()) {
        settings->ShowRideControls(StaticsAndConstants::LoadControlOption());
    }
    if (hud != nullptr) hud->SetPausePanelActive(false);
    isPaused = false;
    engine::AudioListener::volume = 1.0f;
    Ads::canShowAppOpenAd = true;
    Ads::HideBannerOfType(BannerType::Adaptive);
    Ads::TryShowBanner(BannerPlacement::Adaptive_Gameplay);
}

void GameUI::OnNextButtonClicked() {
    ReviveManager* revive = ReviveManager::Instance.Get();
    // The skip of an offer that already ended (or never opened) changes nothing.
    if (revive == nullptr || !revive->IsOfferOpen()) return;
    revive->StopRoutine(revive->countdownRoutine);
    revive->countdownRoutine = {};
    if (GameOverManager* results = GameOverManager::Instance.Get()) results->ShowResults();
    revive->HideRevivePanel();
}

}  // namespace game
