/*
 * Folds the canvas groups met on the way from an object to the root into one effect, nearest
 * first. The plain sum walks the hierarchy at every call; the chain keeps the groups it found
 * until the structure epoch moves and folds them again, so a changed alpha shows at once.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

void CanvasGroup::Effect::Include(const CanvasGroup& g) {
    alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
    interactable = interactable && g.interactable;
    blocksRaycasts = blocksRaycasts && g.blocksRaycasts;
}

bool CanvasGroup::Effect::Add(const CanvasGroup& g) {
    // A group that doesn't count can't cut off the groups above it either.
    if (!g.counts()) return false;
    Include(g);
    return g.ignoreParentGroups;
}

template <class Visit>
void CanvasGroup::ForEachAbove(const Object* object, Visit visit) {
    for (const Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g != nullptr && visit(*g)) return;
        }
    }
}

CanvasGroup::Effect CanvasGroup::Combined(const Object* object) {
    Effect e;
    ForEachAbove(object, [&e](const CanvasGroup& g) { return e.Add(g); });
    return e;
}

CanvasGroup::Effect CanvasGroup::Chain::Combined(const Object* object) {
    if (object != object_ || epoch_ != Object::StructureEpoch()) {
        groups_.clear();
        ForEachAbove(object, [this](const CanvasGroup& g) {
            groups_.push_back(&g);
            // Keeps walking to the root: where the sum stops depends on settings read again at
            // each call.
            return false;
        });
        object_ = object;
        epoch_ = Object::StructureEpoch();
    }
    Effect e;
    for (const CanvasGroup* g : groups_)
        if (e.Add(*g)) break;
    return e;
}

}  // namespace engine
