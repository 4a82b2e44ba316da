// TEMPORARY: the overtake count of the ride rules, so that the traffic's tests link and can see
// each reported overtake before the rules' own source is merged. Remove at merge.
#include "game/ride/PlayManager.h"

namespace game {

void PlayManager::RegisterOvertake(bool /*vehicleOnLeft*/) { ++overtakeCount; }

}  // namespace game
