#pragma once
// A joint ties the rigid body on its object to `connectedBody` (or, without one, to a fixed
// point in the world) at `anchor`. Its rest pose is the bodies' pose when the joint joins the
// world; limits are angles from that pose. Bodies joined by a joint do not collide with each
// other unless `enableCollision` is set. Settings are applied at the next fixed step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail { class PhysicsWorld; }

// What a joint asks of the physics world; built by the joint types.
struct JointSettings {
    enum class Type { Hinge, ConeTwist };
    Type type = Type::Hinge;
    Vector3 anchor;
    Vector3 axis;
    Vector3 swingAxis;
    bool useLimits = false;
    float lowDegrees = 0.0f, highDegrees = 0.0f;                         // hinge
    float swingDegrees1 = 0.0f, swingDegrees2 = 0.0f, twistDegrees = 0.0f;  // cone-twist
    bool enableCollision = false;
    bool operator==(const JointSettings&) const = default;
};

class Joint : public Component {
public:
    Joint();
    // Copies the settings and the connected body.
    Joint(const Joint& other);
    Joint& operator=(const Joint&) = delete;
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    // In this object's local space.
    Vector3 anchor;
    Vector3 axis = Vector3::Right();
    bool enableCollision = false;

    virtual JointSettings settings() const = 0;
    // Whether the joint is in the world now (both bodies active).
    bool isConnected() const { return connected_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    bool connected_ = false;
};

}  // namespace engine
