// TEMPORARY stand-ins for the ride flow's operations that the rules, the display and the results
// call, so that they link and can be tested. EndRide keeps the flow's contract that the rules
// rely on: the first call finishes the race and takes the one game-over request, later calls do
// nothing. The ride flow's own source replaces this file.
#include "game/ride/BikeController.h"
#include "game/ride/FollowCamera.h"
#include "game/ride/GameInput.h"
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

void GameUI::OnLeftArrowDown() { GameInput::GetInstance()->PressLeftControl(); }
void GameUI::OnLeftArrowUp() { GameInput::GetInstance()->ReleaseLeftControl(); }
void GameUI::OnRightArrowDown() { GameInput::GetInstance()->PressRightControl(); }
void GameUI::OnRightArrowUp() { GameInput::GetInstance()->ReleaseRightControl(); }
void GameUI::OnThrottleDown() { GameInput::GetInstance()->PressGasControl(); }
void GameUI::OnThrottleUp() { GameInput::GetInstance()->ReleaseGasControl(); }
void GameUI::OnBrakeDown() { GameInput::GetInstance()->PressBrakeControl(); }
void GameUI::OnBrakeUp() { GameInput::GetInstance()->ReleaseBrakeControl(); }

void GameUI::OnWheelieDown() {
    if (motorMover) motorMover->StartWheelie();
}
void GameUI::OnWheelieUp() {
    if (motorMover) motorMover->StopWheelie();
}
void GameUI::OnHornDown() {
    if (motorMover) motorMover->StartHorn();
}
void GameUI::OnHornUp() {
    if (motorMover) motorMover->StopHorn();
}
bool GameUI::ToggleLight() { return motorMover ? motorMover->ToggleHighBeam() : false; }
void GameUI::OnGearUpClicked() {
    if (motorMover) motorMover->GearUp();
}
void GameUI::OnGearDownClicked() {
    if (motorMover) motorMover->GearDown();
}
void GameUI::OnLookLeftDown() {
    if (followCamera) followCamera->LookLeft();
}
void GameUI::OnLookRightDown() {
    if (followCamera) followCamera->LookRight();
}
void GameUI::OnLookLeftUp() {
    if (followCamera) followCamera->LookCenter();
}
void GameUI::OnLookRightUp() {
    if (followCamera) followCamera->LookCenter();
}


}  // namespace game
