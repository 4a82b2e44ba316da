#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {

using State = LifecycleState;
using Callback = Component::Callback;

bool ComesBefore(const Component* a, const Component* b) {
    const int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    if (oa != ob) return oa < ob;
    return a->creationSerial() < b->creationSerial();
}

// Objects of the subtree rooted at obj, parents before children.
void CollectSubtree(Object* obj, std::vector<Object*>& out) {
    out.push_back(obj);
    for (Transform* child : obj->transform().children()) CollectSubtree(child->gameObject(), out);
}

// The state machine's questions and steps (the diagram is in Component.h).
bool HasAwoken(State s) { return s != State::New && s != State::Dead; }
bool IsEnabledNotified(State s) { return s == State::Enabled || s == State::Running; }
State AfterEnable(State s) { return s == State::Disabled ? State::Running : State::Enabled; }
State AfterDisable(State s) { return s == State::Running ? State::Disabled : State::Awake; }

const char* NameOf(Callback callback) {
    switch (callback) {
        case Callback::Awake: return "Awake";
        case Callback::OnEnable: return "OnEnable";
        case Callback::Start: return "Start";
        case Callback::FixedUpdate: return "FixedUpdate";
        case Callback::Update: return "Update";
        case Callback::LateUpdate: return "LateUpdate";
        case Callback::OnDisable: return "OnDisable";
        case Callback::OnDestroy: return "OnDestroy";
        case Callback::OnApplicationPause:
        case Callback::OnApplicationResume: return "OnApplicationPause";
    }
    return "A callback";
}

}  // namespace

Lifecycle& Lifecycle::Get() {
    static Lifecycle lifecycle;
    return lifecycle;
}

void Lifecycle::Call(Component* c, Callback callback) {
    CallbackScope scope(*this);
    try {
        c->Invoke(callback, RuntimeKey{});
    } catch (const std::exception& e) {
        Log::Exception(std::string(NameOf(callback)) + " of a component on '" +
                       (c->gameObject() ? c->gameObject()->name() : "?") + "' threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string(NameOf(callback)) + " of a component on '" +
                       (c->gameObject() ? c->gameObject()->name() : "?") + "' threw an unknown exception");
    }
}

// --- objects and components ------------------------------------------------------------------

Object* Lifecycle::CreateObject(std::string name) {
    Scene* target = SceneLoader::Get().CreationScene();
    auto owned = std::make_unique<Object>(std::move(name), RuntimeKey{});
    Object* raw = owned.get();
    auto transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    t->Bind(raw, ComponentTypeOf<Transform>(), nextSerial_++, RuntimeKey{});
    raw->PutTransform(std::move(transform), t, RuntimeKey{});
    raw->PlaceInScene(target, nextSceneOrder_++, RuntimeKey{});
    target->Adopt(std::move(owned), RuntimeKey{});
    index_.AddObject(raw);
    index_.AddComponent(t);
    return raw;
}

bool Lifecycle::Attach(Object& obj, std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
    if (type.isTransform) return AttachTransform(obj, std::move(component), dynamic_cast<Transform*>(raw), type);
    raw->Bind(&obj, type, nextSerial_++, RuntimeKey{});
    if (obj.isDestroyRequested()) raw->MarkDestroyRequested(RuntimeKey{});
    obj.AddOwnedComponent(std::move(component), RuntimeKey{});
    index_.AddComponent(raw);
    Register(raw);
    return true;
}

bool Lifecycle::AttachTransform(Object& obj, std::unique_ptr<Component> component, Transform* incoming,
                                const ComponentType& type) {
    Transform& current = obj.transform();
    if (typeid(current) != typeid(Transform)) {
        Log::Error("The object '" + obj.name() + "' already has a transform of its own kind; another was not added");
        return false;
    }
    incoming->Bind(&obj, type, nextSerial_++, RuntimeKey{});
    if (obj.isDestroyRequested()) incoming->MarkDestroyRequested(RuntimeKey{});
    incoming->TakeOver(current, RuntimeKey{});
    index_.RemoveComponent(&current);
    const std::unique_ptr<Component> replaced = obj.PutTransform(std::move(component), incoming, RuntimeKey{});
    index_.AddComponent(incoming);
    Register(incoming);
    return true;
}

