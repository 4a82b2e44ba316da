#pragma once
// A joint ties the rigid body on its object to `connectedBody` (or, without one, to a fixed
// point in the world) at `anchor`. Its rest pose is the bodies' pose when the joint joins the
// world; limits are angles from that pose. Bodies joined by a joint do not collide with each
// other unless `enableCollision` is set. Settings are applied at the next fixed step; their setters
// tell the physics world, which otherwise leaves the joints as they are.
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

    // Null once the body is gone.
    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // In this object's local space.
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    virtual JointSettings settings() const = 0;
    // Whether the joint is in the world now (both bodies active).
    bool isConnected() const { return connected_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStructureChanged() override;
    // The settings of a kind of joint changed.
    void SettingsChanged();
    // The settings the base holds.
    JointSettings BaseSettings(JointSettings::Type type) const;

private:
    friend class detail::PhysicsWorld;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::Right();
    bool enableCollision_ = false;
    bool connected_ = false;
};

}  // namespace engine
