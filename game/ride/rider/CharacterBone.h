#pragma once
// On every ragdoll bone with a collider: passes the bone's collisions to its AnimationToRagdoll
// while the rider is a ragdoll.
// Works in: Awake (finds the AnimationToRagdoll above it), and the collision entry of its collider.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CollisionListener.h"

namespace game {

class AnimationToRagdoll;

class CharacterBone : public engine::Component, public engine::CollisionListener {
public:
    CharacterBone() = default;
    // A copy finds the rider above its own object.
    CharacterBone(const CharacterBone& other) : Component(other) {}

    engine::Ref<AnimationToRagdoll> ragdoll;

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Awake() override;
};

}  // namespace game
