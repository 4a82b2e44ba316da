/*
 * Flattens the canvases into one list of graphics, each carrying the opacity, clip and image
 * effects that reach it. Collect takes the self-sorting canvases in order, gathers what the
 * objects above each one contribute, and starts a recursive visit at the canvas. The visit passes
 * that inherited state down by value, so what an object adds reaches its own graphics and its
 * descendants but not its siblings.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GrayscaleEffect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ShineEffect.h"

namespace engine {

namespace {

// The intersection of the masks met so far; `rect` means nothing until `on` is set.
struct Clip {
    bool on = false;
    ScreenRect rect;
    void Narrow(const ScreenRect& r) {
        if (!on) {
            rect = r;
            on = true;
            return;
        }
        const float x0 = std::max(rect.x, r.x), y0 = std::max(rect.y, r.y);
        const float x1 = std::min(rect.x + rect.width, r.x + r.width), y1 = std::min(rect.y + rect.height, r.y + r.height);
        // Masks that don't overlap give a size of zero, not a negative one, and the clip stays on.
        // Spans 0..10 and 20..30 give x0 = 20, x1 = 10 and so a width of 0.
        rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

// What a component is to the walk, worked out once per component type.
enum class Role : std::uint8_t { Unknown, Other, Graphic, Group, Mask, Grey, Shine, Canvas };

Role Classify(const Component* c) {
    if (dynamic_cast<const Graphic*>(c) != nullptr) return Role::Graphic;
    if (dynamic_cast<const CanvasGroup*>(c) != nullptr) return Role::Group;
    if (dynamic_cast<const RectMask2D*>(c) != nullptr) return Role::Mask;
    if (dynamic_cast<const GrayscaleEffect*>(c) != nullptr) return Role::Grey;
    if (dynamic_cast<const ShineEffect*>(c) != nullptr) return Role::Shine;
    if (dynamic_cast<const Canvas*>(c) != nullptr) return Role::Canvas;
    return Role::Other;
}

// Keeps roles in a table indexed by type id, so the chain of casts runs once per type instead of
// once per component per frame. A component without a usable id is classified at every call.
Role RoleOf(const Component* c) {
    const detail::ComponentType* type = c->componentType();
    if (type == nullptr || type->id < 0) return Classify(c);
    static std::vector<Role> roles;
    const auto id = static_cast<std::size_t>(type->id);
    if (id >= roles.size()) roles.resize(id + 1, Role::Unknown);
    if (roles[id] == Role::Unknown) roles[id] = Classify(c);
    return roles[id];
}

// The image effects over a subtree.
struct Look {
    float greyscale = 0.0f;
    const ShineEffect* shine = nullptr;
    // Multiplies what is left of the colour, so the order of the effects doesn't matter and
    // strengths within 0..1 stay there: 0.5 over 0.5 gives 1 - 0.5 * 0.5 = 0.75.
    void Include(const GrayscaleEffect& g) { greyscale = 1.0f - (1.0f - greyscale) * (1.0f - g.EffectiveStrength()); }
    void Include(const ShineEffect& s) {
        // The visit goes downwards, so a later shine is a nearer one and replaces the earlier.
        if (s.enabled()) shine = &s;
    }
    // What the effects on the object and above it add up to (for a nested canvas's top).
    static Look Above(const Transform* t) {
        Look look;
        const ShineEffect* nearest = nullptr;
        for (; t != nullptr; t = t->parent())
            for (const auto& c : t->gameObject()->components()) {
                if (c->isDestroyRequested()) continue;
                const Role role = RoleOf(c.get());
                if (role == Role::Grey) look.Include(*static_cast<const GrayscaleEffect*>(c.get()));
                // This walk goes upwards, so here the first enabled shine found is the nearest and
                // is kept.
                if (role == Role::Shine && c->enabled() && nearest == nullptr) nearest = static_cast<const ShineEffect*>(c.get());
            }
        look.shine = nearest;
        return look;
    }
};

void Visit(const Transform& t, Canvas* sorting, CanvasGroup::Effect effect, Clip clip, Look look, bool isTop,
           std::vector<UIElement>& out) {
    const Object* o = t.gameObject();
    // Checking the object's own flag is enough below the top, as the visit never gets past an
    // inactive parent.
    if (!o->activeSelf() || o->isDestroyRequested()) return;
    // One look at each component (the transform, first, is none of these): the groups and
    // masks of an object apply to its own graphics too, so graphics are added after.
    const auto& components = o->components();
    const std::size_t firstGraphic = out.size();
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->isDestroyRequested()) continue;
        switch (RoleOf(c)) {
            case Role::Graphic: {
                auto* g = static_cast<Graphic*>(c);
                if (g->enabled()) {
                    UIElement e;
                    e.graphic = g;
                    e.canvas = sorting;
                    out.push_back(e);
                }
                break;
            }
            case Role::Group: {
                const auto* group = static_cast<const CanvasGroup*>(c);
                if (!group->enabled()) break;
                // Drops what came from above before this group is added. `effect` is this call's
                // own copy, so the siblings still get the parent's.
                if (group->ignoreParentGroups) effect = {};
                effect.Include(*group);
                break;
            }
            case Role::Mask:
                if (c->enabled()) clip.Narrow(static_cast<const RectMask2D*>(c)->ScreenClip());
                break;
            case Role::Grey: look.Include(*static_cast<const GrayscaleEffect*>(c)); break;
            case Role::Shine: look.Include(*static_cast<const ShineEffect*>(c)); break;
            case Role::Canvas:
                // A nested canvas that overrides sorting gets a visit of its own from Collect, so
                // it is left out here to avoid listing its graphics twice. `isTop` keeps that own
                // visit from rejecting the canvas it started at.
                if (!isTop && (!c->enabled() || static_cast<const Canvas*>(c)->overrideSorting)) {
                    // Graphics that come before the canvas among the components are already in the
                    // list and must go as well.
                    out.resize(firstGraphic);
                    return;
                }
                break;
            case Role::Unknown:
            case Role::Other: break;
        }
    }
    for (std::size_t i = firstGraphic; i < out.size(); ++i) {
        out[i].alpha = effect.alpha;
        out[i].blocksRaycasts = effect.blocksRaycasts;
        out[i].clipped = clip.on;
        out[i].clip = clip.rect;
        out[i].greyscale = look.greyscale;
        out[i].shine = look.shine;
    }
    for (const Transform* child : t.children()) Visit(*child, sorting, effect, clip, look, false, out);
}

}  // namespace

void CanvasWalker::Collect(std::vector<UIElement>& out) {
    out.clear();
    for (Canvas* canvas : Canvas::SortedForDrawing()) {
        // Starts at the parent because the visit itself applies the groups, masks and effects on
        // the canvas's own object.
        const Transform* parent = canvas->transform().parent();
        // Groups above a nested canvas still apply to it.
        const CanvasGroup::Effect above = parent ? CanvasGroup::Combined(parent->gameObject()) : CanvasGroup::Effect{};
        // So do masks above it.
        Clip clip;
        for (const Transform* p = parent; p != nullptr; p = p->parent())
            if (const auto* m = p->gameObject()->GetComponent<RectMask2D>(); m != nullptr && m->enabled()) clip.Narrow(m->ScreenClip());
        // And the image effects above it.
        Visit(canvas->transform(), canvas, above, clip, Look::Above(parent), true, out);
    }
}

}  // namespace engine

