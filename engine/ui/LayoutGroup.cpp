/*
 * Stacks a group's active children along one axis by writing their anchors, sizes and positions,
 * then can fit the group's own length to them. Enabled groups sit in a registry that ApplyAll
 * works through from the deepest up; enabling a group also lays it out at once.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using Registry = EnabledList<LayoutGroup>;

namespace {

void Place(RectTransform& rt, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 position) {
    // Writes only what differs, so a layout already in place calls no setters.
    if (rt.anchorMin() != anchorMin || rt.anchorMax() != anchorMax) rt.SetAnchors(anchorMin, anchorMax);
    if (rt.sizeDelta() != sizeDelta) rt.SetSizeDelta(sizeDelta);
    if (rt.anchoredPosition() != position) rt.SetAnchoredPosition(position);
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) ++d;
    return d;
}

}  // namespace

void LayoutGroup::OnEnable() {
    Registry::Add(this);
    Apply();
}

void LayoutGroup::OnDisable() { Registry::Remove(this); }

void LayoutGroup::Apply() {
    auto* group = dynamic_cast<RectTransform*>(&transform());
    if (group == nullptr) return;
    const bool vertical = direction == Direction::Vertical;
    // A negative spacing counts as zero.
    const float gap = std::max(spacing, 0.0f);
    float cursor = vertical ? padding.top : padding.left;
    bool first = true;
    const Rect own = group->rect();
    for (Transform* t : group->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        // Skipped children take up neither space nor a gap.
        if (rt == nullptr || !rt->gameObject()->activeSelf() || rt->gameObject()->isDestroyRequested()) continue;
        if (!first) cursor += gap;
        first = false;
        const Vector2 pivot = rt->pivot();
        // Read before the anchors change; the length along the stack is written back below, so
        // stretching across leaves it alone.
        const Rect r = rt->rect();
        if (vertical) {
            // Anchored at the top; its top edge at the cursor.
            const float y = -cursor - r.height * (1.0f - pivot.y);
            if (stretchAcross) {
                // The anchors span the group, so the size delta takes off both paddings and x
                // moves the pivot to suit. Paddings of 10 and 30 with a pivot of 0.5 give x = -10
                // and a delta of -40: in a group 200 wide the child runs from 10 to 170.
                const float x = padding.left * (1.0f - pivot.x) - padding.right * pivot.x;
                Place(*rt, {0, 1}, {1, 1}, {-(padding.left + padding.right), r.height}, {x, y});
            } else {
                Place(*rt, {0, 1}, {0, 1}, {r.width, r.height}, {padding.left + r.width * pivot.x, y});
            }
            cursor += r.height;
        } else {
            // Anchored at the left; its left edge at the cursor.
            const float x = cursor + r.width * pivot.x;
            if (stretchAcross) {
                const float y = padding.bottom * (1.0f - pivot.y) - padding.top * pivot.y;
                Place(*rt, {0, 0}, {0, 1}, {r.width, -(padding.top + padding.bottom)}, {x, y});
            } else {
                Place(*rt, {0, 1}, {0, 1}, {r.width, r.height}, {x, -padding.top - r.height * (1.0f - pivot.y)});
            }
            cursor += r.width;
        }
    }
    if (!fitContent) return;
    // The cursor already holds the leading padding, so a group without children shrinks to its two
    // paddings.
    const float total = cursor + (vertical ? padding.bottom : padding.right);
    const float now = vertical ? own.height : own.width;
    if (now != total)
        group->SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, total);
}

void LayoutGroup::ApplyAll() {
    // Inner groups first: a group stacks its children at the sizes they have fitted to.
    static std::vector<std::pair<int, LayoutGroup*>> all;
    // The static list keeps its memory between calls, so ApplyAll must not be entered again while
    // it runs.
    all.clear();
    for (LayoutGroup* g : Registry::Items())
        if (!g->isDestroyRequested()) all.emplace_back(Depth(g->transform()), g);
    // Stable, so groups of equal depth keep their registry order.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, g] : all) g->Apply();
}

void LayoutGroup::ResetAll() { Registry::Clear(); }

}  // namespace engine
