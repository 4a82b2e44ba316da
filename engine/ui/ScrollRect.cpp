/*
 * Moves a content rectangle behind a viewport by writing its anchored position, from pointer
 * events, from scrollbar listeners and from a step run once a frame. GetBounds measures both
 * rectangles in the viewport's local space, and OffsetFor turns them into the correction that
 * dragging, wheel, glide and spring share. Pointer events come first; UpdateAll then relinks the
 * scrollbars of each active view, steps its motion, refreshes the bars and reports a changed
 * normalised position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/EnabledList.h"

namespace engine {

using Registry = EnabledList<ScrollRect>;

namespace {

float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled `over` units past an edge shows past it: half the pull near the
// edge, never more than half the view.
float Stretched(float over, float viewSize) {
    if (!(viewSize > 0.0f)) return 0.0f;
    const float half = viewSize * 0.5f;
    // The slope starts at one half and flattens out: in a view of 200, a pull of 100 shows as 100
    // * (1 - e^-0.5), about 39. The sign of the pull is kept.
    return std::copysign(half * (1.0f - std::exp(-std::fabs(over) / viewSize)), over);
}

// Speeds below this (canvas units per second) count as stopped.
constexpr float kStopSpeed = 1.0f;

}  // namespace

void ScrollRect::OnEnable() {
    Registry::Add(this);
    velocity_ = {};
    // Without this, a drag begun before the first step would read any move made while disabled as
    // speed.
    if (const RectTransform* c = content.Get()) previousPosition_ = c->anchoredPosition();
    LinkScrollbars();
}

void ScrollRect::OnDisable() {
    Registry::Remove(this);
    dragging_.value = false;
    releasedThisFrame_.value = false;
    velocity_ = {};
    // The listeners capture this view, so they must not stay on the bars. Emptying the links makes
    // the next OnEnable add them anew.
    for (RuntimeOnly<Link>* link : {&hLink_, &vLink_}) {
        if (Scrollbar* bar = link->value.bar.Get()) bar->onValueChanged.RemoveListener(link->value.listener);
        link->value = {};
    }
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& c) const {
    const RectTransform* v = View();
    const RectTransform* rt = content.Get();
    if (v == nullptr || rt == nullptr) return false;
    const Rect r = v->rect();
    view = {r.min(), r.max()};
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    c = {{1e30f, 1e30f}, {-1e30f, -1e30f}};
    // All four corners are needed because content rotated against the viewport can have its
    // extremes at any of them.
    for (const Vector3& w : corners) {
        const Vector3 p = v->InverseTransformPoint(w);
        c.min = {std::min(c.min.x, p.x), std::min(c.min.y, p.y)};
        c.max = {std::max(c.max.x, p.x), std::max(c.max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around its pivot, so it
    // stays where its pivot puts it.
    const Vector2 pivot = rt->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = On(view.size(), axis) - On(c.size(), axis);
        if (room <= 0.0f) continue;
        // Content 100 wide in a view of 300 leaves 200 of room: pivot 0.5 adds 100 on either side,
        // pivot 0 adds all 200 on the right.
        On(c.min, axis) -= room * On(pivot, axis);
        On(c.max, axis) += room * (1.0f - On(pivot, axis));
    }
    return true;
}

// The bounds are those of the content where it is now, so callers pass the planned move as
// `delta`, or zero to ask about the present gap. With a view of 0..100 and content that would span
// 10..210, the left gap gives an offset of -10. Disabled axes, Unrestricted movement and missing
// rectangles give zero.
Vector2 ScrollRect::OffsetFor(Vector2 delta) const {
    Vector2 offset{};
    Bounds view, c;
    if (movementType == MovementType::Unrestricted || !GetBounds(view, c)) return offset;
    const Vector2 mn = c.min + delta, mx = c.max + delta;
    if (horizontal) {
        if (mn.x > view.min.x) offset.x = view.min.x - mn.x;
        else if (mx.x < view.max.x) offset.x = view.max.x - mx.x;
    }
    if (vertical) {
        // The top edge first: a list reads from the top.
        if (mx.y < view.max.y) offset.y = view.max.y - mx.y;
        else if (mn.y > view.min.y) offset.y = view.min.y - mn.y;
    }
    return offset;
}

float ScrollRect::NormalizedOn(int axis) const {
    Bounds view, c;
    if (!GetBounds(view, c)) return 0.0f;
    const float hidden = On(c.size(), axis) - On(view.size(), axis);
    // Content that fits the view has nothing hidden, so it reports 0 instead of dividing by almost
    // nothing.
    if (!(hidden > 1e-4f)) return 0.0f;
    // Content of 500 in a view of 200 hides 300; with its low edge 150 below the view's, the
    // result is 150 / 300 = 0.5.
    return (On(view.min, axis) - On(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    Bounds view, c;
    RectTransform* rt = content.Get();
    if (rt == nullptr || !std::isfinite(value) || !GetBounds(view, c)) return;
    const float hidden = On(c.size(), axis) - On(view.size(), axis);
    if (!(hidden > 0.0f)) return;
    // NormalizedOn solved for the low edge: with the view starting at 0, 300 hidden and value 0.5,
    // that edge belongs at -150, and the shift is what is missing from where it is now.
    const float shift = (On(view.min, axis) - value * hidden) - On(c.min, axis);
    Vector2 position = rt->anchoredPosition();
    On(position, axis) += shift;
    if (position != rt->anchoredPosition()) rt->SetAnchoredPosition(position);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOn(0, p.x);
    SetNormalizedOn(1, p.y);
}

// Dragging, wheel and Step all write through here, so a disabled axis keeps its present coordinate
// whatever they computed, and a position that is not finite is dropped whole.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* rt = content.Get();
    if (rt == nullptr) return;
    const Vector2 now = rt->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || position == now) return;
    rt->SetAnchoredPosition(position);
}

bool ScrollRect::LocalPoint(Vector2 screenPoint, Vector2& local) const {
    const RectTransform* v = View();
    return v != nullptr && v->ScreenPointToLocal(screenPoint, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    const RectTransform* rt = content.Get();
    // The drag is measured from the press, not from where it was recognised as a drag, so the
    // content also makes up the distance covered in between. If no local point is found, dragging
    // stays off and OnDrag ignores the gesture.
    if (!isActiveAndEnabled() || rt == nullptr || !LocalPoint(e.pressPosition, pointerStart_)) return;
    contentStart_ = rt->anchoredPosition();
    dragging_.value = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vector2 local;
    const RectTransform* rt = content.Get();
    if (!dragging_.value || rt == nullptr || !LocalPoint(e.position, local)) return;
    // Worked out from the start of the drag each time rather than added up, so limits applied at
    // an edge do not build up and the pointer retraces the same path on its way back.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = OffsetFor(position - rt->anchoredPosition());
    position += offset;
    // The offset has just put the content exactly at the edge; Elastic gives part of the pull
    // back. Dragged 100 past the left edge of a 200 wide view, the offset is -100 and Stretched
    // returns about -39, so the content shows 39 past the edge.
    if (movementType == MovementType::Elastic) {
        Bounds view, c;
        if (GetBounds(view, c))
            for (int axis = 0; axis < 2; ++axis)
                if (On(offset, axis) != 0.0f) On(position, axis) -= Stretched(On(offset, axis), On(view.size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!dragging_.value) return;
    dragging_.value = false;
    // Counts as held for one more Step, so the movement of the last drag events still enters the
    // velocity before the glide starts.
    releasedThisFrame_.value = true;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    const RectTransform* rt = content.Get();
    if (!isActiveAndEnabled() || rt == nullptr) return;
    const float k = std::isfinite(scrollSensitivity) ? scrollSensitivity : 0.0f;
    Vector2 move{-e.scrollDelta.x * k, -e.scrollDelta.y * k};
    // A view that only scrolls sideways takes the wheel's turn as sideways: towards the
    // player shows what lies to the right.
    if (horizontal && !vertical && std::fabs(e.scrollDelta.y) > std::fabs(e.scrollDelta.x)) move.x = e.scrollDelta.y * k;
    Vector2 position = rt->anchoredPosition() + move;
    // Only Clamped is limited here; an Elastic view may overshoot, and Step then springs it back.
    if (movementType == MovementType::Clamped) position += OffsetFor(position - rt->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::Step(float dt) {
    RectTransform* rt = content.Get();
    if (rt == nullptr) return;
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    // Held content only has its speed measured; the spring and the glide wait until it is let go.
    const bool held = dragging_.value || releasedThisFrame_.value;
    const Vector2 offset = OffsetFor({});
    if (!held && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = rt->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = On(velocity_, axis);
            if (!(axis == 0 ? horizontal : vertical)) {
                v = 0.0f;
                continue;
            }
            if (movementType == MovementType::Elastic && On(offset, axis) != 0.0f) {
                const float at = On(position, axis);
                On(position, axis) = Mathf::SmoothDamp(at, at + On(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < kStopSpeed) v = 0.0f;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at 0.135, two steps
                // of half a second keep about 0.367 each, which together is 0.135 again.
                v *= std::pow(Mathf::Clamp01(decelerationRate), dt);
                if (std::fabs(v) < kStopSpeed) v = 0.0f;
                On(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // This also closes, in a single frame, a gap that opened without any glide, for
            // example when the content shrank.
            const Vector2 back = OffsetFor(position - rt->anchoredPosition());
            position += back;
            // Stopped by the edge it ran into.
            if (back.x != 0.0f) velocity_.x = 0.0f;
            if (back.y != 0.0f) velocity_.y = 0.0f;
        }
        SetContentPosition(position);
    }
    if (held && inertia && dt > 0.0f) {
        const Vector2 now = (rt->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the newest speed, by about 0.17 at 60 frames a second and fully from 0.1
        // seconds up. One uneven frame hardly shows, and a pointer held still before release lets
        // the speed die away.
        velocity_ = velocity_ + (now - velocity_) * Mathf::Clamp01(dt * 10.0f);
    } else if (held) {
        velocity_ = {};
    }
    releasedThisFrame_.value = false;
    // Recorded on free frames too, so that the first held frame measures only its own movement.
    previousPosition_ = rt->anchoredPosition();
    UpdateScrollbars();
    const Vector2 normalized = normalizedPosition();
    if (normalized != lastNormalized_) {
        lastNormalized_ = normalized;
        onValueChanged.Invoke(normalized);
    }
}

void ScrollRect::LinkScrollbars() {
    const struct {
        RuntimeOnly<Link>* link;
        Scrollbar* bar;
        int axis;
    } links[] = {{&hLink_, horizontalScrollbar.Get(), 0}, {&vLink_, verticalScrollbar.Get(), 1}};
    for (const auto& l : links) {
        Link& link = l.link->value;
        // This runs every frame, so a scrollbar assigned later is picked up at the next update,
        // while an unchanged link costs only this test.
        if (link.bar.Get() == l.bar && (l.bar == nullptr || link.listener != 0)) continue;
        if (Scrollbar* old = link.bar.Get()) old->onValueChanged.RemoveListener(link.listener);
        link = {};
        if (l.bar == nullptr) continue;
        link.bar = l.bar;
        // Copied out because the listener outlives the local array that `l` refers to.
        const int axis = l.axis;
        link.listener = l.bar->onValueChanged.AddListener([this, axis](float v) {
            if (!isActiveAndEnabled()) return;
            // The bar leads: the view follows it, without a glide of its own.
            velocity_ = {};
            SetNormalizedOn(axis, v);
        });
    }
}

void ScrollRect::UpdateScrollbars() {
    Bounds view, c;
    if (!GetBounds(view, c)) return;
    const Vector2 offset = OffsetFor({});
    Scrollbar* const linked[2] = {hLink_.value.bar.Get(), vLink_.value.bar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = linked[axis];
        if (bar == nullptr) continue;
        const float contentSize = On(c.size(), axis);
        // Pulled past an edge, the handle shrinks by what shows of the gap.
        const float visible = On(view.size(), axis) - std::fabs(On(offset, axis));
        // A view of 200 over content of 500 gives 0.4; pulled 50 past an edge it gives 150 / 500 =
        // 0.3.
        bar->SetSize(contentSize > 0.0f ? Mathf::Clamp01(visible / contentSize) : 1.0f);
        // Notifying would call the listener from LinkScrollbars, which clears the velocity and so
        // would end every glide.
        bar->SetValueWithoutNotify(NormalizedOn(axis));
    }
}

void ScrollRect::UpdateAll(float dt) {
    // Walked over a copy kept from frame to frame: a listener may enable or disable views.
    static std::vector<ScrollRect*> all;
    all.assign(Registry::Items().begin(), Registry::Items().end());
    for (ScrollRect* s : all) {
        // A listener called earlier in this pass may have disabled a view that is still in the
        // copy, so each is checked just before its turn.
        if (s->isDestroyRequested() || !s->isActiveAndEnabled()) continue;
        s->LinkScrollbars();
        s->Step(dt);
    }
}

void ScrollRect::ResetAll() { Registry::Clear(); }

}  // namespace engine
