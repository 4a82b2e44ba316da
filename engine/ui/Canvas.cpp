#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using Registry = EnabledList<Canvas>;

namespace {
// The root canvases among the enabled ones, with the parts their layout reads. Which canvases
// are roots, and which rectangle and scaler each has, change only with the structure of the
// scene or the list of canvases, so the list is worked out again only then.
struct RootCanvas {
    Canvas* canvas;
    RectTransform* rect;
    const CanvasScaler* scaler;
};
struct RootCanvases {
    std::vector<RootCanvas> list;
    std::uint64_t epoch = 0;  // never a live epoch: the first use fills the list
    std::uint64_t registryVersion = 0;
};
RootCanvases& Roots() {
    static RootCanvases roots;
    return roots;
}
}  // namespace

void Canvas::Awake() {
    if (dynamic_cast<RectTransform*>(&transform()) == nullptr) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Registry::Add(this);
    if (isRootCanvas()) LayoutForScreen(rectTransform(), gameObject()->GetComponent<CanvasScaler>());
}

void Canvas::OnDisable() { Registry::Remove(this); }

const std::vector<Canvas*>& Canvas::All() { return Registry::Items(); }

void Canvas::ResetAll() { Registry::Clear(); }

Canvas* Canvas::Of(const Object* object) {
    for (const Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    const Transform* p = transform().parent();
    return p ? Of(p->gameObject()) : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* up = c->parentCanvas()) c = up;
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->sortsItself()) c = c->parentCanvas();
    return const_cast<Canvas*>(c);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->scaleFactor_;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera : nullptr;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

std::vector<Canvas*> Canvas::SortedForDrawing() {
    std::vector<Canvas*> list;
    for (Canvas* c : Registry::Items())
        if (c->sortsItself()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationSerial() < b->creationSerial();
    });
    return list;
}

void Canvas::ForceUpdateCanvases() {
    RootCanvases& roots = Roots();
    if (roots.epoch != Object::StructureEpoch() || roots.registryVersion != Registry::Version()) {
        roots.list.clear();
        for (Canvas* c : Registry::Items()) {
            if (!c->isRootCanvas()) continue;
            roots.list.push_back({c, c->rectTransform(), c->gameObject()->GetComponent<CanvasScaler>()});
        }
        roots.epoch = Object::StructureEpoch();
        roots.registryVersion = Registry::Version();
    }
    for (const RootCanvas& root : roots.list) root.canvas->LayoutForScreen(root.rect, root.scaler);
    LayoutGroup::ApplyAll();
    AspectRatioFitter::ApplyAll();
}

int Canvas::HighestSortingOrder(const Scene* scene) {
    bool any = false;
    int highest = 0;
    for (const Canvas* c : Registry::Items()) {
        if (c->isDestroyRequested() || (scene != nullptr && c->gameObject()->scene() != scene)) continue;
        highest = any ? std::max(highest, c->sortingOrder) : c->sortingOrder;
        any = true;
    }
    return highest;
}

void Canvas::LayoutForScreen(RectTransform* rt, const CanvasScaler* scaler) {
    if (rt == nullptr) return;
    const Vector2 screen{static_cast<float>(std::max(1, ScreenDrawList::screenWidth)),
                         static_cast<float>(std::max(1, ScreenDrawList::screenHeight))};
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    // The last pass found everything in place, and since then neither the rectangle, nor its
    // pose, nor the screen, nor the scale has changed: this one would find the same.
    const Settled now{rt->worldVersion(), rt->layoutVersion(), screen, scaleFactor_};
    if (settled_.value == now) return;
    bool moved = false;
    const auto fix = [&moved](bool wrong, auto set) {
        if (!wrong) return;
        set();
        moved = true;
    };
    const Vector2 size = screen / scaleFactor_;
    fix(rt->anchorMin() != Vector2{0, 0} || rt->anchorMax() != Vector2{0, 0}, [rt] { rt->SetAnchors({0, 0}, {0, 0}); });
    fix(rt->pivot() != Vector2{0.5f, 0.5f}, [rt] { rt->SetPivot({0.5f, 0.5f}); });
    fix(rt->sizeDelta() != size, [rt, size] { rt->SetSizeDelta(size); });
    const Vector3 scale{scaleFactor_, scaleFactor_, 1.0f};
    fix(rt->localScale() != scale, [rt, scale] { rt->SetLocalScale(scale); });
    fix(rt->localRotation() != Quaternion::Identity(), [rt] { rt->SetLocalRotation(Quaternion::Identity()); });
    // The canvas covers the screen: its centre at the screen's centre, in world pixels.
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    fix(rt->position() != centre, [rt, centre] { rt->SetPosition(centre); });
    // What was set is checked again by the next pass (a position under a parent may not land
    // exactly); only a pass that set nothing counts as settled.
    settled_.value = moved ? Settled{} : now;
}

}  // namespace engine
