#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform and a list of components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
namespace detail { class Runtime; }

class Object : public EngineObject {
public:
    // Creates an object in the scene being built, else in the active scene.
    static Object* Create(std::string name = "Object");
    // Destroys an object (with its children and components) at the end of the frame.
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    // Moves the object's root (and everything under it) into the scene that survives scene changes.
    static void DontDestroyOnLoad(Object* object);

    // The first component of type T on an object that is active in the hierarchy, in any loaded
    // scene (objects in creation order); null when none. Components waiting to be destroyed are skipped.
    template <class T>
    static T* FindFirstObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();
    // The first active object with this name.
    static Object* Find(std::string_view name);

    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    // Every object has a transform (its first component) from creation to destruction.
    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    bool isDestroyRequested() const { return destroyRequested_; }

    // Adds a component. A transform type (RectTransform) replaces the object's plain transform,
    // keeping its place in the hierarchy and its local values; null when it cannot.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        return Attach(std::move(owned)) ? raw : nullptr;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->isDestroyRequested()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class detail::Runtime;
    friend class Scene;
    friend class Transform;

    explicit Object(std::string name);
    bool Attach(std::unique_ptr<Component> component);
    bool AttachTransform(std::unique_ptr<Component> component, Transform* incoming);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// Calls fn(component) for every live component of every object active in the hierarchy, in
// scene and creation order, until fn returns true.
void VisitActiveComponents(const std::function<bool(Component*)>& fn);
}  // namespace detail

template <class T>
T* Object::FindFirstObjectOfType() {
    T* found = nullptr;
    detail::VisitActiveComponents([&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) {
            found = t;
            return true;
        }
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType() {
    std::vector<T*> all;
    detail::VisitActiveComponents([&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) all.push_back(t);
        return false;
    });
    return all;
}

template <class T>
T* Object::GetComponentInChildren() const {
    if (activeInHierarchy()) {
        if (T* own = GetComponent<T>()) return own;
    }
    for (Transform* child : transform_->children()) {
        if (T* t = child->gameObject()->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
