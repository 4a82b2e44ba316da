#pragma once
// Components: the behaviour attached to scene objects.
//
// Lifecycle (see Engine.cpp for the frame order):
//   Awake        once, when the component is created on an active object, or when its object
//                first becomes active; for a scene being loaded, after all of the scene's
//                objects exist (every Awake of the scene before any Start).
//   OnEnable     each time the component becomes enabled on an active object (right after Awake
//                the first time).
//   Start        once, on the component's first frame as enabled and active, before its first
//                FixedUpdate or Update.
//   FixedUpdate  once per fixed step; Update once per frame; LateUpdate once per frame after the
//                timed sequences.
//   OnDisable    when it stops being enabled-and-active (disabled, object deactivated, destroyed).
//   OnDestroy    when it is destroyed (deferred to the end of the frame), if it was ever awake.
//   OnApplicationPause(bool) when the application is paused or resumed, to enabled components of
//                active objects.
// Within each phase components run by ExecutionOrder() (lower first), then creation order.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Transform;
namespace detail { class Runtime; }

class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;

    Object* gameObject() const { return object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Per-type execution order within each phase: lower runs first. Default 0.
    virtual int ExecutionOrder() const { return 0; }
    // False for pure data components (the plain Transform): they join no phase and get no
    // lifecycle callbacks.
    virtual bool ReceivesCallbacks() const { return true; }

    // Starts a timed sequence owned by this component: runs it at once up to its first wait.
    // Refused (with a warning, returning a null handle) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Number of this component's routines still running (tests, diagnostics).
    int RunningRoutineCount() const;

    std::uint64_t creationSerial() const { return serial_; }
    bool isDestroyRequested() const { return destroyRequested_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class detail::Runtime;
    friend class Object;

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable delivered without a matching OnDisable yet
    bool destroyRequested_ = false;
};

}  // namespace engine
