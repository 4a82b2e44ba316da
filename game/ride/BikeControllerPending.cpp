// TEMPORARY: stand-ins for the bike commands that the ride flow calls, so that the flow links
// and its tests run before the bike is built. Each does only the state change its command is
// known by. Remove this file when the bike's own definitions land.
#include "game/ride/BikeController.h"

#include "game/ride/FollowCamera.h"
#include "game/ride/GameUI.h"

namespace game {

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
