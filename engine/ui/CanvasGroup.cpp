#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

void CanvasGroup::Effect::Include(const CanvasGroup& g) {
    alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
    interactable = interactable && g.interactable;
    blocksRaycasts = blocksRaycasts && g.blocksRaycasts;
}

CanvasGroup::Effect CanvasGroup::Combined(const Object* object) {
    Effect e;
    for (const Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g == nullptr || !g->counts()) continue;
            e.Include(*g);
            if (g->ignoreParentGroups) return e;
        }
    }
    return e;
}

}  // namespace engine
