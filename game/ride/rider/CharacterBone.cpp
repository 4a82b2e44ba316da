/*
 * Finds the nearest rider at or above the bone once, then hands that rider the bone's hits.
 */
#include "game/ride/rider/CharacterBone.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ride/rider/AnimationToRagdoll.h"

namespace game {

void CharacterBone::Awake() {
    for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (AnimationToRagdoll* rider = t->gameObject()->GetComponent<AnimationToRagdoll>()) {
            ragdoll = rider;
            return;
        }
    }
}

void CharacterBone::OnCollisionEnter(const engine::Collision& collision) {
    AnimationToRagdoll* rider = ragdoll.Get();
    // Contacts of an animated rider stop here, so they cannot start a cry.
    if (rider && !rider->isAnimated) rider->OnBoneCollision(collision);
}

}  // namespace game
