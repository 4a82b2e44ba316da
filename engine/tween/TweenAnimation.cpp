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
    tween_ = Build();
    if (!tween_) return nullptr;
    tween_->SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRelative(isRelative);
    tween_->SetIgnoreTimeScale(ignoreTimeScale).SetAutoKill(autoKill);
    if (!autoPlay) tween_->Pause();
    return tween_;
}

void TweenAnimation::Play() {
    if (tween_) tween_->Play();
}
void TweenAnimation::Pause() {
    if (tween_) tween_->Pause();
}
void TweenAnimation::Restart() {
    if (tween_ && tween_->IsActive()) tween_->Restart();
    else if (isActive) CreateTween();
}
void TweenAnimation::Kill() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

void TweenAnimation::Start() {
    if (!tween_) CreateTween();
}

void TweenAnimation::OnEnable() {
    if (!tween_) return;
    if (onEnable == EnableAction::Play) Play();
    if (onEnable == EnableAction::Restart) Restart();
}

void TweenAnimation::OnDisable() {
    if (onDisable == DisableAction::Pause) Pause();
    if (onDisable == DisableAction::Kill) Kill();
}

void TweenAnimation::OnDestroy() { Kill(); }

}  // namespace engine
