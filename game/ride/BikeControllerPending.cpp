// TEMPORARY stand-ins for the bike's accessors and the commands that the ride flow calls, so that
// the rules, the display and the flow link and can be tested with a bike whose fields a test
// sets. Each command does only the state change it is known by. The bike's own source replaces
// this file.
#include "game/ride/BikeController.h"

#include "game/ride/FollowCamera.h"
#include "game/ride/GameUI.h"
#include "game/state/RideSettings.h"

namespace game {

float BikeController::GetPositionZ() const { return transform().position().z; }
float BikeController::GetPositionX() const { return transform().position().x; }
float BikeController::GetDisplaySpeed() const { return curSpeed * RideSettings::speedFactor; }
int BikeController::GetDisplayGear() const { return gearIndex - 1; }

void BikeController::StartWheelie() {
    if (wheelieState == WheelieState::Charged && clearOfBarrier) wheelieState = WheelieState::Preparing;
}
void BikeController::StopWheelie() {
    if (wheelieState == WheelieState::Preparing) wheelieState = WheelieState::Charged;
    if (wheelieState == WheelieState::Wheeling) wheelieState = WheelieState::Charging;
}
void BikeController::StartHorn() { isHorning = true; }
void BikeController::StopHorn() { isHorning = false; }
bool BikeController::ToggleHighBeam() {
    highBeamOn = !highBeamOn;
    return highBeamOn;
}
void BikeController::GearUp() { ++gearIndex; }
void BikeController::GearDown() { --gearIndex; }
void BikeController::Respawn(bool) {
    if (!isCrashed) return;
    isCrashed = false;
    if (FollowCamera* camera = GameUI::GetInstance()->followCamera.Get()) camera->crashed = false;
}
void BikeController::StartRespawnBlink() {}

}  // namespace game
