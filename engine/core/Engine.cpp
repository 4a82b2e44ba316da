// The engine's object runtime and frame loop.
//
// One frame (Engine::Frame), in this order:
//   1. PollInput hooks (input backends), then work posted from other threads (HTTP and service
//      completions) runs on the main thread. Time (deltaTime included) is already this frame's.
//   2. Start for components on their first active frame; then fixed steps of fixedDeltaTime over
//      an accumulator of scaled frame time (at most maxFixedStepsPerFrame per frame, the rest is
//      dropped): each step runs FixedUpdate, then the AfterFixedStep hooks (physics, triggers).
//   3. Start for components created during the fixed steps; Update with the scaled deltaTime
//      (real frame time capped at maximumDeltaTime, times timeScale).
//   4. Timed sequences (routines) whose waits are over are resumed, in start order.
//   5. Start for components created during Update or the routines; LateUpdate (cameras).
//   6. Tweens hooks (tweens, UI events).
//   7. Audio sources advance by the real frame time; asynchronous scene loads advance (a load
//      that is ready and allowed switches its scene here, after a destroy flush); the destroy
//      flush (OnDisable, OnDestroy, then the objects go); a pending scene switch runs (old scenes
//      unloaded, the new one built, every Awake of it, then OnEnable; a switch that the new
//      scene asks for follows at once); Render hooks.
// Within each phase, components run by ExecutionOrder() then creation order. A component created
// during the frame gets its Start at the next of the Start points above (before Update, before
// LateUpdate, or the next frame's first) and joins the phases from there; fixed steps still due
// in the frame it was created in skip it. A scene switch asked for during a frame or from inside a
// component callback waits for the end of the frame (or of the switch that is running), so no
// callback sees its objects vanish. Exceptions escaping a callback are logged and the frame
// goes on.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

struct SceneManagerAccess {
    static void Advance(AsyncOperation& op, int frames) {
        op.framesLoaded_ = std::min(op.framesLoaded_ + 1, frames);
        op.progress_ = 0.9f * static_cast<float>(op.framesLoaded_) / static_cast<float>(std::max(frames, 1));
    }
    static bool Loaded(const AsyncOperation& op, int frames) { return op.framesLoaded_ >= frames; }
    static void Finish(AsyncOperation& op) {
        op.progress_ = 1.0f;
        op.isDone_ = true;
    }
    static void SetName(AsyncOperation& op, std::string name) { op.sceneName_ = std::move(name); }
};

namespace detail {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kUntitledSceneName = "Untitled";

// Frame times are floats (0.1 s is 0.100000001..., 0.02 s is 0.0199999995...), so summed frame
// times land a hair off the exact sum. A wait counts as over within a few microseconds of its
// end, so that three frames of 0.1 s end a 0.3-second wait on the third frame, not the fourth.
bool TimeReached(double now, double until) {
    if (!(until == until)) return true;  // a wait of NaN seconds
    const double tolerance = 1e-6 + 1e-7 * std::fabs(until);
    return now + tolerance >= until;
}

// Counts nested component callbacks (and routine bodies) while they run.
struct CallbackScope {
    explicit CallbackScope(int& depth) : depth_(depth) { ++depth_; }
    ~CallbackScope() { --depth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    int& depth_;
};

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
}  // namespace

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() {
    scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName, -1));
    scenes_.push_back(std::make_unique<Scene>(kUntitledSceneName, -1));
    activeScene_ = scenes_.back().get();
}

Scene& Runtime::ActiveScene() { return *activeScene_; }

void Runtime::Invoke(Component* c, const char* what, const std::function<void()>& fn) {
    CallbackScope scope(callbackDepth_);
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + " of a component on '" + (c->gameObject() ? c->gameObject()->name() : "?") +
                       "' threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string(what) + " of a component on '" + (c->gameObject() ? c->gameObject()->name() : "?") +
                       "' threw an unknown exception");
    }
}

Object* Runtime::CreateObject(std::string name) {
    Scene* target = buildingScene_ ? buildingScene_ : (activeScene_ ? activeScene_ : scenes_.back().get());
    auto owned = std::unique_ptr<Object>(new Object(std::move(name)));
    Object* raw = owned.get();
    raw->scene_ = target;
    SceneAccess::Objects(*target).push_back(std::move(owned));
    return raw;
}

