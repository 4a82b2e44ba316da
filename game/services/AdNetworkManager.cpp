#include "game/services/AdNetworkManager.h"

#include "engine/core/Object.h"

namespace game {

void AdNetworkManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(static_cast<engine::Component*>(this));
        return;
    }
    instance = this;
}

}  // namespace game
