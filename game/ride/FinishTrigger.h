#pragma once
// On the finish line: logs what entered and lets the confetti fly when the bike crosses.
// Works in: the trigger entry of its trigger volume.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionListener.h"

namespace engine { class Object; }

namespace game {

class FinishTrigger : public engine::Component, public engine::CollisionListener {
public:
    engine::Ref<engine::Object> confetti;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
