#pragma once
// A rigid body: gives its object (and the colliders on it and on child objects without a body
// of their own) mass, velocity and a response to collisions, gravity and forces.
//
// A dynamic body is moved by the simulation: after each fixed step its pose is written to its
// transform. A kinematic body (`isKinematic`) follows its transform instead; it pushes dynamic
// bodies and reports triggers, but forces do not move it. Its velocity is the one its transform
// moved with over the last step, and it keeps that velocity when switched to dynamic. Setting
// the transform of a dynamic body moves (teleports) it.
//
// Settings are applied at the next fixed step; their setters tell the physics world, which looks
// only at the bodies that changed. Forces collect until the next step and are used up by it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, over the step: changes velocity by force / mass × step
    Acceleration,    // metres per second squared, over the step, whatever the mass
    Impulse,         // newton-seconds, at once: changes velocity by impulse / mass
    VelocityChange,  // metres per second, at once, whatever the mass
};

namespace detail { class PhysicsWorld; class BodyProxy; }

class Rigidbody : public Component {
public:
    Rigidbody();
    // Copies the settings, not the motion.
    Rigidbody(const Rigidbody& other);
    Rigidbody& operator=(const Rigidbody&) = delete;
    ~Rigidbody() override;

    // Kilograms; values below 1e-4 count as 1e-4, values that are not finite numbers as 1.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Share of linear and angular velocity lost per second, as v ← v / (1 + drag × step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // World position of the centre of mass (the centre of its colliders' volumes).
    Vector3 worldCenterOfMass() const;
    // Principal moments of inertia (kg m²) about the centre of mass, and the rotation of their
    // axes in world space; known once the body has joined the world (zero before).
    Vector3 inertiaTensor() const;
    Quaternion inertiaTensorWorldRotation() const;

    // Refused with a warning when any component is not a finite number.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position`: along the line from there to the centre of mass, with
    // the full force at the centre falling linearly to nothing at `radius` (a body farther away is
    // untouched; radius 0 means no fall-off). `upwardsModifier` moves the explosion's centre down
    // by that much, which lifts what it throws.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // A body at rest for a while sleeps: it stops moving until something touches it or a force,
    // a velocity or a teleport wakes it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStructureChanged() override;

private:
    friend class detail::PhysicsWorld;
    friend class detail::BodyProxy;
    struct PendingForce {
        Vector3 force;
        Vector3 point;
        bool atPoint;
        bool torque;
        ForceMode mode;
    };
    bool Queue(const PendingForce& f);
    void SetMotion(const Vector3& v, bool angular);
    void SettingsChanged(bool kind);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;

    // Motion while the body is not in the physics world (before its first step, or switched off).
    Vector3 velocity_{};
    Vector3 angularVelocity_{};
    bool sleepRequested_ = false;
    std::vector<PendingForce> pending_;
    detail::BodyProxy* proxy_ = nullptr;
    // The physics world's bookkeeping: registration order, and which of its lists hold the body.
    std::uint64_t serial_ = 0;
    bool settingsListed_ = false;
    bool forcesListed_ = false;
};

}  // namespace engine
