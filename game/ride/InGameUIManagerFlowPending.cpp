// TEMPORARY stand-ins for the home and next-mission buttons of the ride flow's part of the
// display, so that the panels' buttons link. The flow's own source replaces this file.
#include "game/ride/InGameUIManager.h"

namespace game {

void InGameUIManager::OnHomeButtonClick() {}
void InGameUIManager::OnNextMissionButtonClicked() {}

}  // namespace game
