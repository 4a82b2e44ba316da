#pragma once
// What a collision listener is told when two colliders start touching.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;
    // Unit normal pointing from the other collider towards this one.
    Vector3 normal;
    // Negative when the volumes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    // The collider touched, and the rigid body it belongs to (null when static).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // This body's velocity relative to the other's at the first contact, taken before the step
    // that resolved the contact: how hard they met.
    Vector3 relativeVelocity;
    // The total impulse the step applied to resolve the contact, on this body.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
