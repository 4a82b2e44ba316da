/*
 * Keeps the enabled fitters in a shared list and sizes each rectangle from its own current size or
 * its parent's. ApplyAll runs over the list in each layout pass, after the layout groups, so a
 * fitter works from the sizes they have set.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <cmath>
#include <vector>

#include "engine/ui/EnabledList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using Registry = EnabledList<AspectRatioFitter>;

void AspectRatioFitter::OnEnable() {
    Registry::Add(this);
    Apply();
}

void AspectRatioFitter::OnDisable() { Registry::Remove(this); }

void AspectRatioFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    // A ratio that is no positive number fits nothing.
    if (rt == nullptr || aspectMode == AspectMode::None || !(aspectRatio > 0.0f) || !std::isfinite(aspectRatio)) return;
    const Rect own = rt->rect();
    switch (aspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight: {
            // A width of 300 at ratio 1.5 gives a height of 200.
            const float height = own.width / aspectRatio;
            if (own.height != height) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
            return;
        }
        case AspectMode::HeightControlsWidth: {
            const float width = own.height * aspectRatio;
            if (own.width != width) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
            return;
        }
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const auto* parent = dynamic_cast<const RectTransform*>(rt->parent());
            if (parent == nullptr) return;
            const Rect p = parent->rect();
            // The size at the parent's width, and at its height.
            Vector2 size{p.width, p.width / aspectRatio};
            // In a 200 by 100 parent, ratio 1 gives 200 by 200, which is too tall: fitting
            // switches to 100 by 100, enveloping keeps it. Ratio 4 gives 200 by 50: fitting keeps
            // it, enveloping switches to 400 by 100.
            const bool tooTall = size.y > p.height;
            if (tooTall == (aspectMode == AspectMode::FitInParent)) size = {p.height * aspectRatio, p.height};
            // With the anchors stretched over the parent, sizeDelta is the difference from the
            // parent's size: 100 by 100 in 200 by 100 is stored as (-100, 0).
            const Vector2 sizeDelta = size - p.size();
            if (rt->anchorMin() != Vector2{0, 0} || rt->anchorMax() != Vector2{1, 1}) rt->SetAnchors({0, 0}, {1, 1});
            if (rt->anchoredPosition() != Vector2{}) rt->SetAnchoredPosition({});
            if (rt->sizeDelta() != sizeDelta) rt->SetSizeDelta(sizeDelta);
            return;
        }
    }
}

void AspectRatioFitter::ApplyAll() {
    static std::vector<AspectRatioFitter*> all;
    // Walks a copy, so a fitter enabled or disabled meanwhile does not upset the loop; being
    // static, it reuses its memory from pass to pass.
    all.assign(Registry::Items().begin(), Registry::Items().end());
    for (AspectRatioFitter* f : all)
        if (!f->isDestroyRequested()) f->Apply();
}

void AspectRatioFitter::ResetAll() { Registry::Clear(); }

}  // namespace engine
