#pragma once
// Opacity and touch handling for a whole subtree: `alpha` multiplies the opacity of every
// graphic below; `interactable` false makes every control below non-interactable;
// `blocksRaycasts` false lets pointers pass through every graphic below. Nested groups
// multiply (and combine with "and"), unless a group ignores the groups above it.
#include "engine/core/Component.h"

namespace engine {

class Object;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups on the object and above it add up to.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        // Adds one more group.
        void Include(const CanvasGroup& group);
    };
    // Whether the group counts (enabled, not being destroyed).
    bool counts() const { return enabled() && !isDestroyRequested(); }
    static Effect Combined(const Object* object);

protected:
    bool ReceivesCallbacks() const override { return false; }
};

}  // namespace engine
