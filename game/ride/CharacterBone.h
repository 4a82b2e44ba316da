#pragma once
// On every ragdoll bone with a collider: passes the bone's collisions to its AnimationToRagdoll
// while the rider is a ragdoll.
// Works in: Awake (finds the AnimationToRagdoll above it), and the collision entry of its collider.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AnimationToRagdoll;

class CharacterBone : public engine::Component {
public:
    engine::Ref<AnimationToRagdoll> ragdoll;
};

}  // namespace game