void Lifecycle::Register(Component* c) {
    if (!c->ReceivesCallbacks()) return;
    registry_.insert(std::upper_bound(registry_.begin(), registry_.end(), c, ComesBefore), c);
    phaseListsStale_ = true;
    if (wakeBatchDepth_ > 0) {
        // Woken with the rest of the batch, wherever its object ends up (it may be moved to the
        // persistent scene, or be an existing object a scene builder adds to).
        pendingAwake_.push_back(c);
    } else if (c->gameObject()->activeInHierarchy()) {
        AwakeAndEnable(c);
    }
}

void Lifecycle::RemoveFromRegistry(Component* c) {
    if (!c->ReceivesCallbacks()) return;
    auto it = std::lower_bound(registry_.begin(), registry_.end(), c, ComesBefore);
    if (it != registry_.end() && *it == c) {
        registry_.erase(it);
    } else {
        std::erase(registry_, c);  // its execution order changed since it was attached
    }
    phaseListsStale_ = true;
}

void Lifecycle::AwakeAndEnable(Component* c) {
    if (c->isDestroyRequested()) return;
    if (c->lifecycleState() == State::New) {
        c->SetLifecycleState(State::Awake, RuntimeKey{});
        Call(c, Callback::Awake);
    }
    const State s = c->lifecycleState();
    if (c->enabled() && HasAwoken(s) && !IsEnabledNotified(s) && c->gameObject()->activeInHierarchy() &&
        !c->isDestroyRequested()) {
        const State next = AfterEnable(s);
        if (next == State::Enabled) startDue_ = true;
        c->SetLifecycleState(next, RuntimeKey{});
        Call(c, Callback::OnEnable);
    }
}

void Lifecycle::Disable(Component* c, bool notify) {
    const State s = c->lifecycleState();
    if (!IsEnabledNotified(s)) return;
    c->SetLifecycleState(AfterDisable(s), RuntimeKey{});
    if (notify) Call(c, Callback::OnDisable);
}

bool Lifecycle::DeferredWhileBatching(Component* c) {
    // While a batch is open, components that never woke wait for its wake-up pass; components
    // that are awake already (on persistent objects) hear changes at once.
    if (wakeBatchDepth_ == 0 || c->lifecycleState() != State::New) return false;
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), c) == pendingAwake_.end()) pendingAwake_.push_back(c);
    return true;
}

void Lifecycle::EndWakeBatch() {
    if (wakeBatchDepth_ == 0 || --wakeBatchDepth_ > 0) return;
    // Every Awake of the batch (with its OnEnable), in execution order, before any Start.
    std::vector<Component*> created;
    created.swap(pendingAwake_);
    std::sort(created.begin(), created.end(), ComesBefore);
    for (Component* c : created) {
        if (!c->IsAlive() || c->isDestroyRequested()) continue;
        if (c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
    }
}

void Lifecycle::OnActiveChanged(Object* obj, bool wasActive) {
    const bool nowActive = obj->activeInHierarchy();
    if (wasActive == nowActive) return;
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    for (Object* o : subtree) {
        if (o->activeInHierarchy() != nowActive) continue;  // kept inactive by itself
        // By index: the callbacks may add components.
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            c->NoteStructureChanged(RuntimeKey{});
            if (!c->ReceivesCallbacks() || DeferredWhileBatching(c)) continue;
            if (nowActive) {
                AwakeAndEnable(c);
            } else {
                RoutineScheduler::Get().StopAll(c);
                Disable(c);
            }
        }
    }
}

