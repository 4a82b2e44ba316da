#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform and a list of components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeKey.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Object;

namespace detail {
// Attaches a component made for `type` (Object::AddComponent and instantiation go through here).
bool AttachComponent(Object& object, std::unique_ptr<Component> component, const ComponentType& type);

// A find-by-type question, kept per queried type: whether each component type (by id) is or
// derives from the queried one, learnt the first time a component of that type is seen.
struct TypeQuery {
    bool (*matches)(const Component*);
    std::vector<signed char> known;  // by type id: 0 not yet known, 1 matches, -1 does not
};
template <class T>
TypeQuery& QueryFor() {
    static TypeQuery query{[](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, {}};
    return query;
}
Component* FindFirstComponent(TypeQuery& query);
std::vector<Component*> FindComponents(TypeQuery& query);
// A found component as the queried type (which may also be an interface a component implements).
template <class T>
T* As(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);
    }
}

// Where an instantiated copy goes.
struct Placement {
    Transform* parent = nullptr;
    bool hasPose = false;  // else the copy keeps its local values under the parent
    Vector3 position{};
    Quaternion rotation = Quaternion::Identity();
};
// Copies an object with its components and children; `counterpartOf`, when given, is one of
// the original's components, and `counterpart` receives its copy.
Object* InstantiateCopy(const Object* original, const Placement& at, const Component* counterpartOf,
                        Component** counterpart);
Object* InstantiateTemplate(std::string_view path, const Placement& at);
}  // namespace detail

class Object : public EngineObject {
public:
    // Creates an object in the scene being built, else in the active scene.
    static Object* Create(std::string name = "Object");
    // Destroys an object (with its children and components) at the end of the frame.
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    // Destroys it at the end of the first frame whose game time has reached `delaySeconds` from
    // now (never in this frame); a delay of zero or less is a plain Destroy.
    static void Destroy(Object* object, float delaySeconds);
    static void Destroy(Component* component, float delaySeconds);
    // Moves the object's root (and everything under it) into the scene that survives scene changes.
    static void DontDestroyOnLoad(Object* object);

    // A new object copied from `original`: name, tag, layer, active flag, transform values, a
    // copy of each component (see Component.h on copying) and copies of its children. The copy
    // goes under `parent` (keeping its local values) or to the root; given a position and
    // rotation, it is put there in world space. Its components then wake like any new object's:
    // Awake and OnEnable (when active) right away, in execution order, and Start on their first
    // frame. Null, with an error naming the type, when a component cannot be copied.
    static Object* Instantiate(const Object* original, Transform* parent = nullptr);
    static Object* Instantiate(const Object* original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr);
    // The same for a component: copies its object and returns the copy's counterpart.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr);
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
    // A new object built by the template registered at this resource path (see Templates.h);
    // null, with an error naming the path, when none is registered.
    static Object* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
    static Object* Instantiate(std::string_view templatePath, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr);

    // The first component of type T on an object that is active in the hierarchy, in any loaded
    // scene (objects in creation order); null when none. Components waiting to be destroyed are skipped.
    template <class T>
    static T* FindFirstObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();
    // The first active object with this name.
    static Object* Find(std::string_view name);
    // The first active object with this tag, and all of them (scene, then creation order).
    static Object* FindWithTag(std::string_view tag);
    static std::vector<Object*> FindGameObjectsWithTag(std::string_view tag);

    Object(std::string name, detail::RuntimeKey);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    // A stamp that moves whenever an object's active flag or tag, a transform's parent, a
    // component's enabled flag, the components an object has or a destroy request changes:
    // while it stands, no component's isActiveAndEnabled, no object's activeInHierarchy and no
    // answer of a find by tag or by component can have changed (the cached answers of
    // activeInHierarchy rely on it, and so may any other cache of what is live).
    static void NoteStructureChanged() { ++structureEpoch_; }
    static std::uint64_t StructureEpoch() { return structureEpoch_; }

    // Every object has a transform (its first component) from creation to destruction.
    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    // Place in its scene's creation order (larger is later); changes when it moves scene.
    std::uint64_t sceneOrder() const { return sceneOrder_; }
    bool isDestroyRequested() const { return destroyRequested_; }

    // Adds a component. A transform type (RectTransform) replaces the object's plain transform,
    // keeping its place in the hierarchy and its local values; null when it cannot.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        return detail::AttachComponent(*this, std::move(owned), detail::ComponentTypeOf<T>()) ? raw : nullptr;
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

    // --- for the object runtime only ---
    void AddOwnedComponent(std::unique_ptr<Component> component, detail::RuntimeKey);
    // Takes a component out of the list; the caller lets it go.
    std::unique_ptr<Component> TakeComponent(const Component* component, detail::RuntimeKey);
    // Puts `transform` (owned by `owned`) in the transform's place, first in the list; returns
    // the one it replaces (null for the first).
    std::unique_ptr<Component> PutTransform(std::unique_ptr<Component> owned, Transform* transform,
                                            detail::RuntimeKey);
    void PlaceInScene(Scene* scene, std::uint64_t order, detail::RuntimeKey);
    void MarkDestroyRequested(detail::RuntimeKey) {
        destroyRequested_ = true;
        NoteStructureChanged();
    }
    void Retire(detail::RuntimeKey) { MarkDead(); }

private:
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    mutable bool activeInHierarchy_ = false;  // valid while activeEpoch_ is the current epoch
    mutable std::uint64_t activeEpoch_ = 0;
    static inline std::uint64_t structureEpoch_ = 1;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::uint64_t sceneOrder_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Object::FindFirstObjectOfType() {
    return detail::As<T>(detail::FindFirstComponent(detail::QueryFor<T>()));
}

template <class T>
std::vector<T*> Object::FindObjectsOfType() {
    const std::vector<Component*> found = detail::FindComponents(detail::QueryFor<T>());
    std::vector<T*> all;
    all.reserve(found.size());
    for (Component* c : found) all.push_back(detail::As<T>(c));
    return all;
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T* original, Transform* parent) {
    if (original == nullptr) return static_cast<T*>(nullptr);
    Component* copy = nullptr;
    detail::InstantiateCopy(original->gameObject(), {parent}, original, &copy);
    return static_cast<T*>(copy);
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (original == nullptr) return static_cast<T*>(nullptr);
    Component* copy = nullptr;
    detail::InstantiateCopy(original->gameObject(), {parent, true, position, rotation}, original, &copy);
    return static_cast<T*>(copy);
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
