// TEMPORARY: a stand-in for the display's intro, so that the ride flow links before the display
// animations are built. Remove this file when their own definitions land.
#include "game/ride/InGameUIAnimation.h"

namespace game {

engine::Routine InGameUIAnimation::PlayHudIntro() { co_return; }

}  // namespace game
