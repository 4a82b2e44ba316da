#pragma once
// Object and component lifecycle: the registry of components that take callbacks (kept in
// execution order), attaching, activation and enabling, each component's lifecycle state, the
// find indexes, destroy requests (also delayed ones) and the destroy flush. Internal to the
// engine; game code goes through Object and Component.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectIndex.h"
#include "engine/core/RuntimeKey.h"

namespace engine {
class Object;
class Scene;
class Transform;
}  // namespace engine

namespace engine::detail {

struct ComponentType;

class Lifecycle {
public:
    static Lifecycle& Get();

    // --- objects and components ---
    // Creates an object in the scene being built, else in the active scene.
    Object* CreateObject(std::string name);
    // Attaches a component made for `type`; false (the component is dropped) when it cannot be.
    bool Attach(Object& obj, std::unique_ptr<Component> component, const ComponentType& type);
    void OnActiveChanged(Object* obj, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component* c);
    void OnReparented(Object* obj);
    void OnRenamed(Object* obj, const std::string& oldName);
    void OnRetagged(Object* obj, const std::string& oldTag);
    void OnLayerChanged(Object* obj);
    // Moves an object with its subtree into another scene, keeping their creation order.
    void MoveToScene(Object* obj, Scene* target);
    void MoveToPersistent(Object* obj);
    const ObjectIndex& index() const { return index_; }

    // --- waking ---
    // While a wake batch is open (a scene being built, an object being instantiated), attached
    // components wait; when the outermost batch ends, every one of them that is on an active
    // object gets Awake and OnEnable, in execution order.
    void BeginWakeBatch() { ++wakeBatchDepth_; }
    void EndWakeBatch();

    // --- phases ---
    // Start for every component that is enabled and has not started.
    void StartPass();
    // FixedUpdate, Update or LateUpdate for every running component.
    void RunPhase(Component::Callback callback);
    void ApplicationPause(bool paused);
    // Called by Component's own (empty) FixedUpdate, Update and LateUpdate: the component's type
    // does not override that callback, so its components are left out of that phase from now on.
    void NoteIdleCallback(const Component& c, Component::Callback callback);

    // --- destruction ---
    void RequestDestroy(Object* obj);
    void RequestDestroy(Component* c);
    void RequestDestroyAfter(Object* obj, float delaySeconds);
    void RequestDestroyAfter(Component* c, float delaySeconds);
    // Turns the delayed destroys that are due into destroy requests.
    void RequestDueDestroys();
    // OnDisable and OnDestroy for everything asked to be destroyed, then it goes.
    void FlushDestroyed();
    // Removes a scene's objects without callbacks (the last resort of unloading).
    void DiscardObjects(Scene& scene);

    // Counts component callbacks, routine bodies and template builders while they run.
    class CallbackScope {
    public:
        explicit CallbackScope(Lifecycle& lifecycle = Get()) : lifecycle_(lifecycle) { ++lifecycle_.callbackDepth_; }
        ~CallbackScope() { --lifecycle_.callbackDepth_; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        Lifecycle& lifecycle_;
    };
    bool InCallback() const { return callbackDepth_ > 0; }

    // Forgets every component, request and index entry (the objects are gone already).
    void Reset();

private:
    template <class T>
    struct Pending {
        T* target;
        std::weak_ptr<char> alive;  // the entry may die before its turn
    };
    struct Delayed {
        Object* object;        // one of the two is set
        Component* component;
        std::weak_ptr<char> alive;
        double due;            // game time
        int requestFrame;
    };

    Lifecycle() = default;
    void Call(Component* c, Component::Callback callback);
    bool AttachTransform(Object& obj, std::unique_ptr<Component> component, Transform* incoming,
                         const ComponentType& type);
    void Register(Component* c);
    void AwakeAndEnable(Component* c);
    void Disable(Component* c, bool notify = true);
    bool DeferredWhileBatching(Component* c);
    void DestroyNow(Object* obj);
    void DestroyComponentNow(Component* c);
    // Takes a component out of every list of the runtime and marks it dead (no callbacks).
    void Retire(Component* c);
    void RetireObject(Object* o);
    void RemoveFromRegistry(Component* c);
    // One of obj and c is set.
    void DestroyLater(Object* obj, Component* c, float delaySeconds);

    // The components of a phase: the registry without those whose type leaves the callback empty.
    const std::vector<Component*>& PhaseList(Component::Callback callback);
    static int PhaseSlot(Component::Callback callback);
    bool IdleIn(const Component* c, int slot) const;

    std::vector<Component*> registry_;  // sorted by (ExecutionOrder, serial)
    // FixedUpdate, Update and LateUpdate: registry_ filtered, rebuilt after it or the idle marks change.
    static constexpr int kPhaseSlots = 3;
    std::vector<Component*> phaseLists_[kPhaseSlots];
    bool phaseListsStale_ = true;
    // The room of the last phase's copy of its list, kept for the next phase.
    std::vector<Component*> spareSnapshot_;
    // Per component type id: a bit per phase slot whose callback the type leaves empty.
    std::vector<std::uint8_t> idleByType_;
    // Some component became enabled and may be due its Start (cleared by the pass that looks).
    bool startDue_ = false;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t nextSceneOrder_ = 1;
    ObjectIndex index_;
    // Waiting for the destroy flush; each pass takes the components, then the objects.
    std::vector<Pending<Object>> pendingObjects_;
    std::vector<Pending<Component>> pendingComponents_;
    std::vector<Delayed> delayedDestroys_;
    int wakeBatchDepth_ = 0;
    std::vector<Component*> pendingAwake_;  // attached while a wake batch is open
    int callbackDepth_ = 0;
};

}  // namespace engine::detail
