#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <exception>

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine::detail {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kUntitledSceneName = "Untitled";
}  // namespace

SceneLoader& SceneLoader::Get() {
    static SceneLoader loader;
    return loader;
}

SceneLoader::SceneLoader() { MakeStartScenes(); }

void SceneLoader::MakeStartScenes() {
    scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName, -1));
    scenes_.push_back(std::make_unique<Scene>(kUntitledSceneName, -1));
    activeScene_ = scenes_.back().get();
}

Scene* SceneLoader::CreationScene() {
    if (buildingScene_) return buildingScene_;
    return activeScene_ ? activeScene_ : scenes_.back().get();
}

void SceneLoader::Register(std::string name, int buildIndex, SceneManager::Builder builder) {
    std::erase_if(infos_, [&](const SceneInfo& s) { return s.name == name || s.buildIndex == buildIndex; });
    infos_.push_back({std::move(name), buildIndex, std::move(builder)});
    std::sort(infos_.begin(), infos_.end(),
              [](const SceneInfo& a, const SceneInfo& b) { return a.buildIndex < b.buildIndex; });
}

const SceneInfo* SceneLoader::Find(std::string_view name) const {
    for (const auto& s : infos_)
        if (s.name == name) return &s;
    return nullptr;
}

const SceneInfo* SceneLoader::Find(int buildIndex) const {
    for (const auto& s : infos_)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

void SceneLoader::RequestSwitch(const SceneInfo& info) {
    // During a frame, inside a component's callback or while another switch runs, the switch
    // waits: switching at once would free the objects of the code that asked for it while that
    // code still runs. Between frames it happens at once, with any switch its own scene asks for.
    pendingSwitch_ = std::make_unique<SceneInfo>(info);
    if (FrameLoop::Get().InFrame() || Lifecycle::Get().InCallback() || switching_) return;
    RunPendingSwitches();
}

void SceneLoader::RunPendingSwitches() {
    // A scene whose Awake asks for another scene is left at once; a chain that never settles
    // goes on at the end of the next frame.
    constexpr int kMaxChainedSwitches = 8;
    for (int i = 0; i < kMaxChainedSwitches && pendingSwitch_; ++i) {
        const std::unique_ptr<SceneInfo> next = std::move(pendingSwitch_);
        SwitchScene(*next);
        Lifecycle::Get().FlushDestroyed();
    }
}

void SceneLoader::UnloadScene(Scene* scene) {
    auto& life = Lifecycle::Get();
    // Objects that the callbacks below create go with the scene, and are destroyed in the next pass.
    Scene* const previousActive = activeScene_;
    activeScene_ = scene;
    constexpr int kMaxPasses = 16;
    for (int pass = 0; pass < kMaxPasses && !scene->objects().empty(); ++pass) {
        std::vector<Object*> roots;
        for (const auto& o : scene->objects())
            if (o->transform().parent() == nullptr && !o->isDestroyRequested()) roots.push_back(o.get());
        for (Object* r : roots) life.RequestDestroy(r);
        life.FlushDestroyed();
    }
    if (!scene->objects().empty()) {
        Log::Error("Unloading scene '" + scene->name() +
                   "': callbacks kept creating objects; the rest are removed unheard");
        life.DiscardObjects(*scene);
    }
    activeScene_ = previousActive;
}

void SceneLoader::SwitchScene(const SceneInfo& infoIn) {
    const SceneInfo info = infoIn;  // the registry may change while the builder runs
    const bool wasSwitching = switching_;
    switching_ = true;
    // Unload every scene but the persistent one.
    while (scenes_.size() > 1) {
        UnloadScene(scenes_.back().get());
        activeScene_ = nullptr;
        scenes_.pop_back();
    }
    scenes_.push_back(std::make_unique<Scene>(info.name, info.buildIndex));
    Scene* scene = scenes_.back().get();
    activeScene_ = scene;
    buildingScene_ = scene;
    // Every Awake of the scene (with its OnEnable), in execution order, before any Start. This
    // covers every component the builder attached, also to objects outside the new scene.
    auto& life = Lifecycle::Get();
    life.BeginWakeBatch();
    try {
        if (info.builder) info.builder(*scene);
    } catch (const std::exception& e) {
        Log::Exception("Building scene '" + info.name + "' threw: " + e.what());
    } catch (...) {
        Log::Exception("Building scene '" + info.name + "' threw an unknown exception");
    }
    buildingScene_ = nullptr;
    life.EndWakeBatch();
    switching_ = wasSwitching;
}

std::shared_ptr<AsyncOperation> SceneLoader::StartAsyncLoad(std::string name) {
    auto op = std::make_shared<AsyncOperation>(std::move(name), RuntimeKey{});
    asyncLoads_.push_back(op);
    return op;
}

void SceneLoader::AdvanceAsyncLoads() {
    const int frames = SceneManager::asyncLoadFrames;
    for (std::size_t i = 0; i < asyncLoads_.size();) {
        auto op = asyncLoads_[i];
        // Given up (also by a switch earlier in this pass): forgotten, so it holds up nothing.
        if (op->isAbandoned()) {
            asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!op->Loaded(frames)) op->AdvanceLoad(frames, RuntimeKey{});
        // Only the oldest load may activate; later ones wait behind it.
        if (i == 0 && op->allowSceneActivation && op->Loaded(frames)) {
            asyncLoads_.erase(asyncLoads_.begin());
            if (const SceneInfo* info = Find(op->sceneName())) {
                Lifecycle::Get().FlushDestroyed();
                SwitchScene(*info);
            }
            op->Finish(RuntimeKey{});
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

void SceneLoader::UnloadAll() {
    pendingSwitch_.reset();
    asyncLoads_.clear();
    // The callbacks may not switch scenes any more.
    switching_ = true;
    while (!scenes_.empty()) {
        UnloadScene(scenes_.back().get());
        activeScene_ = nullptr;
        scenes_.pop_back();
    }
    switching_ = false;
    pendingSwitch_.reset();
    buildingScene_ = nullptr;
}

void SceneLoader::Reset() {
    infos_.clear();
    asyncLoads_.clear();
    pendingSwitch_.reset();
    buildingScene_ = nullptr;
    scenes_.clear();
    MakeStartScenes();
    SceneManager::asyncLoadFrames = 3;
}

}  // namespace engine::detail