void Lifecycle::OnEnabledChanged(Component* c) {
    if (!c->ReceivesCallbacks() || !c->gameObject()->activeInHierarchy() || DeferredWhileBatching(c)) return;
    if (c->enabled()) {
        AwakeAndEnable(c);
    } else {
        Disable(c);
    }
}

void Lifecycle::OnReparented(Object* obj) {
    // Leaving a parent that is to be destroyed does not save an object marked with it.
    if (obj->isDestroyRequested()) pendingObjects_.push_back({obj, obj->AliveToken()});
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    for (Object* o : subtree)
        for (const auto& c : o->components()) c->NoteStructureChanged(RuntimeKey{});
}

void Lifecycle::OnRenamed(Object* obj, const std::string& oldName) {
    if (obj->IsAlive()) index_.Renamed(obj, oldName);
}

void Lifecycle::OnLayerChanged(Object* obj) {
    for (const auto& c : obj->components()) c->NoteLayerChanged(RuntimeKey{});
}

void Lifecycle::OnRetagged(Object* obj, const std::string& oldTag) {
    if (obj->IsAlive()) index_.Retagged(obj, oldTag);
}

void Lifecycle::MoveToPersistent(Object* obj) {
    if (obj == nullptr) return;
    MoveToScene(obj->transform().root()->gameObject(), SceneLoader::Get().PersistentScene());
}

void Lifecycle::MoveToScene(Object* obj, Scene* target) {
    if (obj == nullptr || target == nullptr || obj->scene() == target) return;
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    const std::unordered_set<const Object*> moving(subtree.begin(), subtree.end());
    // Keeps creation order within the moved set; each object takes a new place in find order.
    auto moved = obj->scene()->Release([&](const Object* o) { return moving.count(o) != 0; }, RuntimeKey{});
    for (auto& o : moved) {
        Object* raw = o.get();
        index_.RemoveObject(raw);
        for (const auto& c : raw->components()) index_.RemoveComponent(c.get());
        raw->PlaceInScene(target, nextSceneOrder_++, RuntimeKey{});
        index_.AddObject(raw);
        for (const auto& c : raw->components()) index_.AddComponent(c.get());
        target->Adopt(std::move(o), RuntimeKey{});
    }
}

// --- phases -------------------------------------------------------------------------------------

void Lifecycle::StartPass() {
    // Most start points find nothing to start: only a component enabled since the last look can be due.
    if (!startDue_) return;
    startDue_ = false;
    // From a copy: the callbacks may add components, which wait for the next start point (and
    // mark the next pass as due).
    const std::vector<Component*> snapshot = registry_;
    for (Component* c : snapshot) {
        if (c->isDestroyRequested() || c->lifecycleState() != State::Enabled) continue;
        c->SetLifecycleState(State::Running, RuntimeKey{});
        Call(c, Callback::Start);
    }
}

int Lifecycle::PhaseSlot(Callback callback) {
    switch (callback) {
        case Callback::FixedUpdate: return 0;
        case Callback::Update: return 1;
        case Callback::LateUpdate: return 2;
        default: return -1;
    }
}

bool Lifecycle::IdleIn(const Component* c, int slot) const {
    const ComponentType* type = c->componentType();
    if (type == nullptr || type->id < 0 || static_cast<std::size_t>(type->id) >= idleByType_.size()) return false;
    return (idleByType_[static_cast<std::size_t>(type->id)] >> slot) & 1u;
}

void Lifecycle::NoteIdleCallback(const Component& c, Callback callback) {
    const int slot = PhaseSlot(callback);
    const ComponentType* type = c.componentType();
    if (slot < 0 || type == nullptr || type->id < 0) return;
    const auto id = static_cast<std::size_t>(type->id);
    if (idleByType_.size() <= id) idleByType_.resize(id + 1, 0);
    idleByType_[id] |= static_cast<std::uint8_t>(1u << slot);
    phaseListsStale_ = true;
}

