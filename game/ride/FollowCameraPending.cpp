// TEMPORARY: stand-ins for the follow camera's look and view commands, so that the ride flow
// links and its tests run before the cameras are built. Remove this file when the camera's own
// definitions land.
#include "game/ride/FollowCamera.h"

namespace game {

void FollowCamera::LookLeft() { lookYawTarget = -lookYawLimit; }
void FollowCamera::LookRight() { lookYawTarget = lookYawLimit; }
void FollowCamera::LookCenter() { lookYawTarget = 0.0f; }
void FollowCamera::SetViewMode(int) {}

}  // namespace game
