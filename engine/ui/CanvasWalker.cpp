#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GrayscaleEffect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ShineEffect.h"

namespace engine {

namespace {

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
        rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

// The image effects over a subtree.
struct Look {
    float greyscale = 0.0f;
    const ShineEffect* shine = nullptr;
    void Include(const GrayscaleEffect& g) { greyscale = 1.0f - (1.0f - greyscale) * (1.0f - g.EffectiveStrength()); }
    void Include(const ShineEffect& s) {
        if (s.enabled()) shine = &s;
    }
    // What the effects on the object and above it add up to (for a nested canvas's top).
    static Look Above(const Transform* t) {
        Look look;
        const ShineEffect* nearest = nullptr;
        for (; t != nullptr; t = t->parent())
            for (const auto& c : t->gameObject()->components()) {
                if (c->isDestroyRequested()) continue;
                if (const auto* g = dynamic_cast<const GrayscaleEffect*>(c.get())) look.Include(*g);
                if (const auto* s = dynamic_cast<const ShineEffect*>(c.get()); s != nullptr && s->enabled() && nearest == nullptr)
                    nearest = s;
            }
        look.shine = nearest;
        return look;
    }
};

void Visit(const Transform& t, Canvas* sorting, CanvasGroup::Effect effect, Clip clip, Look look, bool isTop,
           std::vector<UIElement>& out) {
    const Object* o = t.gameObject();
    if (!o->activeSelf() || o->isDestroyRequested()) return;
    // One look at each component (the transform, first, is none of these): the groups and
    // masks of an object apply to its own graphics too, so graphics are added after.
    const auto& components = o->components();
    const std::size_t firstGraphic = out.size();
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->isDestroyRequested()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (g->enabled()) {
                UIElement e;
                e.graphic = g;
                e.canvas = sorting;
                out.push_back(e);
            }
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
            if (!group->enabled()) continue;
            if (group->ignoreParentGroups) effect = {};
            effect.Include(*group);
        } else if (const auto* mask = dynamic_cast<const RectMask2D*>(c)) {
            if (mask->enabled()) clip.Narrow(mask->ScreenClip());
        } else if (const auto* grey = dynamic_cast<const GrayscaleEffect*>(c)) {
            look.Include(*grey);
        } else if (const auto* shine = dynamic_cast<const ShineEffect*>(c)) {
            look.Include(*shine);
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(c); canvas != nullptr && !isTop) {
            if (!canvas->enabled() || canvas->overrideSorting) {
                out.resize(firstGraphic);
                return;
            }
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

