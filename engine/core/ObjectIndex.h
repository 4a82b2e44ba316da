#pragma once
// The runtime's find indexes: components by their exact type, objects by name and by tag, each
// kept in find order (scene, then creation order) as objects are made, renamed, moved between
// scenes and destroyed, so that a find never walks every object. Internal to the engine.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/OrderedRefs.h"

namespace engine {
class Object;
class Component;
}  // namespace engine

namespace engine::detail {

struct TypeQuery;

class ObjectIndex {
public:
    void AddObject(Object* object);
    void RemoveObject(const Object* object);
    void Renamed(Object* object, const std::string& oldName);
    void Retagged(Object* object, const std::string& oldTag);
    void AddComponent(Component* component);
    void RemoveComponent(const Component* component);

    // Finds skip objects inactive in the hierarchy and whatever waits to be destroyed.
    Component* FirstOfType(TypeQuery& query) const;
    std::vector<Component*> AllOfType(TypeQuery& query) const;
    Object* FirstNamed(std::string_view name) const;
    Object* FirstTagged(std::string_view tag) const;
    std::vector<Object*> AllTagged(std::string_view tag) const;

    void Clear();

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ObjectsByText = std::unordered_map<std::string, OrderedRefs<Object>, TextHash, std::equal_to<>>;

    static void Add(ObjectsByText& map, const std::string& text, Object* object);
    static void Remove(ObjectsByText& map, const std::string& text, const Object* object);
    static Object* First(const ObjectsByText& map, std::string_view text);
    // Whether components of the type with this id are the queried type.
    bool Matches(TypeQuery& query, std::size_t typeId) const;

    std::vector<OrderedRefs<Component>> byType_;  // by component type id
    ObjectsByText byName_;
    ObjectsByText byTag_;
};

}  // namespace engine::detail
