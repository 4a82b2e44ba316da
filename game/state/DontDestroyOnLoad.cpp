/*
 * On waking, asks the engine to keep the component's object across scenes.
 */
#include "game/state/DontDestroyOnLoad.h"

#include "engine/core/Object.h"

namespace game {

void DontDestroyOnLoad::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

}  // namespace game
