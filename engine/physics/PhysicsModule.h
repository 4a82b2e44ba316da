#pragma once
// Physics on the fixed step: before each step's FixedUpdate the scene's colliders and bodies are
// brought into the physics world (kinematic bodies and static colliders take their transforms'
// poses); after it the world steps once, dynamic bodies write their poses back and the trigger
// and collision callbacks are delivered. Reset empties the world.
#include "engine/core/Module.h"

namespace engine {
Module& PhysicsModule();
}