void Runtime::AwakeAndEnable(Component* c) {
    if (c->destroyRequested_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        Invoke(c, "Awake", [c] { c->Awake(); });
    }
    if (c->enabled_ && !c->enableNotified_ && c->gameObject()->activeInHierarchy() && !c->destroyRequested_) {
        c->enableNotified_ = true;
        Invoke(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void Runtime::OnAttached(Component* c) {
    c->serial_ = nextSerial_++;
    if (!c->ReceivesCallbacks()) return;
    registry_.insert(std::upper_bound(registry_.begin(), registry_.end(), c, ComesBefore), c);
    if (buildingScene_ != nullptr) {
        // Woken with the rest of the scene, wherever its object ends up (it may be moved to
        // the persistent scene, or be an existing object the builder adds to).
        pendingAwake_.push_back(c);
    } else if (c->gameObject()->activeInHierarchy()) {
        AwakeAndEnable(c);
    }
}

void Runtime::RemoveFromRegistry(Component* c) {
    auto it = std::lower_bound(registry_.begin(), registry_.end(), c, ComesBefore);
    if (it != registry_.end() && *it == c) {
        registry_.erase(it);
    } else {
        std::erase(registry_, c);
    }
}

bool Runtime::DeferredWhileBuilding(Component* c) {
    // While a scene is built, components that never woke wait for the scene's wake-up pass;
    // components that are awake already (on persistent objects) hear changes at once.
    if (buildingScene_ == nullptr || c->awoken_) return false;
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), c) == pendingAwake_.end()) pendingAwake_.push_back(c);
    return true;
}

void Runtime::OnActiveChanged(Object* obj, bool wasActive) {
    const bool nowActive = obj->activeInHierarchy();
    if (wasActive == nowActive) return;
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    for (Object* o : subtree) {
        if (o->activeInHierarchy() != nowActive) continue;  // kept inactive by itself
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (DeferredWhileBuilding(c)) continue;
            if (nowActive) {
                AwakeAndEnable(c);
            } else {
                StopAllRoutines(c);
                if (c->enableNotified_) {
                    c->enableNotified_ = false;
                    Invoke(c, "OnDisable", [c] { c->OnDisable(); });
                }
            }
        }
    }
}

