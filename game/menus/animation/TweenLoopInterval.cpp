/*
 * Builds a looping sequence in Start and then just restarts, pauses or kills it as the object is
 * enabled, disabled or destroyed.
 */
#include "game/menus/animation/TweenLoopInterval.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace game {

void TweenLoopInterval::Start() {
    if (!anim) anim = gameObject()->GetComponent<engine::TweenAnimation>();
    engine::TweenAnimation* tween = anim.Get();
    if (tween == nullptr) return;
    // Both flags are set before CreateTween so that they apply to the tween it builds.
    tween->autoKill = false;
    tween->autoPlay = false;
    std::shared_ptr<engine::Tween> run = tween->CreateTween();
    if (!run) return;
    auto sequence = engine::Tweens::NewSequence();
    // The pause is part of each loop: a 1 s tween with the default interval repeats every 3 s.
    sequence->Append(run).AppendInterval(interval);
    sequence->SetLoops(loops).SetAutoKill(false).SetTarget(this);
    sequence_.value = sequence;
}

void TweenLoopInterval::OnEnable() {
    // Until Start has built the sequence there is nothing to restart.
    if (sequence_.value) sequence_.value->Restart(true);
}

void TweenLoopInterval::OnDisable() {
    if (sequence_.value) sequence_.value->Pause();
}

void TweenLoopInterval::OnDestroy() {
    if (sequence_.value) sequence_.value->Kill();
    sequence_.value.reset();
}

}  // namespace game
