/*
 * Turns the component's settings into one tween made by Tweens and keeps a shared pointer to it,
 * to which the playback calls are forwarded. Start builds the tween unless CreateTween has done so
 * already, and an empty pointer means there is nothing to play or pause. The stepping itself is
 * left to the tween manager.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::shared_ptr<Tween> TweenAnimation::Build() {
    Transform* t = &transform();
    switch (kind) {
        case Kind::AnchorPos:
            if (auto* r = dynamic_cast<RectTransform*>(t)) return Tweens::AnchorPos(r, {endValue.x, endValue.y}, duration);
            return nullptr;
        case Kind::LocalMove: return Tweens::LocalMove(t, endValue, duration);
        case Kind::Scale: return Tweens::Scale(t, endValue, duration);
        case Kind::LocalRotate: return Tweens::LocalRotate(t, endValue, duration);
        case Kind::Fade:
            // With both on the object, the canvas group is faded and the graphic left alone.
            if (auto* g = gameObject()->GetComponent<CanvasGroup>()) return Tweens::Fade(g, endAlpha, duration);
            if (auto* g = gameObject()->GetComponent<Graphic>()) return Tweens::Fade(g, endAlpha, duration);
            return nullptr;
        case Kind::Color:
            if (auto* g = gameObject()->GetComponent<Graphic>()) return Tweens::ColorTo(g, endColor, duration);
            return nullptr;
    }
    return nullptr;
}

std::shared_ptr<Tween> TweenAnimation::CreateTween() {
    Kill();
    if (!isActive) return nullptr;
    tween_.value = Build();
    if (!tween_.value) return nullptr;
    // The tween is already listed and playing, but moves only in a later update, so all of this is
    // set before its start value and relative flag are read.
    tween_.value->SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRelative(isRelative);
    tween_.value->SetIgnoreTimeScale(ignoreTimeScale).SetAutoKill(autoKill);
    if (!autoPlay) tween_.value->Pause();
    return tween_.value;
}

void TweenAnimation::Play() {
    if (tween_.value) tween_.value->Play();
}
void TweenAnimation::Pause() {
    if (tween_.value) tween_.value->Pause();
}
void TweenAnimation::Restart() {
    // A killed tween is replaced by a new one that reads its start afresh: a relative move of 10
    // from 0 then ends at 20, while an active tween goes back to 0.
    if (tween_.value && tween_.value->IsActive()) tween_.value->Restart();
    else if (isActive) CreateTween();
}
void TweenAnimation::Kill() {
    if (tween_.value) tween_.value->Kill();
    tween_.value.reset();
}

void TweenAnimation::Start() {
    if (!tween_.value) CreateTween();
}

void TweenAnimation::OnEnable() {
    if (!tween_.value) return;
    if (onEnable == EnableAction::Play) Play();
    if (onEnable == EnableAction::Restart) Restart();
}

void TweenAnimation::OnDisable() {
    if (onDisable == DisableAction::Pause) Pause();
    if (onDisable == DisableAction::Kill) Kill();
}

void TweenAnimation::OnDestroy() { Kill(); }

}  // namespace engine