void Runtime::OnEnabledChanged(Component* c) {
    if (!c->gameObject()->activeInHierarchy() || DeferredWhileBuilding(c)) return;
    if (c->enabled_) {
        AwakeAndEnable(c);
    } else if (c->enableNotified_) {
        c->enableNotified_ = false;
        Invoke(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void Runtime::RequestDestroy(Object* obj) {
    if (obj == nullptr || obj->destroyRequested_) return;
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    for (Object* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
    }
    pendingObjects_.emplace_back(obj, obj->AliveToken());
}

void Runtime::RequestDestroy(Component* c) {
    if (c == nullptr || c->destroyRequested_) return;
    if (c->gameObject() && &c->gameObject()->transform() == c) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    c->destroyRequested_ = true;
    pendingComponents_.emplace_back(c, c->AliveToken());
}

void Runtime::OnReparented(Object* obj) {
    // Leaving a parent that is to be destroyed does not save an object marked with it.
    if (obj->destroyRequested_) pendingObjects_.emplace_back(obj, obj->AliveToken());
}

void Runtime::MoveToPersistent(Object* obj) {
    if (obj == nullptr) return;
    MoveToScene(obj->transform().root()->gameObject(), scenes_.front().get());
}

void Runtime::MoveToScene(Object* obj, Scene* target) {
    if (obj == nullptr || target == nullptr || obj->scene_ == target) return;
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    auto& from = SceneAccess::Objects(*obj->scene_);
    auto& to = SceneAccess::Objects(*target);
    std::unordered_set<Object*> moving(subtree.begin(), subtree.end());
    // Keep creation order within the moved set.
    for (auto it = from.begin(); it != from.end();) {
        if (moving.count(it->get())) {
            (*it)->scene_ = target;
            to.push_back(std::move(*it));
            it = from.erase(it);
        } else {
            ++it;
        }
    }
}

void Runtime::VisitActiveComponents(const std::function<bool(Component*)>& fn) {
    for (auto& scene : scenes_) {
        for (auto& obj : SceneAccess::Objects(*scene)) {
            if (obj->destroyRequested_ || !obj->activeInHierarchy()) continue;
            for (auto& c : obj->components_) {
                if (c->destroyRequested_) continue;
                if (fn(c.get())) return;
            }
        }
    }
}

void Runtime::VisitActiveObjects(const std::function<bool(Object*)>& fn) {
    for (auto& scene : scenes_) {
        for (auto& obj : SceneAccess::Objects(*scene)) {
            if (obj->destroyRequested_ || !obj->activeInHierarchy()) continue;
            if (fn(obj.get())) return;
        }
    }
}

void Runtime::ApplicationPause(bool paused) {
    const std::vector<Component*> snapshot = registry_;
    for (Component* c : snapshot) {
        if (c->destroyRequested_ || !c->enableNotified_) continue;
        Invoke(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

// --- routines -------------------------------------------------------------------------------

void Runtime::ReportRoutineError(Routine::Handle h) {
    auto& p = h.promise();
    if (!p.error) return;
    try {
        std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
        Log::Exception(std::string("A timed sequence threw: ") + e.what());
    } catch (...) {
        Log::Exception("A timed sequence threw an unknown exception");
    }
    p.error = nullptr;
}

bool Runtime::AdvanceRoutine(Routine::Handle h) {
    auto& p = h.promise();
    const int frame = Time::frameCount;
    switch (p.wait) {
        case Routine::WaitKind::None: break;
        case Routine::WaitKind::NextFrame:
            if (frame <= p.suspendFrame) return false;
            break;
        case Routine::WaitKind::GameSeconds:
            if (frame <= p.suspendFrame || !TimeReached(Time::timeAsDouble, p.until)) return false;
            break;
        case Routine::WaitKind::RealSeconds:
            if (frame <= p.suspendFrame || !TimeReached(Time::realtimeAsDouble, p.until)) return false;
            break;
        case Routine::WaitKind::Until: {
            if (frame <= p.suspendFrame) return false;
            bool ready = true;
            try {
                ready = !p.condition || p.condition();
            } catch (...) {
                p.error = std::current_exception();
                return true;
            }
            if (!ready) return false;
            break;
        }
        case Routine::WaitKind::Child: {
            if (!AdvanceRoutine(p.child)) return false;
            ReportRoutineError(p.child);
            p.child.destroy();
            p.child = {};
            break;
        }
    }
    p.wait = Routine::WaitKind::None;
    p.condition = nullptr;
    h.resume();
    return h.done() || p.error != nullptr;
}

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    Object* obj = owner->gameObject();
    if (owner->destroyRequested_ || obj == nullptr || !obj->activeInHierarchy()) {
        Log::Warning("A timed sequence could not start: the object '" + (obj ? obj->name() : std::string("?")) +
                     "' is inactive or being destroyed");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    entry->handle = routine.Release();
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    e->running = true;
    {
        CallbackScope scope(callbackDepth_);
        e->handle.resume();
    }
    e->running = false;
    if (e->handle.done() || e->handle.promise().error) {
        ReportRoutineError(e->handle);
        e->finished = true;
    }
    if (e->stopRequested) e->finished = true;
    if (e->finished && e->handle) {
        e->handle.destroy();
        e->handle = {};
    }
    return RoutineHandle{e->id};
}

// The stop functions walk by index: destroying a coroutine frame runs its locals' destructors,
// which may start routines.
void Runtime::StopRoutine(Component* owner, RoutineHandle h) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->id != h.id || e->owner != owner || e->finished) continue;
        e->stopRequested = true;
        if (!e->running) {
            e->finished = true;
            if (e->handle) e->handle.destroy();
            e->handle = {};
        }
    }
}

void Runtime::StopAllRoutines(Component* owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->owner != owner || e->finished) continue;
        e->stopRequested = true;
        if (!e->running) {
            e->finished = true;
            if (e->handle) e->handle.destroy();
            e->handle = {};
        }
    }
}

int Runtime::RunningRoutineCount(const Component* owner) const {
    int n = 0;
    for (const auto& e : routines_) n += (e->owner == owner && !e->finished) ? 1 : 0;
    return n;
}

void Runtime::RunRoutines() {
    // Routines started during this pass are appended and seen by index; their waits began this
    // frame, so they do not resume until the next one.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->finished || e->stopRequested) continue;
        e->running = true;
        const bool done = AdvanceRoutine(e->handle);
        e->running = false;
        if (done) ReportRoutineError(e->handle);
        if (done || e->stopRequested) {
            e->finished = true;
            e->handle.destroy();
            e->handle = {};
        }
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished; });
}

