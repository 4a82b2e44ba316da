// TEMPORARY: stand-in definitions of the ride flow's handlers that the bike and its controls call,
// until the ride flow's own source lands. Each only forwards, as the control handlers do.
#include "game/ride/BikeController.h"
#include "game/ride/FollowCamera.h"
#include "game/ride/GameInput.h"
#include "game/ride/GameUI.h"
#include "game/state/RideSettings.h"

namespace game {

void GameUI::EndRide() { RideSettings::raceState = RaceState::Finished; }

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
