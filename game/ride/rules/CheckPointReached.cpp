/*
 * Turns a trigger entry into a banner on the head-up display, provided the entering object passes
 * both a layer and a tag test.
 */
#include "game/ride/rules/CheckPointReached.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/ride/hud/HudWidgets.h"
#include "game/ride/hud/InGameUIManager.h"

namespace game {

void CheckPointReached::OnTriggerEnter(engine::Collider& other) {
    const engine::Object* entering = other.gameObject();
    if (!entering || entering->layer() != kBikeTriggerLayer || !entering->CompareTag(RideTexts::kPlayerTag)) return;
    // Without a head-up display nothing is shown.
    if (InGameUIManager* hud = InGameUIManager::Instance.Get()) HudWidgets::ShowAgain(hud->checkPointReached);
}

}  // namespace game
