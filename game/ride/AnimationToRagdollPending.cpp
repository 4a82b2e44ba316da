// TEMPORARY: stand-in definitions of the rider operations the bike calls, until the rider's own
// source lands.
#include "game/ride/AnimationToRagdoll.h"

namespace game {

void AnimationToRagdoll::SetAnimated(bool animated) { isAnimated = animated; }
void AnimationToRagdoll::ApplyCrashImpulse() {}

}  // namespace game