// --- scenes -----------------------------------------------------------------------------------

const SceneInfo* Runtime::FindScene(std::string_view name) const {
    for (const auto& s : sceneInfos)
        if (s.name == name) return &s;
    return nullptr;
}

const SceneInfo* Runtime::FindScene(int buildIndex) const {
    for (const auto& s : sceneInfos)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

void Runtime::RequestSceneSwitch(const SceneInfo& info) {
    // During a frame, inside a component's callback or while another switch runs, the switch
    // waits: switching at once would free the objects of the code that asked for it while that
    // code still runs. Between frames it happens at once, with any switch its own scene asks for.
    if (inFrame || callbackDepth_ > 0 || switching_) {
        pendingSwitch_ = std::make_unique<SceneInfo>(info);
        return;
    }
    pendingSwitch_ = std::make_unique<SceneInfo>(info);
    RunPendingSwitches();
}

void Runtime::RunPendingSwitches() {
    // A scene whose Awake asks for another scene is left at once; a chain that never settles
    // goes on at the end of the next frame.
    constexpr int kMaxChainedSwitches = 8;
    for (int i = 0; i < kMaxChainedSwitches && pendingSwitch_; ++i) {
        const std::unique_ptr<SceneInfo> next = std::move(pendingSwitch_);
        SwitchScene(*next);
        FlushDestroyed();
    }
}

void Runtime::UnloadScene(Scene* scene) {
    auto& objs = SceneAccess::Objects(*scene);
    // Objects that the callbacks below create go with the scene, and are destroyed in the next pass.
    Scene* const previousActive = activeScene_;
    activeScene_ = scene;
    constexpr int kMaxPasses = 16;
    for (int pass = 0; pass < kMaxPasses && !objs.empty(); ++pass) {
        std::vector<Object*> roots;
        for (auto& o : objs)
            if (o->transform().parent() == nullptr && !o->destroyRequested_) roots.push_back(o.get());
        for (Object* r : roots) RequestDestroy(r);
        FlushDestroyed();
    }
    if (!objs.empty()) {
        Log::Error("Unloading scene '" + scene->name() +
                   "': callbacks kept creating objects; the rest are removed unheard");
        DiscardObjects(scene);
    }
    activeScene_ = previousActive;
}

void Runtime::DiscardObjects(Scene* scene) {
    auto& objs = SceneAccess::Objects(*scene);
    for (auto& o : objs) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) Retire(o->components_[i].get());
        o->MarkDead();
    }
    for (auto& o : objs) {
        // Links to parents outside the scene go first, then links inside it.
        if (Transform* parent = o->transform().parent(); parent && parent->gameObject()->scene_ != scene)
            std::erase(parent->children_, &o->transform());
        o->transform().children_.clear();
        o->transform().parent_ = nullptr;
    }
    objs.clear();
}

void Runtime::SwitchScene(const SceneInfo& infoIn) {
    const SceneInfo info = infoIn;  // the registry may change while the builder runs
    const bool wasSwitching = switching_;
    switching_ = true;
    // Unload every scene but the persistent one.
    while (scenes_.size() > 1) {
        Scene* s = scenes_.back().get();
        UnloadScene(s);
        activeScene_ = nullptr;
        scenes_.pop_back();
    }
    scenes_.push_back(std::make_unique<Scene>(info.name, info.buildIndex));
    Scene* scene = scenes_.back().get();
    activeScene_ = scene;
    buildingScene_ = scene;
    try {
        if (info.builder) info.builder(*scene);
    } catch (const std::exception& e) {
        Log::Exception("Building scene '" + info.name + "' threw: " + e.what());
    } catch (...) {
        Log::Exception("Building scene '" + info.name + "' threw an unknown exception");
    }
    buildingScene_ = nullptr;
    // Every Awake of the scene (with its OnEnable), in execution order, before any Start. This
    // covers every component the builder attached, also to objects outside the new scene.
    std::vector<Component*> created;
    created.swap(pendingAwake_);
    std::sort(created.begin(), created.end(), ComesBefore);
    for (Component* c : created) {
        if (!c->IsAlive() || c->destroyRequested_) continue;
        if (c->gameObject()->activeInHierarchy()) AwakeAndEnable(c);
    }
    switching_ = wasSwitching;
}

