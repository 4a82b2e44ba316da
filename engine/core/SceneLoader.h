#pragma once
// Scene loading: the registry of scenes (name, build index, builder), the loaded scenes (the
// persistent one first), switches (at once between frames, else at the end of the frame) and
// asynchronous loads. Internal to the engine; game code goes through SceneManager.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {
class Scene;
}

namespace engine::detail {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    SceneManager::Builder builder;
};

class SceneLoader {
public:
    static SceneLoader& Get();

    // Registers (or replaces) a scene; names and build indices are unique.
    void Register(std::string name, int buildIndex, SceneManager::Builder builder);
    const SceneInfo* Find(std::string_view name) const;
    const SceneInfo* Find(int buildIndex) const;
    int registeredCount() const { return static_cast<int>(infos_.size()); }

    void RequestSwitch(const SceneInfo& info);
    // Runs the switch asked for (and any its new scene asks for at once).
    void RunPendingSwitches();
    std::shared_ptr<AsyncOperation> StartAsyncLoad(std::string name);
    void AdvanceAsyncLoads();

    Scene& ActiveScene() { return *activeScene_; }
    // Where new objects go: the scene being built, else the active one.
    Scene* CreationScene();
    Scene* PersistentScene() { return scenes_.front().get(); }

    // Unloads every scene, the persistent one too, with the usual callbacks.
    void UnloadAll();
    // Forgets the registry and starts over with an empty persistent scene and an untitled one.
    void Reset();

private:
    SceneLoader();
    void MakeStartScenes();
    void SwitchScene(const SceneInfo& info);
    void UnloadScene(Scene* scene);

    std::vector<SceneInfo> infos_;  // by build index
    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    std::unique_ptr<SceneInfo> pendingSwitch_;
    bool switching_ = false;  // a scene switch (unload, build, wake) is running
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
};

}  // namespace engine::detail
