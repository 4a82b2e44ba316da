#include "engine/core/Object.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {
    AttachTransform(std::make_unique<Transform>(), nullptr);
}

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
        const Transform* p = o->transform_->parent();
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

bool Object::AttachTransform(std::unique_ptr<Component> component, Transform* incoming) {
    if (incoming == nullptr) incoming = static_cast<Transform*>(component.get());
    incoming->object_ = this;
    if (transform_ == nullptr) {
        components_.insert(components_.begin(), std::move(component));
        transform_ = incoming;
        return true;
    }
    if (typeid(*transform_) != typeid(Transform)) {
        Log::Error("The object '" + name_ + "' already has a transform of its own kind; another was not added");
        return false;
    }
    incoming->TakeOver(*transform_);
    transform_ = incoming;
    components_.front() = std::move(component);  // the plain transform goes
    if (incoming->ReceivesCallbacks()) detail::Runtime::Get().OnAttached(incoming);
    return true;
}

bool Object::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    if (auto* t = dynamic_cast<Transform*>(raw)) return AttachTransform(std::move(component), t);
    raw->object_ = this;
    if (destroyRequested_) raw->destroyRequested_ = true;
    components_.push_back(std::move(component));
    detail::Runtime::Get().OnAttached(raw);
    return true;
}

Scene::~Scene() = default;

std::vector<Object*> Scene::GetRootObjects() const {
    std::vector<Object*> roots;
    for (const auto& o : objects_)
        if (o->transform().parent() == nullptr) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
