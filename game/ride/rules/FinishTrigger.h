#pragma once
// On the finish line: logs what entered and lets the confetti fly when the bike crosses.
// A copy of a finish line (the ride rules copy it from the scene's template) lets its own confetti
// fly: the confetti of the original is looked up by name under the copy when it wakes.
// Works in: Awake (own confetti), the trigger entry of its trigger volume.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionListener.h"

namespace engine { class Object; }

namespace game {

class FinishTrigger : public engine::Component, public engine::CollisionListener {
public:
    engine::Ref<engine::Object> confetti;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
};

}  // namespace game
