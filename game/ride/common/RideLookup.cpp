/*
 * Scans the bike controllers the engine finds and returns the first whose object has the player
 * tag, skipping the others.
 */
#include "game/ride/common/RideLookup.h"

#include "engine/core/Object.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"

namespace game {

BikeController* FindPlayerBike() {
    for (BikeController* bike : engine::Object::FindObjectsOfType<BikeController>()) {
        if (bike->gameObject()->CompareTag(RideTexts::kPlayerTag)) return bike;
    }
    return nullptr;
}

}  // namespace game
