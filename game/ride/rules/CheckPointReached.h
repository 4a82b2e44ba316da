#pragma once
// On each checkpoint gate: shows the head-up display's checkpoint banner when the bike's trigger
// volume (kBikeTriggerLayer, player tag) enters. Time is credited by the ride rules, not here.
// Works in: the trigger entry of its trigger volume.
#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace game {

class CheckPointReached : public engine::Component, public engine::CollisionListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
