#pragma once
// Finds an object by name anywhere under a transform (depth first, in child order); the
// transform itself counts. Null when none has the name.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

inline engine::Transform* FindDescendant(engine::Transform& under, std::string_view name) {
    if (under.gameObject()->name() == name) return &under;
    for (engine::Transform* child : under.children()) {
        if (engine::Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace game
