/*
 * Each function here wraps one property in a getter and a setter and hands them to Make, which
 * builds the Tweener, gives it its target and lists it with the tween manager. The manager then
 * steps it from the next update on. The getter runs once the delay is over, not when the tween is
 * made, so the start is whatever the property holds by then. Nothing stops two tweens from writing
 * the same property: they are stepped in the order they were made, so the later one has the last
 * word in a frame.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
template <class T>
Tweens::Ptr<T> Make(std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                    const EngineObject* target) {
    auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), std::move(end), duration);
    // The getters and setters below capture bare pointers, so the target must be the object they
    // capture: its destruction is what keeps the tween from calling them again.
    t->SetTarget(target);
    // The manager's list shares ownership, so the tween runs on even if the caller drops the
    // returned pointer.
    TweenManager::Add(t);
    return t;
}
}  // namespace

Tweens::Ptr<Vector2> Tweens::AnchorPos(RectTransform* r, Vector2 end, float d) {
    return Make<Vector2>([r] { return r->anchoredPosition(); }, [r](const Vector2& v) { r->SetAnchoredPosition(v); }, end,
                         d, r);
}
Tweens::Ptr<float> Tweens::AnchorPosX(RectTransform* r, float end, float d) {
    // Only x is read and written, so a tween of y can run on the same rectangle at the same time.
    return Make<float>([r] { return r->anchoredPosition().x; }, [r](const float& v) { r->SetAnchoredPositionX(v); }, end,
                       d, r);
}
Tweens::Ptr<float> Tweens::AnchorPosY(RectTransform* r, float end, float d) {
    return Make<float>([r] { return r->anchoredPosition().y; }, [r](const float& v) { r->SetAnchoredPositionY(v); }, end,
                       d, r);
}
Tweens::Ptr<Vector2> Tweens::Pivot(RectTransform* r, Vector2 end, float d) {
    return Make<Vector2>([r] { return r->pivot(); }, [r](const Vector2& v) { r->SetPivot(v); }, end, d, r);
}
Tweens::Ptr<Vector2> Tweens::SizeDelta(RectTransform* r, Vector2 end, float d) {
    return Make<Vector2>([r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->SetSizeDelta(v); }, end, d, r);
}
Tweens::Ptr<Vector3> Tweens::LocalMove(Transform* t, Vector3 end, float d) {
    return Make<Vector3>([t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, end, d, t);
}
Tweens::Ptr<Vector3> Tweens::Move(Transform* t, Vector3 end, float d) {
    return Make<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end, d, t);
}
Tweens::Ptr<Quaternion> Tweens::LocalRotate(Transform* t, Vector3 endEuler, float d) {
    // The angles become a quaternion before the tween sees them, so whole turns are lost: from 0,
    // an end of 270 degrees turns 90 the other way, and 360 does not move. When relative, the end
    // is start * end, a turn added to the start rotation.
    return Make<Quaternion>([t] { return t->localRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); },
                            Quaternion::Euler(endEuler), d, t);
}
Tweens::Ptr<Quaternion> Tweens::Rotate(Transform* t, Vector3 endEuler, float d) {
    return Make<Quaternion>([t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); },
                            Quaternion::Euler(endEuler), d, t);
}
Tweens::Ptr<Vector3> Tweens::Scale(Transform* t, Vector3 end, float d) {
    return Make<Vector3>([t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end, d, t);
}
Tweens::Ptr<Vector3> Tweens::Scale(Transform* t, float end, float d) { return Scale(t, Vector3{end, end, end}, d); }
Tweens::Ptr<float> Tweens::Fade(CanvasGroup* g, float end, float d) {
    return Make<float>([g] { return g->alpha; }, [g](const float& v) { g->alpha = v; }, end, d, g);
}
Tweens::Ptr<float> Tweens::Fade(Graphic* g, float end, float d) {
    // Writes the alpha alone and leaves red, green and blue to others, whereas ColorTo writes all
    // four and so competes with a fade on the same graphic.
    return Make<float>([g] { return g->color.a; }, [g](const float& v) { g->color.a = v; }, end, d, g);
}
Tweens::Ptr<Color> Tweens::ColorTo(Graphic* g, Color end, float d) {
    return Make<Color>([g] { return g->color; }, [g](const Color& c) { g->color = c; }, end, d, g);
}
Tweens::Ptr<float> Tweens::FillAmount(Image* i, float end, float d) {
    return Make<float>([i] { return i->fillAmount; }, [i](const float& v) { i->fillAmount = v; }, end, d, i);
}

Tweens::Ptr<float> Tweens::ScrollbarValue(Scrollbar* b, float end, float d) {
    return Make<float>([b] { return b->value(); }, [b](const float& v) { b->SetValue(v); }, end, d, b);
}

// Without a target, Kill(target) cannot find the tween and no object's destruction stops it, so
// whatever the functions capture must outlive it, or the caller must keep the pointer and kill it.
Tweens::Ptr<float> Tweens::To(std::function<float()> g, std::function<void(const float&)> s, float end, float d,
                              const EngineObject* target) {
    return Make<float>(std::move(g), std::move(s), end, d, target);
}
// Steps are rounded to the nearest whole number, halves away from zero: from 0 to 10 at eased
// progress 0.25 gives 2.5, so the setter gets 3.
Tweens::Ptr<int> Tweens::To(std::function<int()> g, std::function<void(const int&)> s, int end, float d,
                            const EngineObject* target) {
    return Make<int>(std::move(g), std::move(s), end, d, target);
}
Tweens::Ptr<Vector2> Tweens::To(std::function<Vector2()> g, std::function<void(const Vector2&)> s, Vector2 end, float d,
                                const EngineObject* target) {
    return Make<Vector2>(std::move(g), std::move(s), end, d, target);
}
Tweens::Ptr<Vector3> Tweens::To(std::function<Vector3()> g, std::function<void(const Vector3&)> s, Vector3 end, float d,
                                const EngineObject* target) {
    return Make<Vector3>(std::move(g), std::move(s), end, d, target);
}
Tweens::Ptr<Color> Tweens::To(std::function<Color()> g, std::function<void(const Color&)> s, Color end, float d,
                              const EngineObject* target) {
    return Make<Color>(std::move(g), std::move(s), end, d, target);
}

// Listed while still empty, and without a target until the caller sets one.
std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Add(s);
    return s;
}

int Tweens::Kill(const void* target, bool complete) { return TweenManager::Kill(target, complete); }

}  // namespace engine
