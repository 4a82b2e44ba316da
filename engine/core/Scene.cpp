/*
 * Owns a scene's objects and passes that ownership on: Adopt appends an object, Release moves the
 * matching ones out to the caller.
 */
#include "engine/core/Scene.h"

#include <atomic>

#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t NextSceneSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), serial_(NextSceneSerial()) {}

// Defined here, where Object is a complete type, because destroying the unique_ptrs needs it.
Scene::~Scene() = default;

std::vector<Object*> Scene::GetRootObjects() const {
    std::vector<Object*> roots;
    for (const auto& o : objects_)
        if (o->transform().parent() == nullptr) roots.push_back(o.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<Object> object, detail::RuntimeKey) { objects_.push_back(std::move(object)); }

std::vector<std::unique_ptr<Object>> Scene::Release(const std::function<bool(const Object*)>& which,
                                                    detail::RuntimeKey) {
    std::vector<std::unique_ptr<Object>> taken;
    std::size_t kept = 0;
    for (auto& o : objects_) {
        if (which(o.get())) {
            taken.push_back(std::move(o));
        } else {
            // Closes the gaps in place: with A, B, C and only B matching, C moves into slot 1 and
            // the resize to 2 drops the emptied last slot.
            if (&objects_[kept] != &o) objects_[kept] = std::move(o);
            ++kept;
        }
    }
    objects_.resize(kept);
    return taken;
}

}  // namespace engine
