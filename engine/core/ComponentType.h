#pragma once
// What the runtime knows of each component type: a readable name for messages, a dense id (the
// bucket of the find-by-type index), whether it is a transform, and how to copy one (through its
// copy constructor) when an object is instantiated. Made once per type by AddComponent.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace engine::detail {

struct ComponentType {
    using CopyFunction = std::unique_ptr<Component> (*)(const Component&);

    std::string name;
    int id = 0;
    bool isTransform = false;
    // Null when the type cannot be copied (its copy constructor is deleted).
    CopyFunction copy = nullptr;
};

// The type's name as written in code ("game::BikeController").
std::string ReadableTypeName(const std::type_info& type);
// A new dense id; ids start at 0.
int NextComponentTypeId();

template <class T>
std::unique_ptr<Component> CopyComponentOf(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = ReadableTypeName(typeid(T));
        t.id = NextComponentTypeId();
        t.isTransform = std::is_base_of_v<Transform, T>;
        if constexpr (std::is_copy_constructible_v<T>) t.copy = &CopyComponentOf<T>;
        return t;
    }();
    return type;
}

}  // namespace engine::detail