void Runtime::AdvanceAsyncLoads() {
    for (std::size_t i = 0; i < asyncLoads_.size();) {
        auto op = asyncLoads_[i];
        if (!SceneManagerAccess::Loaded(*op, SceneManager::asyncLoadFrames)) {
            SceneManagerAccess::Advance(*op, SceneManager::asyncLoadFrames);
        }
        // Only the oldest load may activate; later ones wait behind it.
        if (i == 0 && op->allowSceneActivation && SceneManagerAccess::Loaded(*op, SceneManager::asyncLoadFrames)) {
            asyncLoads_.erase(asyncLoads_.begin());
            if (const SceneInfo* info = FindScene(op->sceneName())) {
                FlushDestroyed();
                SwitchScene(*info);
            }
            SceneManagerAccess::Finish(*op);
            if (op->completed) {
                try {
                    op->completed();
                } catch (...) {
                    Log::Exception("A scene load completion threw");
                }
            }
            continue;
        }
        ++i;
    }
}

// --- destruction ------------------------------------------------------------------------------

void Runtime::Retire(Component* c) {
    StopAllRoutines(c);
    RemoveFromRegistry(c);
    std::erase(pendingAwake_, c);
    for (auto& e : routines_)
        if (e->owner == c) e->owner = nullptr;
    c->MarkDead();
}

void Runtime::DestroyComponentNow(Component* c) {
    Object* obj = c->gameObject();
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        Invoke(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) Invoke(c, "OnDestroy", [c] { c->OnDestroy(); });
    Retire(c);
    auto& list = obj->components_;
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Runtime::DestroyNow(Object* obj) {
    std::vector<Object*> subtree;
    CollectSubtree(obj, subtree);
    // Notify the whole subtree first, then remove it. The callbacks may add components to
    // these objects, so the lists are walked by index.
    for (Object* o : subtree) {
        const bool active = o->activeInHierarchy();
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            StopAllRoutines(c);
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                if (active) Invoke(c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    for (Object* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) Invoke(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    std::unordered_set<Object*> doomed(subtree.begin(), subtree.end());
    // Objects the callbacks put under the subtree were not told; they move out to the root and
    // are destroyed in the flush's next pass.
    {
        std::vector<Object*> now;
        CollectSubtree(obj, now);
        for (Object* o : now) {
            if (doomed.count(o) != 0) continue;
            Transform& t = o->transform();
            if (t.parent() == nullptr || doomed.count(t.parent()->gameObject()) == 0) continue;
            std::erase(t.parent_->children_, &t);
            t.parent_ = nullptr;
            RequestDestroy(o);
        }
    }
    for (Object* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) Retire(o->components_[i].get());
        o->MarkDead();
    }
    // Detach the subtree's links before the objects go, so destructors see no dangling parents.
    // A callback may have moved part of it elsewhere (another parent, another scene).
    std::vector<Scene*> scenes;
    for (Object* o : subtree) {
        Transform& t = o->transform();
        if (t.parent_ && doomed.count(t.parent_->gameObject()) == 0) std::erase(t.parent_->children_, &t);
        t.children_.clear();
        t.parent_ = nullptr;
        if (std::find(scenes.begin(), scenes.end(), o->scene_) == scenes.end()) scenes.push_back(o->scene_);
    }
    for (Scene* scene : scenes)
        std::erase_if(SceneAccess::Objects(*scene),
                      [&](const std::unique_ptr<Object>& p) { return doomed.count(p.get()) != 0; });
}

void Runtime::FlushDestroyed() {
    // Entries are checked through their alive tokens, not dereferenced: one entry's destruction
    // may free another (an object reparented under a doomed one goes with it).
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& [c, token] : comps) {
            if (token.expired()) continue;
            DestroyComponentNow(c);
        }
        for (auto& [o, token] : objs) {
            if (token.expired()) continue;
            DestroyNow(o);
        }
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished; });
}

