#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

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

void Visit(const Transform& t, Canvas* sorting, CanvasGroup::Effect effect, Clip clip, bool isTop, std::vector<UIElement>& out) {
    const Object* o = t.gameObject();
    if (!o->activeSelf() || o->isDestroyRequested()) return;
    if (!isTop) {
        if (const auto* c = o->GetComponent<Canvas>()) {
            if (!c->enabled() || c->overrideSorting) return;
        }
    }
    const auto& components = o->components();
    for (const auto& c : components) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (g == nullptr || !g->counts()) continue;
        if (g->ignoreParentGroups) effect = {};
        effect.Include(*g);
    }
    for (const auto& c : components) {
        const auto* m = dynamic_cast<const RectMask2D*>(c.get());
        if (m != nullptr && m->enabled() && !m->isDestroyRequested()) clip.Narrow(m->ScreenClip());
    }
    for (const auto& c : components) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g == nullptr || !g->enabled() || g->isDestroyRequested()) continue;
        out.push_back({g, sorting, effect.alpha, effect.blocksRaycasts, clip.on, clip.rect});
    }
    for (const Transform* child : t.children()) Visit(*child, sorting, effect, clip, false, out);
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
        Visit(canvas->transform(), canvas, above, clip, true, out);
    }
}

}  // namespace engine

