// TEMPORARY: stand-in definitions of the ride flow's handlers that the bike and its controls call,
// until the ride flow's own source lands. Each does only what the bike's tests need.
#include "game/ride/BikeController.h"
#include "game/ride/GameUI.h"
#include "game/state/RideSettings.h"

namespace game {

void GameUI::EndRide() { RideSettings::raceState = RaceState::Finished; }

void GameUI::OnHornDown() {
    if (motorMover) motorMover->StartHorn();
}

void GameUI::OnHornUp() {
    if (motorMover) motorMover->StopHorn();
}

}  // namespace game
