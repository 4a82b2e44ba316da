/*
 * The object's own state and the static calls that game code uses. Creating, destroying and
 * finding are passed on to the Lifecycle singleton, which holds the registry and the indexes.
 * Setters return early when nothing changes; otherwise they store the new value first and then
 * notify Lifecycle, handing over the old value where it is needed. Members that take a RuntimeKey
 * change ownership or placement directly and notify no one in Lifecycle.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(std::string name, detail::RuntimeKey) : name_(std::move(name)) {}

Object::~Object() = default;

Object* Object::Create(std::string name) { return detail::Lifecycle::Get().CreateObject(std::move(name)); }

// Only files a request: the object goes at the destroy flush, so it can still be reached until
// then. Null and objects no longer alive are ignored, as in the other overloads.
void Object::Destroy(Object* object) {
    if (object && object->IsAlive()) detail::Lifecycle::Get().RequestDestroy(object);
}

void Object::Destroy(Component* component) {
    if (component && component->IsAlive()) detail::Lifecycle::Get().RequestDestroy(component);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object && object->IsAlive()) detail::Lifecycle::Get().RequestDestroyAfter(object, delaySeconds);
}

void Object::Destroy(Component* component, float delaySeconds) {
    if (component && component->IsAlive()) detail::Lifecycle::Get().RequestDestroyAfter(component, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object && object->IsAlive()) detail::Lifecycle::Get().MoveToPersistent(object);
}

Object* Object::Instantiate(const Object* original, Transform* parent) {
    return detail::InstantiateCopy(original, {parent}, nullptr, nullptr);
}

Object* Object::Instantiate(const Object* original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    return detail::InstantiateCopy(original, {parent, true, position, rotation}, nullptr, nullptr);
}

Object* Object::Instantiate(std::string_view templatePath, Transform* parent) {
    return detail::InstantiateTemplate(templatePath, {parent});
}

Object* Object::Instantiate(std::string_view templatePath, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    return detail::InstantiateTemplate(templatePath, {parent, true, position, rotation});
}

Object* Object::Find(std::string_view name) { return detail::Lifecycle::Get().index().FirstNamed(name); }

Object* Object::FindWithTag(std::string_view tag) { return detail::Lifecycle::Get().index().FirstTagged(tag); }

std::vector<Object*> Object::FindGameObjectsWithTag(std::string_view tag) {
    return detail::Lifecycle::Get().index().AllTagged(tag);
}

void Object::SetName(std::string name) {
    if (name == name_) return;
    // The old name is kept because the object already carries the new one when OnRenamed runs.
    std::string old = std::exchange(name_, std::move(name));
    detail::Lifecycle::Get().OnRenamed(this, old);
}

void Object::SetTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, std::move(tag));
    detail::Lifecycle::Get().OnRetagged(this, old);
    NoteStructureChanged();
}

void Object::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    detail::Lifecycle::Get().OnLayerChanged(this);
}

// The answer is cached and worked out again only when the structure epoch differs from the one it
// was stored under. The walk goes up through the parents, each caching its own answer: with an
// inactive parent, a child whose own flag is true still gets false. The transform must be in place
// before this is called.
bool Object::activeInHierarchy() const {
    if (activeEpoch_ != structureEpoch_) {
        const Transform* p = transform_->parent();
        activeInHierarchy_ = activeSelf_ && (p == nullptr || p->gameObject()->activeInHierarchy());
        activeEpoch_ = structureEpoch_;
    }
    return activeInHierarchy_;
}

void Object::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Read before the flag changes, as the hierarchy state is derived from it; Lifecycle gets it
    // as the state to compare with.
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    NoteStructureChanged();
    detail::Lifecycle::Get().OnActiveChanged(this, was);
}

void Object::AddOwnedComponent(std::unique_ptr<Component> component, detail::RuntimeKey) {
    components_.push_back(std::move(component));
}

// Hands ownership to the caller and closes the gap, keeping the order of the remaining components.
// Null when this object does not own the component.
std::unique_ptr<Component> Object::TakeComponent(const Component* component, detail::RuntimeKey) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const std::unique_ptr<Component>& p) { return p.get() == component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> taken = std::move(*it);
    components_.erase(it);
    return taken;
}

// Keeps the transform as the first component. The first call inserts it ahead of whatever is there
// and returns null; a later call swaps it into the front slot and returns the previous one, which
// the caller then owns. The raw pointer must refer to the component being handed over, since it is
// kept without a check.
std::unique_ptr<Component> Object::PutTransform(std::unique_ptr<Component> owned, Transform* transform,
                                                detail::RuntimeKey) {
    std::unique_ptr<Component> previous;
    if (transform_ == nullptr) {
        components_.insert(components_.begin(), std::move(owned));
    } else {
        previous = std::exchange(components_.front(), std::move(owned));
    }
    transform_ = transform;
    // Cached active states depend on the transform's parent, so a new transform has to be noted as
    // a structure change.
    NoteStructureChanged();
    return previous;
}

// Only records the scene and the order; adding the object to the scene's own list is not done
// here.
void Object::PlaceInScene(Scene* scene, std::uint64_t order, detail::RuntimeKey) {
    scene_ = scene;
    sceneOrder_ = order;
}

namespace detail {
bool AttachComponent(Object& object, std::unique_ptr<Component> component, const ComponentType& type) {
    return Lifecycle::Get().Attach(object, std::move(component), type);
}

Component* FindFirstComponent(TypeQuery& query) { return Lifecycle::Get().index().FirstOfType(query); }

std::vector<Component*> FindComponents(TypeQuery& query) { return Lifecycle::Get().index().AllOfType(query); }
}  // namespace detail

}  // namespace engine
