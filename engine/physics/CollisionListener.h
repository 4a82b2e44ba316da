#pragma once
// Components that want to hear about triggers and collisions derive from this interface as
// well as from Component.
//
// After each fixed step the physics module tells the enabled listeners on an active object:
// those on the collider's own object, then, for a collider on a child object, those on its rigid
// body's object. Pairs are told in a fixed order (by the creation order of their colliders),
// each side of a pair in turn.
//   OnTriggerEnter / OnTriggerExit: once when a trigger pair starts and stops overlapping; a
//     pair stops too when the other side is deactivated or disabled (only the side still active
//     hears it). A pair whose collider is destroyed ends without a word to either side.
//   OnCollisionEnter: once when two solid colliders start touching.
// A trigger pair needs a rigid body (kinematic or not) on at least one side; a collision needs a
// dynamic body on at least one side; both need their layers to collide (Physics layer table).
// A listener waiting to be destroyed, disabled, or on an inactive object hears nothing.
namespace engine {

class Collider;
struct Collision;

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace engine
