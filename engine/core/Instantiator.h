#pragma once
// Makes instantiated objects: copies of existing objects (component by component, with their
// children) and objects built by templates. Either way the new object's components wait until
// it is whole and placed, then wake together. Internal to the engine; game code goes through
// Object::Instantiate.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine::detail {

class Instantiator {
public:
    // Null, with an error, when the original is gone or holds a component that cannot be copied.
    static Object* Copy(const Object* original, const Placement& at, const Component* counterpartOf,
                        Component** counterpart);
    // Null, with the exception logged, when the builder throws.
    static Object* Build(std::string_view path, const Templates::Builder& builder, const Placement& at);

private:
    struct Copying {
        Object* root = nullptr;
        const Component* counterpartOf = nullptr;
        Component* counterpart = nullptr;
    };
    static const Component* FirstUncopyable(const Object& original);
    static Object* CopyTree(const Object& original, Object* parentCopy, Copying& copying);
    static void Place(Object& root, const Placement& at);
};

}  // namespace engine::detail