// --- frame --------------------------------------------------------------------------------------

int Runtime::AddHook(FramePhase phase, std::function<void()> cb) {
    const int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(cb)});
    return id;
}

void Runtime::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const FrameHook& h) { return h.id == id; });
}

void Runtime::RunHooks(FramePhase phase) {
    Modules::RunPhase(phase);
    // From a copy, so hooks may add and remove hooks; one removed meanwhile (its owner may be
    // gone) does not run, one added meanwhile runs from the next frame.
    const std::vector<FrameHook> snapshot = hooks_;
    for (const auto& h : snapshot) {
        if (h.phase != phase || !h.callback) continue;
        const bool stillThere =
            std::any_of(hooks_.begin(), hooks_.end(), [&h](const FrameHook& x) { return x.id == h.id; });
        if (!stillThere) continue;
        try {
            h.callback();
        } catch (const std::exception& e) {
            Log::Exception(std::string("A frame hook threw: ") + e.what());
        } catch (...) {
            Log::Exception("A frame hook threw an unknown exception");
        }
    }
}

void Runtime::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(work));
}

void Runtime::DeliverPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        work.swap(posted_);
    }
    for (auto& w : work) {
        try {
            if (w) w();
        } catch (...) {
            Log::Exception("Posted main-thread work threw");
        }
    }
}

void Runtime::ForEachEligible(bool requireStarted, const std::function<void(Component*)>& fn) {
    const std::vector<Component*> snapshot = registry_;
    for (Component* c : snapshot) {
        if (c->destroyRequested_ || !c->enableNotified_) continue;
        if (requireStarted && !c->started_) continue;
        fn(c);
    }
}

void Runtime::StartPass() {
    ForEachEligible(false, [this](Component* c) {
        if (c->started_) return;
        c->started_ = true;
        Invoke(c, "Start", [c] { c->Start(); });
    });
}

void Runtime::Frame(float realDt) {
    if (!std::isfinite(realDt) || realDt < 0.0f) realDt = 0.0f;
    inFrame = true;
    ++Time::frameCount;

    float scale = Time::timeScale;
    if (!std::isfinite(scale) || scale < 0.0f) scale = 0.0f;
    const float capped = std::min(realDt, Time::maximumDeltaTime);
    const double scaledDt = static_cast<double>(capped) * static_cast<double>(scale);

    Time::unscaledDeltaTime = realDt;
    Time::realtimeAsDouble += realDt;
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);
    Time::unscaledTime = Time::realtimeSinceStartup;
    Time::timeAsDouble += scaledDt;
    Time::time = static_cast<float>(Time::timeAsDouble);
    // This frame's step, for everything before Update too (input hooks, completions, Start).
    Time::deltaTime = static_cast<float>(scaledDt);

    // 1. Input and main-thread completions.
    RunHooks(FramePhase::PollInput);
    DeliverPosted();

    // 2. Fixed steps.
    StartPass();
    fixedAccumulator_ += scaledDt;
    const double fixedStep = std::max(Time::fixedDeltaTime, 1e-4f);
    int steps = 0;
    while (fixedAccumulator_ >= fixedStep) {
        if (steps >= Time::maxFixedStepsPerFrame) {
            fixedAccumulator_ = std::fmod(fixedAccumulator_, fixedStep);
            break;
        }
        Time::inFixedTimeStep = true;
        Time::deltaTime = static_cast<float>(fixedStep);
        Time::fixedTime += static_cast<float>(fixedStep);
        ++Time::fixedStepCount;
        RunHooks(FramePhase::BeforeFixedStep);
        ForEachEligible(true, [this](Component* c) { Invoke(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
        RunHooks(FramePhase::AfterFixedStep);
        Time::inFixedTimeStep = false;
        fixedAccumulator_ -= fixedStep;
        ++steps;
    }
    Time::fixedStepsThisFrame = steps;
    Time::interpolationAlpha = static_cast<float>(std::clamp(fixedAccumulator_ / fixedStep, 0.0, 1.0));

    // 3. Update.
    Time::deltaTime = static_cast<float>(scaledDt);
    StartPass();
    ForEachEligible(true, [this](Component* c) { Invoke(c, "Update", [c] { c->Update(); }); });

    // 4. Timed sequences; then animation, IK and particles.
    RunRoutines();
    RunHooks(FramePhase::AfterRoutines);

    // 5. LateUpdate, after Start for components that arrived during Update or the routines.
    StartPass();
    ForEachEligible(true, [this](Component* c) { Invoke(c, "LateUpdate", [c] { c->LateUpdate(); }); });

    // 6. Tweens and UI.
    RunHooks(FramePhase::Tweens);

    // 7. Audio, scene loads, destruction, scene switch, render.
    RunHooks(FramePhase::EndOfFrame);
    AdvanceAsyncLoads();
    FlushDestroyed();
    RunPendingSwitches();
    RunHooks(FramePhase::Render);
    inFrame = false;
}

void Runtime::Reset() {
    inFrame = false;
    pendingSwitch_.reset();
    asyncLoads_.clear();
    // Unload everything, the persistent scene too, with the usual callbacks; the callbacks may
    // not switch scenes any more.
    switching_ = true;
    while (!scenes_.empty()) {
        UnloadScene(scenes_.back().get());
        activeScene_ = nullptr;
        scenes_.pop_back();
    }
    switching_ = false;
    pendingSwitch_.reset();
    pendingAwake_.clear();
    buildingScene_ = nullptr;
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
    routines_.clear();
    registry_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    sceneInfos.clear();
    hooks_.clear();
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.clear();
    }
    fixedAccumulator_ = 0.0;
    scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName, -1));
    scenes_.push_back(std::make_unique<Scene>(kUntitledSceneName, -1));
    activeScene_ = scenes_.back().get();
    Time::Reset();
    SceneManager::asyncLoadFrames = 3;
}

