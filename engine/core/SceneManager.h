#pragma once
// Scenes are registered by name with a build index and a builder function that creates their
// objects. Loading a scene replaces every loaded scene except the one that holds the objects
// marked to survive scene changes.
//
// A synchronous load requested during a frame takes effect at the end of that frame (after the
// destroy flush), so the frame's callbacks never see half a scene; requested between frames it
// takes effect at once. Asked for while a scene is being loaded (by its builder, Awake or
// OnEnable) it follows as soon as that scene is up; asked for from another component callback
// between frames (an Awake inside AddComponent, OnApplicationPause) it waits for the end of
// the next frame. An asynchronous load advances over a few frames with `progress` rising
// to 0.9; while `allowSceneActivation` is false it holds there, and once allowed the scene
// switches at the end of a frame, `progress` becomes 1 and `isDone` true. Loads activate in the
// order they were started, so a held load keeps later ones waiting; a load given up with
// Abandon (its screen went away before it was allowed) never switches and holds up nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/RuntimeKey.h"

namespace engine {

class Scene;

class AsyncOperation {
public:
    AsyncOperation(std::string sceneName, detail::RuntimeKey) : sceneName_(std::move(sceneName)) {}

    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    // While false, the load holds at progress 0.9 and the scene is not switched.
    bool allowSceneActivation = true;
    // Called once when the scene has been switched.
    std::function<void()> completed;
    const std::string& sceneName() const { return sceneName_; }
    // Gives the load up: it never switches the scene, `completed` is never called, and the loads
    // started after it no longer wait behind it. Nothing once it is done.
    void Abandon() { abandoned_ = !isDone_; }
    bool isAbandoned() const { return abandoned_; }

    // --- for the scene loader only ---
    // One more frame of loading, of `frames` in all.
    void AdvanceLoad(int frames, detail::RuntimeKey);
    bool Loaded(int frames) const { return framesLoaded_ >= frames; }
    void Finish(detail::RuntimeKey);

private:
    std::string sceneName_;
    int framesLoaded_ = 0;
    float progress_ = 0.0f;
    bool isDone_ = false;
    bool abandoned_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers (or replaces) a scene. Names and build indices must be unique.
    static void RegisterScene(std::string name, int buildIndex, Builder builder);
    static bool IsRegistered(std::string_view name);
    static int sceneCountInBuildSettings();

    // Returns false (and logs an error) for an unknown scene.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    // Returns null (and logs an error) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // The scene that new objects go to: the one last loaded (an unnamed scene, build index -1,
    // before any load).
    static Scene& GetActiveScene();
    // Frames an asynchronous load takes to reach 0.9.
    static inline int asyncLoadFrames = 3;
};

}  // namespace engine
