#pragma once
// Opacity and touch handling for a whole subtree: `alpha` multiplies the opacity of every
// graphic below; `interactable` false makes every control below non-interactable;
// `blocksRaycasts` false lets pointers pass through every graphic below. Nested groups
// multiply (and combine with "and"), unless a group ignores the groups above it.
#include <cstdint>
#include <vector>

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
        // Adds the next group up when it counts; true when the groups above it are left out.
        bool Add(const CanvasGroup& group);
    };
    // Whether the group counts (enabled, not being destroyed).
    bool counts() const { return enabled() && !isDestroyRequested(); }
    static Effect Combined(const Object* object);

    // The same sum for code that asks every frame: the groups on the object and above it
    // (nearest first) are looked up again only when the hierarchy or the components change,
    // and their settings are read at every call.
    class Chain {
    public:
        Effect Combined(const Object* object);

    private:
        std::vector<const CanvasGroup*> groups_;
        const Object* object_ = nullptr;
        std::uint64_t epoch_ = 0;  // never a live epoch: the first call looks the groups up
    };

protected:
    bool ReceivesCallbacks() const override { return false; }

private:
    // Calls `visit` with every group on the object and above it, nearest first, until it returns true.
    template <class Visit>
    static void ForEachAbove(const Object* object, Visit visit);
};

}  // namespace engine
