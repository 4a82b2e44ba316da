// TEMPORARY: a stand-in for the buttons' fly-in, so that the ride flow links before the
// on-screen controls are built. Remove this file when their own definitions land.
#include "game/ride/ControlButtonAnimation.h"

namespace game {

void ControlButtonAnimation::PlayButtonsIntro() { buttonsOffScreen = false; }

}  // namespace game
