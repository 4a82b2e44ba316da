// TEMPORARY: a stand-in for the ready-set-go texts, so that the ride flow links before the
// display animations are built. Remove this file when their own definitions land.
#include "game/ride/CountDownAnimation.h"

namespace game {

void CountDownAnimation::StartCountdown() {}

}  // namespace game
