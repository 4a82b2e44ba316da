#pragma once
// A loaded scene: the objects it owns, its name and build index.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RuntimeKey.h"

namespace engine {

class Object;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Every object of the scene (roots and children) in creation order.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    std::vector<Object*> GetRootObjects() const;
    // Scenes made later have larger serials (scenes are searched in that order).
    std::uint64_t serial() const { return serial_; }

    // --- for the object runtime only ---
    void Adopt(std::unique_ptr<Object> object, detail::RuntimeKey);
    // Takes the objects that match out of the scene, in their order.
    std::vector<std::unique_ptr<Object>> Release(const std::function<bool(const Object*)>& which,
                                                 detail::RuntimeKey);

private:
    std::string name_;
    int buildIndex_;
    std::uint64_t serial_;
    std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace engine
