#pragma once
// What the runtime knows of each component type: a readable name for messages, a dense id (the
// bucket of the find-by-type index) and whether it is a transform. Made once per type by
// AddComponent.
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace engine::detail {

struct ComponentType {
    std::string name;
    int id = 0;
    bool isTransform = false;
};

// The type's name as written in code ("game::BikeController").
std::string ReadableTypeName(const std::type_info& type);
// A new dense id; ids start at 0.
int NextComponentTypeId();

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = ReadableTypeName(typeid(T));
        t.id = NextComponentTypeId();
        t.isTransform = std::is_base_of_v<Transform, T>;
        return t;
    }();
    return type;
}

}  // namespace engine::detail
