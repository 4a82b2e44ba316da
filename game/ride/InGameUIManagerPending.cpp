// TEMPORARY: stand-ins for the head-up display operations that the ride flow calls, so that the
// flow links and its tests run before the display itself is built. Each does the plainest part
// of its job (the widget on or off). Remove this file when the display's own definitions land.
#include "game/ride/InGameUIManager.h"

#include "engine/core/Object.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}
}  // namespace

void InGameUIManager::SetPausePanelActive(bool active) { SetActive(pausePanel, active); }
void InGameUIManager::SetRidePanelsActive(bool active) {
    SetActive(inGamePanel, active);
    SetActive(controlPanel, active);
}
void InGameUIManager::SetScoreActive(bool active) { SetActive(ScoreImage, active); }
void InGameUIManager::SetComboActive(bool active) { SetActive(combo, active); }
void InGameUIManager::SetHighSpeedActive(bool active) { SetActive(highSpeed, active); }
void InGameUIManager::SetOppositeLaneActive(bool active) { SetActive(oppositeLine, active); }
void InGameUIManager::SetDistanceActive(bool active) { SetActive(distance, active); }
void InGameUIManager::SetTimerActive(bool active) { SetActive(timer, active); }
void InGameUIManager::ShowCrashedPopUp() { SetActive(crashedPopUp, true); }
void InGameUIManager::ShowTimeUpPopUp() { SetActive(timeUpPopUp, true); }
void InGameUIManager::Completed() { SetActive(completedPopUp, true); }
void InGameUIManager::RestartSplashCanvas() {}
void InGameUIManager::HideBloodSplatters() {}
void InGameUIManager::HideGlassCracks() {}
engine::Routine InGameUIManager::MissionIntroRoutine() { co_return; }

}  // namespace game