void VisitActiveComponents(const std::function<bool(Component*)>& fn) { Runtime::Get().VisitActiveComponents(fn); }

}  // namespace detail

// --- public facades -----------------------------------------------------------------------------

void Engine::Frame(float realDeltaSeconds) { detail::Runtime::Get().Frame(realDeltaSeconds); }
bool Engine::InFrame() { return detail::Runtime::Get().inFrame; }

void Engine::Reset() {
    detail::Runtime::Get().Reset();
    Modules::ResetAll();
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> callback) {
    return detail::Runtime::Get().AddHook(phase, std::move(callback));
}
void Engine::RemoveFrameHook(int id) { detail::Runtime::Get().RemoveHook(id); }
void Engine::Post(std::function<void()> work) { detail::Runtime::Get().Post(std::move(work)); }
void Engine::SetApplicationPaused(bool paused) { detail::Runtime::Get().ApplicationPause(paused); }

void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
    auto& infos = detail::Runtime::Get().sceneInfos;
    std::erase_if(infos, [&](const detail::SceneInfo& s) { return s.name == name || s.buildIndex == buildIndex; });
    infos.push_back({std::move(name), buildIndex, std::move(builder)});
    std::sort(infos.begin(), infos.end(),
              [](const detail::SceneInfo& a, const detail::SceneInfo& b) { return a.buildIndex < b.buildIndex; });
}

bool SceneManager::IsRegistered(std::string_view name) { return detail::Runtime::Get().FindScene(name) != nullptr; }

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(detail::Runtime::Get().sceneInfos.size());
}

bool SceneManager::LoadScene(std::string_view name) {
    auto& rt = detail::Runtime::Get();
    const detail::SceneInfo* info = rt.FindScene(name);
    if (!info) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    rt.RequestSceneSwitch(*info);
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    auto& rt = detail::Runtime::Get();
    const detail::SceneInfo* info = rt.FindScene(buildIndex);
    if (!info) {
        Log::Error("No scene has build index " + std::to_string(buildIndex));
        return false;
    }
    rt.RequestSceneSwitch(*info);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto& rt = detail::Runtime::Get();
    if (!rt.FindScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    SceneManagerAccess::SetName(*op, std::string(name));
    rt.AddAsyncLoad(op);
    return op;
}

Scene& SceneManager::GetActiveScene() { return detail::Runtime::Get().ActiveScene(); }

}  // namespace engine
