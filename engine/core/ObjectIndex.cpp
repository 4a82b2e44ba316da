/*
 * Answers finds from lists kept sorted by scene, creation order and place on the object. The sort
 * key is worked out from the object's present scene and order both at insertion and at removal, so
 * an object has to leave the index before either value changes and join it again afterwards.
 * Inactive and destroy-requested items stay in the lists, and finds filter them out while reading.
 * A find by type first settles which exact-type lists match the query, then combines their
 * answers.
 */
#include "engine/core/ObjectIndex.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine::detail {

namespace {

FindKey KeyOf(const Object* o) { return {o->scene()->serial(), o->sceneOrder(), 0}; }

// A transform takes place 0 whatever its creation serial, so one that replaces another on the same
// object gets the same key.
FindKey KeyOf(const Component* c) {
    const Object* o = c->gameObject();
    return {o->scene()->serial(), o->sceneOrder(), c->componentType()->isTransform ? 0 : c->creationSerial()};
}

bool Findable(const Object* o) { return !o->isDestroyRequested() && o->activeInHierarchy(); }

// A disabled component still passes: only destroy requests and the object's active state count.
bool FindableComponent(const Component* c) { return !c->isDestroyRequested() && Findable(c->gameObject()); }

template <class T>
std::vector<T*> ItemsOf(const std::vector<typename OrderedRefs<T>::Entry>& entries) {
    std::vector<T*> items;
    items.reserve(entries.size());
    for (const auto& e : entries) items.push_back(e.item);
    return items;
}

}  // namespace

void ObjectIndex::Add(ObjectsByText& map, const std::string& text, Object* object) {
    auto it = map.find(std::string_view(text));
    if (it == map.end()) it = map.emplace(text, OrderedRefs<Object>{}).first;
    it->second.Insert(KeyOf(object), object);
}

// Dropping a list once nothing but holes remains keeps texts no longer in use from piling up in
// the map.
void ObjectIndex::Remove(ObjectsByText& map, const std::string& text, const Object* object) {
    auto it = map.find(std::string_view(text));
    if (it == map.end()) return;
    it->second.Erase(KeyOf(object), object);
    if (it->second.empty()) map.erase(it);
}

Object* ObjectIndex::First(const ObjectsByText& map, std::string_view text) {
    auto it = map.find(text);
    if (it == map.end()) return nullptr;
    const auto* e = it->second.First(Findable);
    return e ? e->item : nullptr;
}

void ObjectIndex::AddObject(Object* object) {
    Add(byName_, object->name(), object);
    Add(byTag_, object->tag(), object);
}

void ObjectIndex::RemoveObject(const Object* object) {
    Remove(byName_, object->name(), object);
    Remove(byTag_, object->tag(), object);
}

// The object already carries its new name here, so the old one must be handed in to locate the
// list it was in.
void ObjectIndex::Renamed(Object* object, const std::string& oldName) {
    Remove(byName_, oldName, object);
    Add(byName_, object->name(), object);
}

void ObjectIndex::Retagged(Object* object, const std::string& oldTag) {
    Remove(byTag_, oldTag, object);
    Add(byTag_, object->tag(), object);
}

// Ids index the vector directly: id 5 arriving at size 3 grows it to 6, leaving lists 3 and 4
// empty.
void ObjectIndex::AddComponent(Component* component) {
    const auto id = static_cast<std::size_t>(component->componentType()->id);
    if (byType_.size() <= id) byType_.resize(id + 1);
    byType_[id].Insert(KeyOf(component), component);
}

void ObjectIndex::RemoveComponent(const Component* component) {
    const auto id = static_cast<std::size_t>(component->componentType()->id);
    if (id < byType_.size()) byType_[id].Erase(KeyOf(component), component);
}

// Needs typeId below byType_.size(), which both callers' loops ensure; growing `known` to that
// size relies on it.
bool ObjectIndex::Matches(TypeQuery& query, std::size_t typeId) const {
    if (query.known.size() <= typeId) query.known.resize(byType_.size(), 0);
    signed char& known = query.known[typeId];
    if (known == 0) {
        // Any component of the type tells: the answer holds for the type.
        const auto* sample = byType_[typeId].First([](const Component*) { return true; });
        // With no sample nothing is recorded, so the question stays open for a later find.
        if (sample == nullptr) return false;
        known = query.matches(sample->item) ? 1 : -1;
    }
    return known > 0;
}

Component* ObjectIndex::FirstOfType(TypeQuery& query) const {
    const OrderedRefs<Component>::Entry* best = nullptr;
    for (std::size_t id = 0; id < byType_.size(); ++id) {
        if (byType_[id].empty() || !Matches(query, id)) continue;
        const auto* e = byType_[id].First(FindableComponent);
        // A list's first passing entry has its smallest key, so one candidate per list is enough:
        // {1, 4, 0} loses to {1, 2, 7}.
        if (e != nullptr && (best == nullptr || e->key < best->key)) best = e;
    }
    return best ? best->item : nullptr;
}

std::vector<Component*> ObjectIndex::AllOfType(TypeQuery& query) const {
    std::vector<OrderedRefs<Component>::Entry> found;
    int lists = 0;
    for (std::size_t id = 0; id < byType_.size(); ++id) {
        if (byType_[id].empty() || !Matches(query, id)) continue;
        const std::size_t before = found.size();
        byType_[id].Collect(FindableComponent, found);
        // Counts a list only if it contributed entries, so matching lists with nothing findable do
        // not force a sort.
        if (found.size() != before) ++lists;
    }
    // Each list is in find order already; several are merged into one.
    if (lists > 1)
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return ItemsOf<Component>(found);
}

Object* ObjectIndex::FirstNamed(std::string_view name) const { return First(byName_, name); }

Object* ObjectIndex::FirstTagged(std::string_view tag) const { return First(byTag_, tag); }

std::vector<Object*> ObjectIndex::AllTagged(std::string_view tag) const {
    std::vector<OrderedRefs<Object>::Entry> found;
    if (auto it = byTag_.find(tag); it != byTag_.end()) it->second.Collect(Findable, found);
    return ItemsOf<Object>(found);
}

void ObjectIndex::Clear() {
    for (auto& list : byType_) list.Clear();
    byName_.clear();
    byTag_.clear();
}

}  // namespace engine::detail
