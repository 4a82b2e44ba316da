#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

void Visit(const Transform& t, Canvas* sorting, CanvasGroup::Effect effect, bool isTop, std::vector<UIElement>& out) {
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
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g == nullptr || !g->enabled() || g->isDestroyRequested()) continue;
        out.push_back({g, sorting, effect.alpha, effect.blocksRaycasts});
    }
    for (const Transform* child : t.children()) Visit(*child, sorting, effect, false, out);
}

}  // namespace

void CanvasWalker::Collect(std::vector<UIElement>& out) {
    out.clear();
    for (Canvas* canvas : Canvas::SortedForDrawing()) {
        const Transform* parent = canvas->transform().parent();
        // Groups above a nested canvas still apply to it.
        const CanvasGroup::Effect above = parent ? CanvasGroup::Combined(parent->gameObject()) : CanvasGroup::Effect{};
        Visit(canvas->transform(), canvas, above, true, out);
    }
}

}  // namespace engine

