/*
 * Start schedules one delayed destroy, so later changes to selfdestruct_in have no effect.
 */
#include "game/ride/effects/SelfDestruct.h"

#include "engine/core/Object.h"

namespace game {

void SelfDestruct::Start() {
    if (selfdestruct_in != 0.0f) engine::Object::Destroy(gameObject(), selfdestruct_in);
}

}  // namespace game
