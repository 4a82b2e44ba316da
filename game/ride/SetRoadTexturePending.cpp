// TEMPORARY stand-in for the road texture that the rules apply on the first frame. The road
// texture's own source replaces this file.
#include "game/ride/SetRoadTexture.h"

namespace game {

void SetRoadTexture::ApplyRoadTexture() {}

}  // namespace game
