// TEMPORARY stand-in for the home button of the ride flow's part of the display, so that the
// win, fail and pause pages' home buttons link. The flow's own source replaces this file.
#include "game/ride/InGameUIManager.h"

namespace game {

void InGameUIManager::OnHomeButtonClick() {}

}  // namespace game
