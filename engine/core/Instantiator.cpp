/*
 * Makes new objects in two ways, by duplicating an existing object tree or by running a template's
 * builder on a fresh root, and then applies the requested parent and pose. Both ways open a wake
 * batch first and close it last, so components attached in between get their Awake only once the
 * tree is complete and placed. Copying first checks the whole tree for components that cannot be
 * copied, so a refusal creates nothing. An exception during the work is logged, the partial root
 * is destroyed and the caller gets null.
 */
#include "engine/core/Instantiator.h"

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ComponentType.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine::detail {

namespace {
// The plain transform is copied by its values into the transform the new object comes with.
bool IsPlainTransform(const Object& o, const Component* c) {
    // The exact type matters: a transform of a derived kind fails this test and is copied like
    // other components, which keeps its extra state.
    return c == &o.transform() && typeid(*c) == typeid(Transform);
}

// Runs the work; an exception escaping it is logged (with `what` saying whose work it was).
template <class Work>
bool Guarded(const std::string& what, Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(what + " threw: " + e.what());
    } catch (...) {
        Log::Exception(what + " threw an unknown exception");
    }
    return false;
}

// "ui/menu/Button" gives "Button"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

Object* InstantiateCopy(const Object* original, const Placement& at, const Component* counterpartOf,
                        Component** counterpart) {
    return Instantiator::Copy(original, at, counterpartOf, counterpart);
}

// Must skip exactly what CopyTree skips, because CopyTree uses componentType() and its copy
// function without checking either for null.
const Component* Instantiator::FirstUncopyable(const Object& original) {
    for (const auto& c : original.components()) {
        if (c->isDestroyRequested() || IsPlainTransform(original, c.get())) continue;
        if (c->componentType() == nullptr || c->componentType()->copy == nullptr) return c.get();
    }
    for (const Transform* child : original.transform().children()) {
        const Object* o = child->gameObject();
        if (o->isDestroyRequested()) continue;
        if (const Component* bad = FirstUncopyable(*o)) return bad;
    }
    return nullptr;
}

Object* Instantiator::CopyTree(const Object& original, Object* parentCopy, Copying& copying) {
    Object* copy = Object::Create(original.name());
    // Recorded before anything is copied, so that Copy can still destroy the root if a later step
    // throws.
    if (copying.root == nullptr) copying.root = copy;
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    const Transform& from = original.transform();
    // Use this reference only before the loop: attaching a transform of its own kind replaces this
    // one, which is why later lines ask for copy->transform() again.
    Transform& to = copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    // By index: nothing here runs game code, but the list is the original's.
    for (std::size_t i = 0; i < original.components().size(); ++i) {
        const Component* c = original.components()[i].get();
        if (c->isDestroyRequested()) continue;
        if (!IsPlainTransform(original, c)) {
            const ComponentType& type = *c->componentType();
            std::unique_ptr<Component> made = type.copy(*c);
            Component* raw = made.get();
            // Ownership has moved by now, so raw may be used only when the attach succeeded.
            if (!AttachComponent(*copy, std::move(made), type)) continue;
            if (c == copying.counterpartOf) copying.counterpart = raw;
        }
    }
    // Also when a copied transform of its own kind replaced the plain one.
    if (&from == copying.counterpartOf) copying.counterpart = &copy->transform();
    if (parentCopy != nullptr) copy->transform().SetParent(&parentCopy->transform(), false);
    for (const Transform* child : from.children()) {
        const Object* o = child->gameObject();
        if (!o->isDestroyRequested()) CopyTree(*o, copy, copying);
    }
    // Takes the object's own flag, not the hierarchy's result: an original that is inactive only
    // through its parent yields a copy that is active in itself.
    copy->SetActive(original.activeSelf());
    return copy;
}

void Instantiator::Place(Object& root, const Placement& at) {
    Transform& t = root.transform();
    if (at.parent != nullptr) t.SetParent(at.parent, false);
    if (at.hasPose) t.SetPositionAndRotation(at.position, at.rotation);
}

Object* Instantiator::Copy(const Object* original, const Placement& at, const Component* counterpartOf,
                           Component** counterpart) {
    if (counterpart) *counterpart = nullptr;
    if (original == nullptr || !original->IsAlive()) {
        Log::Error("Instantiate was given no object to copy (null or destroyed)");
        return nullptr;
    }
    if (const Component* bad = FirstUncopyable(*original)) {
        Log::Error("Cannot instantiate '" + original->name() + "': its component of type '" + bad->typeName() +
                   "' on '" + bad->gameObject()->name() + "' cannot be copied");
        return nullptr;
    }
    auto& life = Lifecycle::Get();
    Copying copying;
    copying.counterpartOf = counterpartOf;
    life.BeginWakeBatch();
    const bool made = Guarded("Copying '" + original->name() + "'", [&] {
        CopyTree(*original, nullptr, copying);
        Place(*copying.root, at);
    });
    if (!made) {
        // Requested while the batch is still open, since EndWakeBatch passes over components
        // marked for destruction.
        Object::Destroy(copying.root);
        copying = {};
    }
    // Needed after a failure too, or the batch depth would stay raised and later components would
    // never wake. Inside an outer batch, waking waits for that one to end.
    life.EndWakeBatch();
    if (counterpart) *counterpart = copying.counterpart;
    return copying.root;
}

Object* Instantiator::Build(std::string_view path, const Templates::Builder& builder, const Placement& at) {
    auto& life = Lifecycle::Get();
    life.BeginWakeBatch();
    Object* root = Object::Create(LastPart(path));
    const bool made = Guarded("Building template '" + std::string(path) + "'", [&] {
        // Counted as a callback, so that a scene load it asks for waits instead of unloading
        // the object being built.
        Lifecycle::CallbackScope scope;
        builder(*root);
        // Placed after the builder, so a requested pose overrides one the builder gave the root.
        Place(*root, at);
    });
    if (!made) {
        Object::Destroy(root);
        root = nullptr;
    }
    life.EndWakeBatch();
    return root;
}

}  // namespace engine::detail
