#pragma once
// Internal state of the engine's object runtime. Not for game code.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {
struct SceneManagerAccess;
class Object;
class Component;
class Scene;
}  // namespace engine

namespace engine::detail {

struct RoutineEntry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    bool stopRequested = false;
    bool running = false;
    bool finished = false;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    SceneManager::Builder builder;
};

struct FrameHook {
    int id;
    FramePhase phase;
    std::function<void()> callback;
};

class Runtime {
public:
    static Runtime& Get();

    // --- objects and components ---
    Object* CreateObject(std::string name);
    void OnAttached(Component* c);
    void OnActiveChanged(Object* obj, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component* c);
    void RequestDestroy(Object* obj);
    void RequestDestroy(Component* c);
    void MoveToPersistent(Object* obj);
    void OnReparented(Object* obj);
    void MoveToScene(Object* obj, Scene* target);
    void VisitActiveComponents(const std::function<bool(Component*)>& fn);
    void VisitActiveObjects(const std::function<bool(Object*)>& fn);
    void ApplicationPause(bool paused);

    // --- routines ---
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, RoutineHandle h);
    void StopAllRoutines(Component* owner);
    int RunningRoutineCount(const Component* owner) const;
    static bool AdvanceRoutine(Routine::Handle h);  // true when done
    static void ReportRoutineError(Routine::Handle h);

    // --- scenes ---
    std::vector<SceneInfo> sceneInfos;
    const SceneInfo* FindScene(std::string_view name) const;
    const SceneInfo* FindScene(int buildIndex) const;
    void RequestSceneSwitch(const SceneInfo& info);
    Scene& ActiveScene();
    void AddAsyncLoad(std::shared_ptr<AsyncOperation> op) { asyncLoads_.push_back(std::move(op)); }

    // --- frame ---
    void Frame(float realDt);
    void Reset();
    bool inFrame = false;

    int AddHook(FramePhase phase, std::function<void()> cb);
    void RemoveHook(int id);
    void Post(std::function<void()> work);

private:
    Runtime();
    void RunHooks(FramePhase phase);
    void DeliverPosted();
    void StartPass();
    void ForEachEligible(bool requireStarted, const std::function<void(Component*)>& fn);
    void RunRoutines();
    void AdvanceAsyncLoads();
    void FlushDestroyed();
    void DestroyNow(Object* obj);
    void DestroyComponentNow(Component* c);
    // Takes a component out of every list of the runtime and marks it dead (no callbacks).
    void Retire(Component* c);
    void SwitchScene(const SceneInfo& info);
    void RunPendingSwitches();
    void UnloadScene(Scene* scene);
    // Removes a scene's objects without callbacks (last resort of UnloadScene).
    void DiscardObjects(Scene* scene);
    void AwakeAndEnable(Component* c);
    bool DeferredWhileBuilding(Component* c);
    void Invoke(Component* c, const char* what, const std::function<void()>& fn);
    void RemoveFromRegistry(Component* c);

    std::vector<Component*> registry_;  // sorted by (ExecutionOrder, serial)
    std::uint64_t nextSerial_ = 1;
    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    // Waiting for the destroy flush, each with its alive token (an entry may die before its turn).
    std::vector<std::pair<Object*, std::weak_ptr<char>>> pendingObjects_;
    std::vector<std::pair<Component*, std::weak_ptr<char>>> pendingComponents_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<FrameHook> hooks_;
    int nextHookId_ = 1;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    double fixedAccumulator_ = 0.0;
    std::unique_ptr<SceneInfo> pendingSwitch_;
    bool switching_ = false;          // a scene switch (unload, build, wake) is running
    int callbackDepth_ = 0;           // component callbacks running right now
    std::vector<Component*> pendingAwake_;  // attached while a scene is built
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;

    friend struct ::engine::SceneManagerAccess;
};

}  // namespace engine::detail
