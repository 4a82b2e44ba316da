// TEMPORARY stand-ins for the buttons of the ride flow's part of the display (home, next mission,
// controls help, rate-us), so that the panels' buttons link. The flow's own source replaces this file.
#include "game/ride/InGameUIManager.h"

namespace game {

void InGameUIManager::OnHomeButtonClick() {}
void InGameUIManager::OnNextMissionButtonClicked() {}
void InGameUIManager::OnResumeButton() {}
void InGameUIManager::RateUs() {}
void InGameUIManager::CloseRateUs() {}

}  // namespace game
