#pragma once
// Components: the behaviour attached to scene objects.
//
// Lifecycle (see FrameLoop.cpp for the frame order):
//   Awake        once, when the component is created on an active object, or when its object
//                first becomes active; for a scene being loaded (or an object being instantiated),
//                after all of its objects exist (every Awake of the scene before any Start).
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
//
// Copying: Object::Instantiate copies components with their copy constructors. The base copies
// the component's settings (`enabled`), never its identity (object, creation serial, lifecycle
// state, routines). A component whose values make no sense in a copy (runtime handles, owned
// resources) deletes its copy constructor; instantiating an object that holds one is refused.
// Pointers and handles a component holds are copied as they are, so a copy that needs its own
// parts looks them up again in Awake.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeKey.h"

namespace engine {

class Object;
class Transform;
namespace detail { struct ComponentType; }

// Where a component is in its life. The destroy request is a mark beside it: a component that
// waits for the destroy flush keeps its state until the flush sends OnDisable and OnDestroy.
//
//   New --Awake--> Awake --OnEnable--> Enabled --Start--> Running
//                    ^                    |                 |  ^
//                    +-----OnDisable------+       OnDisable |  | OnEnable
//                                                           v  |
//                                                         Disabled
//   every state --destroy flush--> Dead
enum class LifecycleState : std::uint8_t {
    New,       // attached; Awake not yet run (inactive object, or a scene being built)
    Awake,     // awake, not enabled-and-active, never started
    Enabled,   // OnEnable delivered; Start is due at the next start point
    Running,   // started and enabled: runs in the phases
    Disabled,  // started, then disabled or deactivated
    Dead,      // destroyed
};

class Component : public EngineObject {
public:
    Component() = default;
    Component& operator=(const Component&) = delete;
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
    LifecycleState lifecycleState() const { return state_; }
    // The component's type as written in code ("engine::Transform"); empty before it is attached.
    const std::string& typeName() const;
    const detail::ComponentType* componentType() const { return type_; }

    // --- for the object runtime only ---
    enum class Callback {
        Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy,
        OnApplicationPause, OnApplicationResume
    };
    void Invoke(Callback callback, detail::RuntimeKey);
    void Bind(Object* owner, const detail::ComponentType& type, std::uint64_t serial, detail::RuntimeKey);
    void SetLifecycleState(LifecycleState state, detail::RuntimeKey) { state_ = state; }
    void MarkDestroyRequested(detail::RuntimeKey);
    // Dead for good: weak handles to it read as null from now on.
    void Retire(detail::RuntimeKey);
    // Passes on what OnStructureChanged and OnLayerChanged hear of.
    void NoteStructureChanged(detail::RuntimeKey) { OnStructureChanged(); }
    void NoteLayerChanged(detail::RuntimeKey) { OnLayerChanged(); }

protected:
    // Copies the settings; the copy is unattached and new.
    Component(const Component& other) : EngineObject(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, these three tell the runtime that the type has nothing to do in that
    // phase, and its components are not called there again.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // For engine modules that keep a mirror of their components (physics), beside the lifecycle
    // callbacks: whether this component is active and enabled, its destroy mark or its object's
    // place in the hierarchy may have changed (also while its callbacks wait, in a scene being
    // built); and its object's layer changed.
    virtual void OnStructureChanged() {}
    virtual void OnLayerChanged() {}

private:
    Object* object_ = nullptr;
    const detail::ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool destroyRequested_ = false;
    LifecycleState state_ = LifecycleState::New;
};

}  // namespace engine
