#pragma once
// The physics world's settings and queries: gravity, the layer collision table, ray casts.
//
// The world runs on the engine's fixed step (see PhysicsModule.h): before each step kinematic
// bodies and static colliders take their transforms' poses; after FixedUpdate the world steps
// once by fixedDeltaTime, dynamic bodies write their poses back, and trigger and collision
// callbacks follow (CollisionListener.h). Stepping is single threaded and, for the same scene
// built in the same order, gives bit-identical results.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a ray cast reports trigger colliders.
enum class TriggerQuery { UseGlobal, Ignore, Collide };

// What the physics world had to look at for one step, counted from the end of the step before
// (the syncs before FixedUpdate and for queries included). The world looks only at what changed:
// with nothing changed, a step examines no collider and no body.
struct PhysicsStepStats {
    int structurePasses = 0;    // passes over every collider and body (the structure changed)
    int collidersExamined = 0;  // colliders whose volumes were built and compared again
    int bodiesExamined = 0;     // bodies whose settings were compared again
    int posesExamined = 0;      // proxies whose transforms had gone stale
};

class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::int32_t AllLayers = -1;
    // Longest ray a cast follows; longer (or infinite) distances are cut to it.
    static constexpr float kMaxRayLength = 10000.0f;

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    // The layer collision table: whether colliders on two layers (0..31) meet at all, for
    // collisions and triggers alike. Every pair meets at start-up. Layers out of range are
    // refused with an error.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Two colliders that never meet: no collision and no trigger report between them, whatever
    // their layers say (ray casts still see both). Forgotten when either is destroyed.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // Whether ray casts report triggers when a cast says UseGlobal. True at start-up.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The first collider along the ray within maxDistance whose object's layer is in layerMask.
    // A ray that starts inside a collider does not hit that collider. A zero or non-finite
    // direction or origin hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), std::int32_t layerMask = AllLayers,
                        TriggerQuery triggers = TriggerQuery::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(), std::int32_t layerMask = AllLayers,
                        TriggerQuery triggers = TriggerQuery::UseGlobal);
    // Every collider along the ray, nearest first (ties by creation order), each once.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              std::int32_t layerMask = AllLayers,
                                              TriggerQuery triggers = TriggerQuery::UseGlobal);

    // Brings every change of the scene (new, removed, moved or changed colliders and bodies)
    // into the physics world now. Ray casts do this by themselves for the poses of what they can
    // meet (on the layers they ask for), and for what joined or left; the fixed step does all of it.
    static void SyncTransforms();

    // One fixed step of the world, with its callbacks, as the frame loop runs it.
    static void Simulate(float step);

    // What the last step looked at.
    static PhysicsStepStats lastStepStats();

    // Back to start-up settings with an empty world (the physics module's reset).
    static void Reset();
};

}  // namespace engine