const std::vector<Component*>& Lifecycle::PhaseList(Callback callback) {
    if (phaseListsStale_) {
        for (int slot = 0; slot < kPhaseSlots; ++slot) {
            std::vector<Component*>& list = phaseLists_[slot];
            list.clear();
            for (Component* c : registry_)
                if (!IdleIn(c, slot)) list.push_back(c);
        }
        phaseListsStale_ = false;
    }
    const int slot = PhaseSlot(callback);
    return slot >= 0 ? phaseLists_[slot] : registry_;
}

void Lifecycle::RunPhase(Callback callback) {
    // From a copy, as the callbacks may add and remove components. The copy reuses the room of
    // the last one (a phase run from inside a callback finds none and makes its own).
    std::vector<Component*> snapshot = std::move(spareSnapshot_);
    const std::vector<Component*>& list = PhaseList(callback);
    snapshot.assign(list.begin(), list.end());
    for (Component* c : snapshot) {
        if (c->isDestroyRequested() || c->lifecycleState() != State::Running) continue;
        Call(c, callback);
    }
    snapshot.clear();
    spareSnapshot_ = std::move(snapshot);
}

void Lifecycle::ApplicationPause(bool paused) {
    const std::vector<Component*> snapshot = registry_;
    for (Component* c : snapshot) {
        if (c->isDestroyRequested() || !IsEnabledNotified(c->lifecycleState())) continue;
        Call(c, paused ? Callback::OnApplicationPause : Callback::OnApplicationResume);
    }
}

// --- destruction ------------------------------------------------------------------------------

void Lifecycle::RequestDestroy(Object* obj) {
    if (obj == nullptr || obj->isDestroyRequested()) return;
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    for (Object* o : subtree) {
        o->MarkDestroyRequested(RuntimeKey{});
        for (const auto& c : o->components()) c->MarkDestroyRequested(RuntimeKey{});
    }
    pendingObjects_.push_back({obj, obj->AliveToken()});
}

void Lifecycle::RequestDestroy(Component* c) {
    if (c == nullptr || c->isDestroyRequested()) return;
    if (c->gameObject() && &c->gameObject()->transform() == c) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    c->MarkDestroyRequested(RuntimeKey{});
    pendingComponents_.push_back({c, c->AliveToken()});
}

void Lifecycle::DestroyLater(Object* obj, Component* c, float delaySeconds) {
    if (!(delaySeconds > 0.0f)) {
        if (obj) RequestDestroy(obj);
        if (c) RequestDestroy(c);
        return;
    }
    const EngineObject* target = obj ? static_cast<const EngineObject*>(obj) : c;
    delayedDestroys_.push_back(
        {obj, c, target->AliveToken(), Time::timeAsDouble + static_cast<double>(delaySeconds), Time::frameCount});
}

void Lifecycle::RequestDestroyAfter(Object* obj, float delaySeconds) {
    if (obj) DestroyLater(obj, nullptr, delaySeconds);
}

void Lifecycle::RequestDestroyAfter(Component* c, float delaySeconds) {
    if (c) DestroyLater(nullptr, c, delaySeconds);
}

void Lifecycle::RequestDueDestroys() {
    // A delay never ends in the frame it was asked for, like a timed wait.
    std::vector<Delayed> due;
    std::erase_if(delayedDestroys_, [&](const Delayed& d) {
        if (d.alive.expired()) return true;
        if (Time::frameCount <= d.requestFrame || !TimeReached(Time::timeAsDouble, d.due)) return false;
        due.push_back(d);
        return true;
    });
    for (const Delayed& d : due) {
        if (d.alive.expired()) continue;
        if (d.object) {
            RequestDestroy(d.object);
        } else {
            RequestDestroy(d.component);
        }
    }
}

void Lifecycle::Retire(Component* c) {
    auto& routines = RoutineScheduler::Get();
    routines.StopAll(c);
    RemoveFromRegistry(c);
    std::erase(pendingAwake_, c);
    routines.Orphan(c);
    index_.RemoveComponent(c);
    c->Retire(RuntimeKey{});
}

