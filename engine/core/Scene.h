#pragma once
// A loaded scene: the objects it owns, its name and build index.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Every object of the scene (roots and children) in creation order.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    std::vector<Object*> GetRootObjects() const;

private:
    friend class Object;
    friend struct SceneAccess;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<Object>> objects_;
};

// Internal access for the runtime.
struct SceneAccess {
    static std::vector<std::unique_ptr<Object>>& Objects(Scene& s) { return s.objects_; }
};

}  // namespace engine
