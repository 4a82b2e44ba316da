// TEMPORARY stand-ins for the ride flow's operations that the rules, the display and the results
// call, so that they link and can be tested. EndRide keeps the flow's contract that the rules
// rely on: the first call finishes the race and takes the one game-over request, later calls do
// nothing. The ride flow's own source replaces this file.
#include "game/ride/GameUI.h"

#include "game/state/RideSettings.h"

namespace game {

void GameUI::EndRide() {
    if (!isGameOverAvailable) return;
    RideSettings::raceState = RaceState::Finished;
    if (gameOverRequests > 0) return;
    gameOverRequests = 1;
    isGameOverAvailable = false;
}

void GameUI::PauseRide() {}
void GameUI::ResumeRide() {}
void GameUI::OnSettingsOpened() {}
void GameUI::OnSettingsClosed() {}
void GameUI::RestartRide() {}
void GameUI::OnNextButtonClicked() {}
void GameUI::SetCameraView(int) {}
void GameUI::CheckNewBikeOrRateUs() {}
void GameUI::UpdateSpeedHints(float) {}

}  // namespace game
