/*
 * Connects game code to the scene loader: a scene is looked up in the registry first, and an
 * unknown one is logged and refused before any switch or load begins. It also holds the progress
 * steps of an asynchronous load, which the loader drives.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace engine {

// With 3 frames the progress goes 0.3, 0.6, 0.9. The max keeps a frame count of 0 from dividing by
// zero.
void AsyncOperation::AdvanceLoad(int frames, detail::RuntimeKey) {
    framesLoaded_ = std::min(framesLoaded_ + 1, frames);
    progress_ = 0.9f * static_cast<float>(framesLoaded_) / static_cast<float>(std::max(frames, 1));
}

// The loader calls this before `completed`, so that callback already sees progress 1 and isDone
// true.
void AsyncOperation::Finish(detail::RuntimeKey) {
    progress_ = 1.0f;
    isDone_ = true;
    // Given up while its own switch ran (its screen went with the old scene): done all the same.
    abandoned_ = false;
}

void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
    detail::SceneLoader::Get().Register(std::move(name), buildIndex, std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) { return detail::SceneLoader::Get().Find(name) != nullptr; }

int SceneManager::sceneCountInBuildSettings() { return detail::SceneLoader::Get().registeredCount(); }

bool SceneManager::LoadScene(std::string_view name) {
    auto& loader = detail::SceneLoader::Get();
    const detail::SceneInfo* info = loader.Find(name);
    if (!info) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    // True means the switch was accepted, not that it has happened; the loader may hold it until
    // the end of a frame.
    loader.RequestSwitch(*info);
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    auto& loader = detail::SceneLoader::Get();
    const detail::SceneInfo* info = loader.Find(buildIndex);
    if (!info) {
        Log::Error("No scene has build index " + std::to_string(buildIndex));
        return false;
    }
    loader.RequestSwitch(*info);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto& loader = detail::SceneLoader::Get();
    if (!loader.Find(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    // Only the name is kept. The loader looks the scene up again at activation, so a builder
    // registered in the meantime is the one that runs.
    return loader.StartAsyncLoad(std::string(name));
}

Scene& SceneManager::GetActiveScene() { return detail::SceneLoader::Get().ActiveScene(); }

}  // namespace engine
