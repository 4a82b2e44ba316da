#pragma once
// One hit of a ray cast.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point;
    // Unit surface normal at the hit, facing the ray's origin side.
    Vector3 normal;
    // From the ray's origin to the hit, in world units.
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The collider's rigid body, null when it is static.
    Rigidbody* rigidbody = nullptr;
};

}  // namespace engine