void Lifecycle::RetireObject(Object* o) {
    // By index: each retirement stops routines, whose frames' locals may add components.
    for (std::size_t i = 0; i < o->components().size(); ++i) Retire(o->components()[i].get());
    index_.RemoveObject(o);
    o->Retire(RuntimeKey{});
}

void Lifecycle::DestroyComponentNow(Component* c) {
    Object* obj = c->gameObject();
    Disable(c);
    if (HasAwoken(c->lifecycleState())) Call(c, Callback::OnDestroy);
    Retire(c);
    const std::unique_ptr<Component> gone = obj->TakeComponent(c, RuntimeKey{});
}

void Lifecycle::DestroyNow(Object* obj) {
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    // Notify the whole subtree first, then remove it. The callbacks may add components to
    // these objects, so the lists are walked by index.
    for (Object* o : subtree) {
        const bool active = o->activeInHierarchy();
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            RoutineScheduler::Get().StopAll(c);
            Disable(c, active);
        }
    }
    for (Object* o : subtree)
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            if (HasAwoken(c->lifecycleState())) Call(c, Callback::OnDestroy);
        }
    const std::unordered_set<const Object*> doomed(subtree.begin(), subtree.end());
    // Objects the callbacks put under the subtree were not told; they move out to the root and
    // are destroyed in the flush's next pass.
    {
        std::vector<Object*> now;
        CollectSubtree(obj, now);
        for (Object* o : now) {
            if (doomed.count(o) != 0) continue;
            Transform& t = o->transform();
            if (t.parent() == nullptr || doomed.count(t.parent()->gameObject()) == 0) continue;
            t.UnlinkFromParent(RuntimeKey{});
            RequestDestroy(o);
        }
    }
    for (Object* o : subtree) RetireObject(o);
    // Detach the subtree's links before the objects go, so destructors see no dangling parents.
    // A callback may have moved part of it elsewhere (another parent, another scene).
    std::vector<Scene*> scenes;
    for (Object* o : subtree) {
        Transform& t = o->transform();
        if (t.parent() && doomed.count(t.parent()->gameObject()) == 0) t.UnlinkFromParent(RuntimeKey{});
        t.ForgetLinks(RuntimeKey{});
        if (std::find(scenes.begin(), scenes.end(), o->scene()) == scenes.end()) scenes.push_back(o->scene());
    }
    for (Scene* scene : scenes) scene->Release([&](const Object* o) { return doomed.count(o) != 0; }, RuntimeKey{});
}

void Lifecycle::FlushDestroyed() {
    // Entries are checked through their alive tokens, not dereferenced: one entry's destruction
    // may free another (an object reparented under a doomed one goes with it).
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& [c, alive] : comps) {
            if (!alive.expired()) DestroyComponentNow(c);
        }
        for (auto& [o, alive] : objs) {
            if (!alive.expired()) DestroyNow(o);
        }
    }
    RoutineScheduler::Get().DropFinished();
}

void Lifecycle::DiscardObjects(Scene& scene) {
    for (const auto& o : scene.objects()) RetireObject(o.get());
    for (const auto& o : scene.objects()) {
        // Links to parents outside the scene go first, then links inside it.
        Transform& t = o->transform();
        if (Transform* parent = t.parent(); parent && parent->gameObject()->scene() != &scene)
            t.UnlinkFromParent(RuntimeKey{});
        t.ForgetLinks(RuntimeKey{});
    }
    scene.Release([](const Object*) { return true; }, RuntimeKey{});
}

void Lifecycle::Reset() {
    registry_.clear();
    for (auto& list : phaseLists_) list.clear();
    phaseListsStale_ = true;
    startDue_ = false;
    index_.Clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    delayedDestroys_.clear();
    wakeBatchDepth_ = 0;
    pendingAwake_.clear();
}

}  // namespace engine::detail
