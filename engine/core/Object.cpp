#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), transform_(this) {}

Object::~Object() = default;

Object* Object::Create(std::string name) { return detail::Runtime::Get().CreateObject(std::move(name)); }

void Object::Destroy(Object* object) {
    if (object && object->IsAlive()) detail::Runtime::Get().RequestDestroy(object);
}

void Object::Destroy(Component* component) {
    if (component && component->IsAlive()) detail::Runtime::Get().RequestDestroy(component);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object && object->IsAlive()) detail::Runtime::Get().MoveToPersistent(object);
}

Object* Object::Find(std::string_view name) {
    Object* found = nullptr;
    detail::Runtime::Get().VisitActiveObjects([&](Object* o) {
        if (o->name() != name) return false;
        found = o;
        return true;
    });
    return found;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr;) {
        if (!o->activeSelf_) return false;
        const Transform* p = o->transform_.parent();
        o = p ? p->gameObject() : nullptr;
    }
    return true;
}

void Object::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    detail::Runtime::Get().OnActiveChanged(this, was);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    if (destroyRequested_) raw->destroyRequested_ = true;
    components_.push_back(std::move(component));
    detail::Runtime::Get().OnAttached(raw);
}

Scene::~Scene() = default;

std::vector<Object*> Scene::GetRootObjects() const {
    std::vector<Object*> roots;
    for (const auto& o : objects_)
        if (o->transform().parent() == nullptr) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
